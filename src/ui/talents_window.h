#pragma once

#include <vector>

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class Talents;

// The talents window over the workshop, opened from the level badge: the points to spend and to
// claim, the experience bonus, the prestige, reset and convert buttons, the list's filters (from
// best level 25) and one row per talent; and the three question windows over it (prestige,
// talent reset, conversion). Must go before the scene.
class TalentsWindow final : public Window {
  public:
    TalentsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& parent, Widget& header);
    ~TalentsWindow() override;
    TalentsWindow(const TalentsWindow&) = delete;
    TalentsWindow& operator=(const TalentsWindow&) = delete;

    WindowId Id() const override { return WindowId::Talents; }
    Widget* Root() const override { return root_; }
    // Every frame while it shows: the shown rows are stacked into the list.
    void Refresh() override;

  private:
    void BuildWindow(WidgetTree& tree);
    void BuildButtons(Widget& content);
    void BuildFilters(Widget& content);
    void BuildQuestions(Widget& parent);
    void BuildTalentsButton(Widget& header);
    void Bind(Talents& talent, Widget& row);
    void Unbind(Talents& talent);

    ScreenScene scene_;
    WidgetTree& tree_;
    Widget* root_ = nullptr;
    Widget* list_ = nullptr;
    Widget* filters_ = nullptr;
    Widget* filtersLocked_ = nullptr;
    Widget* talentsButton_ = nullptr;
    Widget* talentMarker_ = nullptr;  // on the level badge
    Widget* diamondsText_ = nullptr;  // the balances in the header and the reset question
    Widget* resetCoinsText_ = nullptr;
    std::vector<Widget*> questions_;
    std::vector<Widget*> rows_;
};

}  // namespace sawdust

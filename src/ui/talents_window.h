#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class Talents;

// The prestige offer: the points and diamonds a prestige claims.
std::string PrestigeOfferText(const PrestigeDisplay& shown);
// The conversion question: the points one coin costs now.
std::string ConversionQuestion(const TalentPointsDisplay& shown);
// The experience bonus, in percent.
std::string ExpBonusText(const PrestigeDisplay& shown);

// The talents window over the workshop, opened from the level badge: the points to spend and to
// claim, the experience bonus, the prestige, reset and convert buttons, the list's filters (from
// best level 25) and one row per talent; and the three question windows over it (prestige,
// talent reset, conversion). Shows the talents' display while one of them is open and after each
// of its presses. Must go before the scene.
class TalentsWindow final : public Window {
  public:
    TalentsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& parent, Widget& header);
    ~TalentsWindow() override;
    TalentsWindow(const TalentsWindow&) = delete;
    TalentsWindow& operator=(const TalentsWindow&) = delete;

    WindowId Id() const override { return WindowId::Talents; }
    Widget* Root() const override { return root_; }
    // Every frame while it or one of its questions shows: it follows the talents, and the shown
    // rows are stacked into the list.
    void Refresh() override;

  private:
    struct RowWidgets {
        Talents* talent;
        Widget* row;
        Widget* locked;
        Widget* level;
        Widget* open;
        Widget* bonus;
        Widget* rank;
        Widget* costIcon;
        Widget* cost;
        Widget* buy;
        Widget* diamondMaxed;  // diamond talents only
        Widget* description;
    };

    void BuildWindow(WidgetTree& tree);
    void BuildButtons(Widget& content);
    void BuildFilters(Widget& content);
    void BuildQuestions(Widget& parent);
    void BuildTalentsButton(Widget& header);
    void Bind(Talents& talent, Widget& row);
    void Show();
    static void ShowRow(const RowWidgets& row);
    std::function<void()> Then(std::function<void()> action);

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
    std::vector<RowWidgets> rowWidgets_;
    Widget* points_ = nullptr;
    Widget* bonus_ = nullptr;
    Widget* prestigeButton_ = nullptr;
    Widget* prestigeLabel_ = nullptr;
    Widget* resetButton_ = nullptr;
    std::array<Widget*, 3> hideButtons_{};
    Widget* offer_ = nullptr;
    Widget* resetQuestion_ = nullptr;
    Widget* conversionQuestion_ = nullptr;
    Widget* conversionCoins_ = nullptr;
};

}  // namespace sawdust

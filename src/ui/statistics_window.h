#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/expertise_panel.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class Widget;
class WidgetTree;
struct StatisticsDisplay;

// The statistics window: one object's stats, its inputs or unlock costs and one expertise
// category at a time, with arrows through the objects and the categories, and the unlock and
// tap buttons. Every tile gets the small button that opens it on that object.
class StatisticsWindow final : public Window {
  public:
    StatisticsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& parent);
    ~StatisticsWindow() override;
    StatisticsWindow(const StatisticsWindow&) = delete;
    StatisticsWindow& operator=(const StatisticsWindow&) = delete;

    WindowId Id() const override { return WindowId::Statistics; }
    Widget* Root() const override { return root_; }
    void Refresh() override;
    // After every frame step: the tiles' buttons show once the window can open.
    void Update() override;

  private:
    void BuildHeader(Widget& content);
    void BuildInputs(Widget& content);
    void BuildStats(Widget& content);
    void BuildExpertise(Widget& content);
    void BuildHelp(Widget& content);
    void ShowInputs(const StatisticsDisplay& shown);
    void ShowExpertise(const StatisticsDisplay& shown);

    ScreenScene scene_;
    WidgetTree& tree_;
    int iconBase_;
    int toolIconBase_;
    Widget* root_ = nullptr;
    Widget* content_ = nullptr;
    std::array<Widget*, 3> inputs_{};
    std::array<Widget*, 2> help_{};
    std::vector<Widget*> tileButtons_;
    // The expertise panel that counts the shown object, if the campaign has one.
    std::unique_ptr<ExpertisePanel> expertisePanel_;
    bool buttonsShown_ = true;
};

}  // namespace sawdust

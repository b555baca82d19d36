#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class ResearchUpgrades;
struct ResearchDisplay;

// The running item: its object, page and the rank it brings.
std::string RunningItemText(const ResearchDisplay& shown);

// The research window: a research page and a discovery page of rows, one per object, the running
// item with its time left and its two skips (coins, behind a confirmation, and a video), the page
// switch behind its level lock and the hide-maxed buttons. Shows the research manager's and its
// rows' display while open and after each of its presses; must go before the scene.
class ResearchWindow final : public Window {
  public:
    ResearchWindow(const ScreenScene& scene, WidgetTree& tree, Widget& windows);
    ~ResearchWindow() override;
    ResearchWindow(const ResearchWindow&) = delete;
    ResearchWindow& operator=(const ResearchWindow&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return root_; }
    void Open(Navigator& navigator) override;
    // Every frame while it shows: rows revealed since are stacked, and the buttons that depend on
    // the level, the hiding and the video service follow.
    void Refresh() override;
    // The dialog belongs to the window: it does not wait behind a closed one.
    void Closed() override;

  private:
    struct RowWidgets {
        ResearchUpgrades* research;
        Widget* row;
        Widget* locked;
        Widget* open;
        Widget* icon;
        Widget* upgradeIcon;
        Widget* title;
        Widget* description;
        Widget* rank;
        Widget* costFrame;
        Widget* costIcon;  // research rows only: the object pays
        Widget* cost;
        Widget* timerFrame;
        Widget* timer;
        Widget* buy;
    };

    void BuildHeader(int bestLevel);
    void BuildRunning();
    void BuildSkipDialog();
    void RefreshSkipCooldown();
    void BuildPage(WidgetTree& tree, size_t page, const std::vector<ResearchUpgrades*>& rows);
    void OpenSkipDialog();
    void ShowListed();
    void Show();
    static void ShowRow(const RowWidgets& parts);
    std::function<void()> Then(std::function<void()> action);

    ScreenScene scene_;
    Widget* root_ = nullptr;
    Widget* content_ = nullptr;
    Widget* title_ = nullptr;
    Widget* description_ = nullptr;
    Widget* toDiscovery_ = nullptr;
    // The discovery switch's marker and count badge, and the lock over it until best level 100.
    Widget* discoveryMarker_ = nullptr;
    Widget* discoveryBadge_ = nullptr;
    Widget* discoveryCount_ = nullptr;
    Widget* discoveryLock_ = nullptr;
    int discoveryWritten_ = 0;
    Widget* toResearch_ = nullptr;
    Widget* hideMaxedButton_ = nullptr;
    Widget* showMaxedButton_ = nullptr;
    Widget* running_ = nullptr;
    Widget* runningBackground_ = nullptr;
    Widget* item_ = nullptr;
    Widget* timeLeft_ = nullptr;
    Widget* coinSkip_ = nullptr;
    Widget* confirmText_ = nullptr;
    Widget* insufficientText_ = nullptr;
    Widget* confirmButtons_ = nullptr;
    Widget* insufficientButtons_ = nullptr;
    Widget* videoButton_ = nullptr;
    Widget* skipCooldown_ = nullptr;  // over the video button while the hour's skips are spent
    Widget* skipCooldownText_ = nullptr;
    Widget* skipDialog_ = nullptr;
    std::array<Widget*, 2> lists_{};
    std::array<Widget*, 2> contents_{};
    std::array<std::vector<Widget*>, 2> rows_{};
    std::array<std::vector<RowWidgets>, 2> rowParts_{};
};

}  // namespace sawdust

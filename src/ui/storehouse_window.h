#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "storehouse/storehouse_config.h"
#include "storehouse/storehouse_display.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class Storehouse;

// An upgrade's description as the small scrapyard window shows it.
std::string ScrapyardLineText(const ScrapyardLine& line);

// The storehouse window: its storehouse view (rank, level, progress, the share buttons and two
// pages of contribution rows) and its scrapyard view (scrap, decay and the three upgrade windows,
// each opened in a small window of three upgrades). Shows the storehouse's display while open
// and after each of its presses. Must go before the scene.
class StorehouseWindow final : public Window {
  public:
    StorehouseWindow(const ScreenScene& scene, Widget& windows);
    ~StorehouseWindow() override;
    StorehouseWindow(const StorehouseWindow&) = delete;
    StorehouseWindow& operator=(const StorehouseWindow&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return root_; }
    void Open(Navigator& navigator) override;
    // Every frame while it shows: it follows the storehouse.
    void Refresh() override;

  private:
    struct RowWidgets {
        Widget* control;
        Widget* lock;
        Widget* label;
        Widget* icon;
    };
    struct SlotWidgets {
        Widget* description = nullptr;
        Widget* costFrame = nullptr;
        Widget* cost = nullptr;
        Widget* buy = nullptr;
    };

    void BuildHeader(Widget& content, int bestLevel);
    void BuildStorehouseView(Widget& content, int bestLevel);
    void BuildRows(Widget& view);
    void BuildScrapyardView(Widget& content);
    void BuildUpgradeWindow(Widget& content);
    void Show();
    static void ShowRow(const RowWidgets& row, const ContributionRow& shown);
    std::function<void()> Then(std::function<void()> action);

    ScreenScene scene_;
    Storehouse& storehouse_;
    Widget* root_ = nullptr;
    Widget* title_ = nullptr;
    Widget* description_ = nullptr;
    // The locks over the scrapyard switch and Contribute All, and the two page buttons.
    Widget* scrapyardLock_ = nullptr;
    Widget* contributeAllLock_ = nullptr;
    std::array<Widget*, StorehouseConfig::kPageCount> pageButtons_{};
    Widget* storehouseIcon_ = nullptr;
    Widget* scrapyardIcon_ = nullptr;
    Widget* tabMarker_ = nullptr;
    Widget* tabCount_ = nullptr;
    Widget* tabCountText_ = nullptr;
    std::array<Widget*, 2> views_{};
    Widget* levelText_ = nullptr;
    Widget* rankBar_ = nullptr;
    Widget* progressBar_ = nullptr;
    Widget* progressText_ = nullptr;
    Widget* stashText_ = nullptr;
    Widget* nextText_ = nullptr;
    std::array<Widget*, 5> shareOverlays_{};
    Widget* contributeAllMarker_ = nullptr;
    Widget* fullStash_ = nullptr;
    std::array<Widget*, 2> pages_{};
    std::vector<RowWidgets> rows_;
    Widget* scrapText_ = nullptr;
    Widget* decayText_ = nullptr;
    std::array<Widget*, 3> windowMarkers_{};
    Widget* upgradeTitle_ = nullptr;
    std::array<SlotWidgets, 3> slots_{};
};

}  // namespace sawdust

#pragma once

#include <vector>

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class CoinPurchases;

// The coin shop's window: its four sections, one row per item, each written from its item's
// display value while the window shows.
class ShopWindow final : public Window {
  public:
    ShopWindow(const ScreenScene& scene, Widget& windows);
    ~ShopWindow() override;
    ShopWindow(const ShopWindow&) = delete;
    ShopWindow& operator=(const ShopWindow&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return root_; }
    void Open(Navigator& navigator) override;
    // Every frame while it shows: the rows follow their items.
    void Refresh() override { ShowRows(); }

  private:
    struct Row {
        CoinPurchases* item;
        Widget* level;
        Widget* description;
        Widget* progress;
        Widget* buy;
        Widget* buyBackground;
        Widget* coin;
        Widget* cost;
    };
    void AddRow(Widget& list, CoinPurchases& item, float y);
    void ShowRows();

    ScreenScene scene_;
    Widget* root_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace sawdust

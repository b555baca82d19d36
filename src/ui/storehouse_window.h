#pragma once

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "ui/window.h"

namespace sawdust {

class Storehouse;

// The storehouse window: its storehouse view (rank, level, progress, the share buttons and two
// pages of contribution rows) and its scrapyard view (scrap, decay and the three upgrade windows,
// each opened in a small window of three upgrades). Every widget the storehouse writes is bound
// to it here. Must go before the scene.
class StorehouseWindow final : public Window {
  public:
    StorehouseWindow(const ScreenScene& scene, Widget& windows);
    ~StorehouseWindow() override;
    StorehouseWindow(const StorehouseWindow&) = delete;
    StorehouseWindow& operator=(const StorehouseWindow&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return root_; }

  private:
    void BuildHeader(Widget& content, int bestLevel);
    void BuildStorehouseView(Widget& content, int bestLevel);
    void BuildRows(Widget& view);
    void BuildScrapyardView(Widget& content);
    void BuildUpgradeWindow(Widget& content);

    ScreenScene scene_;
    Storehouse& storehouse_;
    Widget* root_ = nullptr;
};

}  // namespace sawdust

#pragma once

#include <array>
#include <memory>

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "ui/upgrade_window.h"
#include "ui/window.h"

namespace sawdust {

class QuestManager;

// The quests window: the board's three slots with their rarity, description, progress and the
// reroll and collect controls, and the button that opens it, marked while a reward waits.
class QuestsWindow final : public Window {
  public:
    QuestsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& windows, Widget& buttons);
    ~QuestsWindow() override;
    QuestsWindow(const QuestsWindow&) = delete;
    QuestsWindow& operator=(const QuestsWindow&) = delete;

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return window_->Root(); }
    // Every frame while it shows: the slots.
    void Refresh() override;
    // After every frame step: the button, shown once the board has slots, and its marker.
    void Update() override;

  private:
    void RefreshSlot(size_t index);

    ScreenScene scene_;
    WidgetTree& tree_;
    std::unique_ptr<UpgradeWindow> window_;
    std::array<Widget*, 3> rows_{};
    Widget* button_ = nullptr;
    Widget* marker_ = nullptr;
};

}  // namespace sawdust

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/widgets.h"
#include "ui/screen_scene.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

class Ads;
class Boosts;

// The reward strip over the workshop: the bonus video with its timer, the shop's button, the
// running boost, the quest completer and the diamond mine with their cooldowns. The bonus and the
// boost are shown from their display values; the cooldowns' widgets are bound here
// and let go before the scene.
class RewardsScreen {
  public:
    RewardsScreen(const ScreenScene& scene, Widget& root);
    ~RewardsScreen();
    RewardsScreen(const RewardsScreen&) = delete;
    RewardsScreen& operator=(const RewardsScreen&) = delete;

    void Refresh();
    Widget* Strip() const { return strip_; }

  private:
    // The quest completer's or the diamond mine's button, as the upgrade manager's `Feature` says.
    struct FeatureView {
        const UpgradeManager::Feature* shown = nullptr;
        const bool* active = nullptr;
        Widget* button = nullptr;
        Widget* frame = nullptr;
        Widget* text = nullptr;
        void Show() const;
    };
    static FeatureView AddTimerFrame(Widget& button, const UpgradeManager::Feature& feature,
                                     const bool& active);
    void BuildStrip(Widget& root);
    void RefreshTimers();

    ScreenScene scene_;
    Widget* shopMarker_ = nullptr;
    Widget* strip_ = nullptr;
    Widget* video_ = nullptr;          // the bonus video, shown while one is ready
    Widget* bonusLabel_ = nullptr;     // the bonus video's reward
    Widget* bonusSpan_ = nullptr;      // and how long it lasts
    Widget* bonusProgress_ = nullptr;  // the running bonus's timer
    Widget* bonusTimer_ = nullptr;
    Widget* boostFrame_ = nullptr;
    Widget* boostTimer_ = nullptr;
    std::array<FeatureView, 2> features_{};        // the quest completer, the diamond mine
    std::unique_ptr<Widget> floatingDiamondText_;  // the template of the mine's reward text
};

}  // namespace sawdust

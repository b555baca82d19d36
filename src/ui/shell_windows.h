#pragma once

#include <memory>

#include "ui/notice_window.h"

namespace sawdust {

class Exp;
class UpgradeManager;

// The notices under the exit prompt: how to play, the credits and the privacy policy.
std::unique_ptr<Window> MakeHelpWindow(const WindowSite& site);
std::unique_ptr<Window> MakeCreditsWindow(const WindowSite& site);
std::unique_ptr<Window> MakePrivacyPolicyWindow(const WindowSite& site);

// Opens by itself when this start refunded the retired coin upgrades, and says what they paid.
class CompensationWindow final : public NoticeWindow {
  public:
    explicit CompensationWindow(const WindowSite& site);
    void Update() override;

  private:
    const UpgradeManager& upgrades_;
    bool told_ = false;
};

// Opens by itself when a level gained in Woodworking takes the best level to the one that opens
// Blacksmithing.
class CelebrationWindow final : public NoticeWindow {
  public:
    static constexpr int kBlacksmithingLevel = 50;
    explicit CelebrationWindow(const WindowSite& site);
    void Update() override;

  private:
    const Exp& exp_;
    bool woodworking_;
    // When last looked at: a level gained that crosses the mark counts, not the level itself.
    int level_;
    int bestLevel_;
};

}  // namespace sawdust

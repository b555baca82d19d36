#pragma once

#include <string>

#include "platform/rewarded_ads.h"
#include "platform/scheduler.h"
#include "platform/widgets.h"

namespace sawdust {

// The desktop's rewarded video: no advertisement network, so a short reward break instead. A card
// in the game's colours names the reward and counts down with a tip; when it reaches 0 the reward
// is given, and closing it first is a skip, which the card says gives nothing. Counted by the
// scheduler, so it runs with the game's frames.
class RewardBreakAds final : public RewardedAds {
  public:
    static constexpr int kBreakSeconds = 15;

    RewardBreakAds(WidgetTree& tree, Scheduler& scheduler) : tree_(tree), scheduler_(scheduler) {}
    ~RewardBreakAds() override;
    RewardBreakAds(const RewardBreakAds&) = delete;
    RewardBreakAds& operator=(const RewardBreakAds&) = delete;

    void Initialize(const std::string& id) override { gameId_ = id; }
    // One break at a time.
    bool IsReady(const std::string&) const override { return card_ == nullptr; }
    void Show(const std::string& placementId, const std::string& reward,
              ResultCallback onResult) override;
    Widget* Card() const { return card_; }

  private:
    void Tick();
    void End(AdResult result);

    WidgetTree& tree_;
    Scheduler& scheduler_;
    std::string gameId_;
    Widget* card_ = nullptr;
    Widget* countdown_ = nullptr;
    int secondsLeft_ = 0;
    ResultCallback onResult_;
};

}  // namespace sawdust

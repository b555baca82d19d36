#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sawdust {

enum class AdResult { Finished, Skipped, Failed };

// The rewarded-video service: initialised once with the game's identifier, asked whether a video
// is ready for a placement, and asked to show one, whose outcome arrives through the callback.
class RewardedAds {
  public:
    using ResultCallback = std::function<void(AdResult)>;
    virtual ~RewardedAds() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, ResultCallback onResult) = 0;
};

// Headless: every placement is ready unless `ready` says otherwise; a shown video ends at once
// with the next queued result (Finished when none is queued). Every video shown is recorded.
class ScriptedRewardedAds final : public RewardedAds {
  public:
    void Initialize(const std::string& id) override { gameId = id; }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placementId, ResultCallback onResult) override {
        shown.push_back(placementId);
        AdResult result = AdResult::Finished;
        if (!results.empty()) {
            result = results.front();
            results.pop_front();
        }
        if (onResult) onResult(result);
    }

    bool ready = true;
    std::deque<AdResult> results;
    std::vector<std::string> shown;
    std::string gameId;
};

}  // namespace sawdust

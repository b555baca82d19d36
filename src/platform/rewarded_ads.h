#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sawdust {

enum class AdResult { Finished, Skipped, Failed };

// The rewarded-video service: initialised once with the game's identifier, asked whether a video
// is ready for a placement, and asked to show one, whose outcome arrives through the callback.
// `reward` names what a finished video gives ("2× Exp for 30 min"), for a service that shows it.
class RewardedAds {
  public:
    using ResultCallback = std::function<void(AdResult)>;
    virtual ~RewardedAds() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, const std::string& reward,
                      ResultCallback onResult) = 0;
};

// What a scripted video does: plays to one of the three ends, or is not ready to play at all.
enum class ScriptedVideo { Finished, Skipped, Failed, NotReady };

// Headless: each placement is ready unless `ready` is off or the next scripted outcome is
// NotReady (which stays queued until the script moves on); a shown video ends at once with the
// next queued outcome, Finished when none is queued. Every video shown is recorded.
class ScriptedRewardedAds final : public RewardedAds {
  public:
    void Initialize(const std::string& id) override { gameId = id; }
    bool IsReady(const std::string&) const override {
        return ready && (outcomes.empty() || outcomes.front() != ScriptedVideo::NotReady);
    }
    void Show(const std::string& placementId, const std::string& reward,
              ResultCallback onResult) override {
        shown.push_back(placementId);
        rewards.push_back(reward);
        ScriptedVideo outcome = ScriptedVideo::Finished;
        if (!outcomes.empty()) {
            outcome = outcomes.front();
            outcomes.pop_front();
        }
        if (onResult) onResult(Result(outcome));
    }
    // Drops a NotReady outcome at the front, as a video becoming available again.
    void SkipNotReady() {
        if (!outcomes.empty() && outcomes.front() == ScriptedVideo::NotReady) outcomes.pop_front();
    }

    bool ready = true;
    std::deque<ScriptedVideo> outcomes;
    std::vector<std::string> shown;
    std::vector<std::string> rewards;  // what each shown video offered
    std::string gameId;

  private:
    static AdResult Result(ScriptedVideo outcome) {
        switch (outcome) {
            case ScriptedVideo::Skipped:
                return AdResult::Skipped;
            case ScriptedVideo::Failed:
                return AdResult::Failed;
            default:
                return AdResult::Finished;
        }
    }
};

}  // namespace sawdust

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sawdust {

// The game-services account: achievements, leaderboards and whether the player is signed in.
// Signing in and the screens come later.
class GameServices {
  public:
    virtual ~GameServices() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
};

// Records every report so tests and the headless driver can see what was sent.
class RecordingGameServices final : public GameServices {
  public:
    struct Report {
        std::string kind;  // "increment", "unlock", "score"
        std::string id;
        int64_t value;
    };
    bool IsSignedIn() const override { return signedIn; }
    void IncrementAchievement(const std::string& id, int steps) override {
        reports.push_back({"increment", id, steps});
    }
    void UnlockAchievement(const std::string& id) override { reports.push_back({"unlock", id, 0}); }
    void ReportScore(const std::string& leaderboardId, int64_t score) override {
        reports.push_back({"score", leaderboardId, score});
    }
    std::vector<Report> reports;
    bool signedIn = false;
};

}  // namespace sawdust

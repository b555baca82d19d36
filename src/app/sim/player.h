#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/driver.h"

namespace sawdust::sim {

// How a scripted player spends its time: at the screen all along, or two minutes every two hours.
enum class PlayStyle { Active, Idle };

struct PlayerOptions {
    PlayStyle style = PlayStyle::Active;
    double hours = 1;
    std::string campaign = "Woodworking";
    uint64_t seed = 11;
    // Seconds between two looks at the screen (taps, purchases, goals).
    double turn = 5;
    bool prestige = true;
};

// Something the player reached, in simulated seconds from the first start.
struct Milestone {
    double seconds = 0;
    std::string event;  // "unlock", "level", "all objects", "first prestige", ...
    std::string detail;
    int level = 0;
};

// A stretch where the player could not move: nothing affordable for too long ("idle"), or a row
// whose price is more than its payer can hold ("price").
// A row that stalls more than once (after each prestige, say) is one entry with its count and
// the time it held in all.
struct Stall {
    std::string kind;
    std::string detail;
    std::string row;
    double from = 0;  // first seen
    double to = 0;    // last ended, or the end of the run while it lasts
    double openedAt = 0;
    double seconds = 0;  // in all, once ended
    int times = 1;
    bool open = true;
};

// A player who only presses what the screen offers: taps every tile (unlocking, starting a hand
// cycle, or skipping time with the tool), buys every worker, training and tool rank it can pay,
// saving an input for the next unlock, completes the goals, takes full stashes to the storehouse,
// starts research, spends talent points and prestiges once its levels stop coming. Reading the
// scene stands for looking at the screen; every action is a driver command.
class ScriptedPlayer {
  public:
    ScriptedPlayer(Driver& driver, PlayerOptions options);

    // The whole run of the options' style and hours.
    void Play();

    // The pieces a test drives on its own: the first start, active play for a stretch or until a
    // condition holds (returns the simulated seconds played), one look at the screen, the talent
    // points spent and one driver command.
    void Start();
    double PlayActive(double seconds, const std::function<bool()>& done = {});
    void Turn();
    void SpendTalentPoints();
    void Do(const std::string& line);

    CampaignScene& Scene() { return driver_.RequireScene(); }
    double Seconds() const { return seconds_; }
    const std::vector<Milestone>& Milestones() const { return milestones_; }
    const std::vector<Stall>& Stalls() const { return stalls_; }
    // The report: options, milestones, stalls, the level curve and how fast the run went.
    nlohmann::json Report() const;
    // The same as lines a person reads.
    std::string ReportText() const;

  private:
    void Frames(double seconds);
    double NextFrame(double left) const;
    void Return(double away);
    bool TryPurchases();
    bool BuyRows();
    bool ClaimGoals();
    bool Contribute();
    bool StartResearch();
    bool BuyScrapyard();
    bool MaybePrestige();
    bool Saved(const CraftedObject* payer, float price) const;
    void Watch();
    void WatchPrices();
    void Close(Stall& stall);
    void Reach(const std::string& event, const std::string& detail);
    void Progressed();

    Driver& driver_;
    PlayerOptions options_;
    int line_ = 0;
    double seconds_ = 0;
    double activeSeconds_ = 0;
    double lastProgress_ = 0;  // active seconds at the last purchase, unlock or claim
    double lastLevelUp_ = 0;
    double lastLog_ = 0;
    bool sessionPaid_ = false;
    int level_ = 0;
    int bestLevel_ = 0;
    int bestSeen_ = 0;
    bool settle_ = false;
    bool paidUnlock_ = false;
    int unlocked_ = 0;
    int prestiges_ = 0;
    int returns_ = 0;
    int emptyReturns_ = 0;
    int64_t frames_ = 0;
    double wallSeconds_ = 0;
    std::vector<bool> seen_;
    std::vector<Milestone> milestones_;
    std::vector<Stall> stalls_;
    std::map<std::string, size_t> priceStalls_;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t idleStall_ = kNone;
    std::vector<std::pair<double, int>> curve_;
    std::vector<std::pair<double, int>> bestCurve_;
};

// The `--player` arguments of sawdust-sim, checked; throws Driver::CommandError with the reason.
PlayerOptions ParsePlayerOptions(const std::vector<std::string>& args, bool& json);

}  // namespace sawdust::sim

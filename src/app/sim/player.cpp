// The scripted player: plays a campaign through the driver's commands and keeps what it reached.
#include "app/sim/player.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace sawdust::sim {

namespace {

// The frame the game would run at; a cycle ends on the first frame boundary past its end.
constexpr double kFrame = 1.0 / 60;
// An idle player's session and its time away.
constexpr double kSession = 120;
// 7200 - 120 = 7080 seconds, so a session and the absence after it make up two hours.
constexpr double kAway = 2 * 3600 - kSession;
// Nothing bought for this long at the screen is a stall.
constexpr double kStallSeconds = 600;
// Without a level for this long (simulated), the run is worth trading for its talent points.
constexpr double kActivePrestigeWait = 3600;
// In simulated time, absences included: about six idle rounds of two hours.
constexpr double kIdlePrestigeWait = 12 * 3600;
// Below this a run's points are too few to be worth its reset, however slow its levels come.
constexpr int kLeastPrestigeLevel = 20;
constexpr int kLevelMilestones[] = {2, 5, 10, 25, 50, 100};
// The best levels that open a campaign and two features.
struct BestLevelMilestone {
    // Compared with the best level ever reached, not with the current one.
    int level;
    const char* event;
    // True for a mark that counts only in the campaign named Woodworking.
    bool woodworkingOnly;
};
// A jump over several marks reports each of them, as Watch tests every row.
constexpr BestLevelMilestone kBestLevelMilestones[] = {
    {50, "Blacksmithing unlocked", true}, {75, "enhancements", false}, {125, "scrapyard", false}};
// The talents that speed every object up come first; then the cheapest of the others.
constexpr const char* kPreferredTalents[] = {"_AllExp", "_AllSpeed", "_AllPower", "_AllStash"};
// Bounds the purchase passes of one turn.
constexpr int kMostPasses = 16;
constexpr double kLogEvery = 600;
constexpr int kResearchLevel = 25;
constexpr int kDiscoveryLevel = 100;

// Commands name a tool without its spaces, so that the name stays a single argument.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Up to nine significant digits without trailing zeros: 7080 becomes "7080". The longest such text
// fits well within the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The length is compared first because the subtraction is unsigned and would wrap around for a
// text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A missing or locked payer can pay nothing. A price equal to the whole stock is affordable.
bool CanPay(const CraftedObject* payer, float price) {
    return payer && payer->isActive && payer->createdObject >= price;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Driver& driver, PlayerOptions options)
    : driver_(driver), options_(std::move(options)) {}

// Every action of the player goes through here as a driver command. A refusal is thrown on with
// the command's text added, which ends the run unless the caller catches it.
void ScriptedPlayer::Do(const std::string& line) {
    ++line_;
    try {
        driver_.Perform(line);
    } catch (const Driver::CommandError& error) {
        throw Driver::CommandError{"the player's command '" + line + "': " + error.message};
    }
}

// The campaign is loaded first, since seen_ takes its size from that campaign's objects. The
// closing Watch records whatever is already unlocked at time zero.
void ScriptedPlayer::Start() {
    Do("campaign " + options_.campaign);
    Do("seed " + std::to_string(options_.seed));
    seen_.assign(Scene().objects.size(), false);
    curve_.emplace_back(0, Scene().exp.playerLevel);
    Watch();
}

void ScriptedPlayer::Play() {
    const auto began = std::chrono::steady_clock::now();
    Start();
    const double total = options_.hours * 3600;
    if (options_.style == PlayStyle::Active) {
        PlayActive(total);
    } else {
        // The small tolerance keeps rounding in the summed seconds from causing one more tiny
        // round. With 5 hours (18000 s) there are three sessions, starting at 0, 7200 and 14400,
        // and the last absence is cut from 7080 to 3480 seconds.
        while (total - seconds_ > 1e-6) {
            sessionPaid_ = false;
            PlayActive(std::min(kSession, total - seconds_));
            // The time ran out during the session, so there is no absence to simulate.
            if (total - seconds_ <= 1e-6) break;
            // Progressed sets sessionPaid_; a session that ends without it gave the player nothing
            // to buy or claim.
            if (!sessionPaid_) ++emptyReturns_;
            Return(std::min(kAway, total - seconds_));
        }
    }
    // From here on `open` means that a stall lasted to the end of the run, which is why it is
    // worked out again after Close.
    for (Stall& stall : stalls_) {
        if (stall.open) Close(stall);
        stall.open = stall.to >= seconds_;
    }
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Alternates a turn of commands, which takes no simulated time, with up to options_.turn seconds
// of frames. The optional `done` is asked before each turn and can end play early, so the seconds
// returned may be fewer than those asked for.
double ScriptedPlayer::PlayActive(double seconds, const std::function<bool()>& done) {
    const double end = seconds_ + seconds;
    const double start = seconds_;
    while (end - seconds_ > 1e-6 && !(done && done())) {
        Turn();
        const double before = seconds_;
        Frames(std::min(options_.turn, end - seconds_));
        // Counts time at the screen only. Return does not add to it, so an absence cannot pass for
        // a stall.
        activeSeconds_ += seconds_ - before;
        // The driver's platform keeps every sound and report until `log` reads them.
        if (seconds_ - lastLog_ >= kLogEvery) {
            Do("log");
            lastLog_ = seconds_;
        }
        // The stall began at the last progress, which is known on the active clock and converted
        // here. With seconds_ 5000, activeSeconds_ 1000 and lastProgress_ 390, the gap is 610 and
        // the stall starts at 4390. idleStall_ keeps its index until Progressed closes it, so one
        // dry spell makes one entry.
        if (activeSeconds_ - lastProgress_ > kStallSeconds && idleStall_ == kNone) {
            idleStall_ = stalls_.size();
            const double from = seconds_ - (activeSeconds_ - lastProgress_);
            stalls_.push_back(
                {"idle", "nothing affordable for ten minutes of play", "", from, seconds_, from});
        }
    }
    return seconds_ - start;
}

// Splits the span into frames of uneven length and calls Watch after each, so that milestones get
// the time of the frame in which they happened.
void ScriptedPlayer::Frames(double seconds) {
    const double end = seconds_ + seconds;
    while (end - seconds_ > 1e-6) {
        const bool settling = settle_;
        const double left = end - seconds_;
        const double dt = NextFrame(left);
        // A frame cut short by a cycle's end asks for one settling frame next. A settling frame
        // never asks for another, or short frames could follow each other without end.
        settle_ = !settling && dt < left;
        driver_.Advance(dt, 1 / dt);
        // The last frame lands on `end` exactly instead of on a rounded sum.
        seconds_ = dt < left ? seconds_ + dt : end;
        ++frames_;
        Watch();
    }
    seconds_ = end;
}

// The longest frame that changes nothing a 60 fps game would do: up to the first frame boundary
// past the next cycle's end. After a cycle ends, one short frame lets the worker-run objects that
// waited for its output start, as they would on the next frame.
double ScriptedPlayer::NextFrame(double left) const {
    // Starts from the whole remaining span and is shortened by whichever running cycle ends first.
    double dt = left;
    if (settle_) dt = std::min(dt, kFrame);
    for (const CraftedObject* object : driver_.Scene()->registry.objects) {
        // Objects that are locked, not ready or full have no cycle end to wait for, so they do not
        // shorten the frame.
        if (!object->isActive || !object->isReady || object->createdObject >= object->maxStash) {
            continue;
        }
        // With craftTimer 2.0 and updateTimer 1.51, 0.49 s remain, or 29.4 frames; rounded up to
        // 30, the step is 0.5 s. A cycle already past its end still takes one whole frame.
        const double remaining = static_cast<double>(object->craftTimer - object->updateTimer);
        dt = std::min(dt, std::max(1.0, std::ceil(remaining / kFrame)) * kFrame);
    }
    // The remaining span wins over the minimum, so the last frame of a span may be shorter than
    // kFrame.
    return std::min(left, std::max(dt, kFrame));
}

// The absence passes in a single command, without frames. Watch then picks up the levels and
// unlocks it brought, all stamped with the time of the return.
void ScriptedPlayer::Return(double away) {
    Do("restart " + Number(away));
    seconds_ += away;
    ++returns_;
    Watch();
}

// Prestige comes last, after the purchases and the look at prices, so both still see the run as it
// was played.
void ScriptedPlayer::Turn() {
    CampaignScene& scene = Scene();
    for (CraftedObject* object : scene.registry.objects) {
        // Only taps that do something: an unlock, a hand cycle started, or the tool's skip.
        const bool room = object->createdObject < object->maxStash;
        if (!object->isActive || (room && (object->isReady || object->workersHired == 0))) {
            // Only a tap that unlocks something is progress. Counting the taps that start cycles
            // would keep the idle stall from ever being noticed.
            const bool wasActive = object->isActive;
            Do("tap " + object->node);
            if (!wasActive && object->isActive) Progressed();
        }
    }
    // Each pass buys what the last one's purchases made affordable; a bounded number of them,
    // so a button that does nothing cannot hold the player.
    for (int pass = 0; pass < kMostPasses && TryPurchases(); ++pass) {
    }
    WatchPrices();
    MaybePrestige();
    Watch();
}

// Each call stands to the left of `|| any` so that it always runs; the other way round, the first
// success would skip the remaining steps.
bool ScriptedPlayer::TryPurchases() {
    bool any = BuyRows();
    any = ClaimGoals() || any;
    any = StartResearch() || any;
    any = Contribute() || any;
    any = BuyScrapyard() || any;
    // SpendTalentPoints returns nothing, so a purchase is recognised by the changed number of
    // unused points.
    const int unused = Scene().talentManager.unusedTalents;
    SpendTalentPoints();
    return any || Scene().talentManager.unusedTalents != unused;
}

// Whether paying `price` from `payer` would take an input the next unlock waits for.
bool ScriptedPlayer::Saved(const CraftedObject* payer, float price) const {
    // With 50 in stock and a locked object that needs 40, a price of 20 would leave 30 and is held
    // back, while a price of 10 leaves exactly 40 and passes. A null payer matches no input and
    // gives false.
    for (CraftedObject* object : driver_.Scene()->registry.objects) {
        if (object->isActive) continue;
        bool reachable = true;
        bool needs = false;
        float quantity = 0;
        for (const auto& input : object->inputs) {
            if (!input.dependantObject || input.activateQuantity <= 0) continue;
            // If another input's source is locked, or its stash cannot hold the quantity, the
            // unlock is out of reach for now and nothing is held back for it.
            reachable = reachable && input.dependantObject->isActive &&
                        input.activateQuantity <= input.dependantObject->maxStash;
            if (input.dependantObject == payer) {
                needs = true;
                quantity = input.activateQuantity;
            }
        }
        if (reachable && needs && payer->createdObject - price < quantity) return true;
    }
    return false;
}

// Buys at most one rank per row in a call; TryPurchases is repeated for more. An object pays for
// its own workers and training, a tool is paid for by its required object.
bool ScriptedPlayer::BuyRows() {
    bool bought = false;
    CampaignScene& scene = Scene();
    for (CraftedObject* object : scene.registry.objects) {
        if (!object->isActive) continue;
        // Called again for each row, so the training check sees the stock that hiring has left.
        // Either row may be null.
        const auto affordable = [&](const ObjectUpgradeRow* row) {
            return row && row->upgradeCounter < row->maxUpgrade &&
                   CanPay(object, row->activateQuantity) && !Saved(object, row->activateQuantity);
        };
        if (affordable(object->workerUpgrades)) {
            Do("hire " + object->node);
            bought = true;
        }
        if (affordable(object->trainingUpgrades)) {
            Do("train " + object->node);
            bought = true;
        }
    }
    // CanPay stands before Saved and turns away a tool that has no required object.
    for (ToolUpgrades* tool : scene.registry.toolUpgrades) {
        if (!tool->isLocked && tool->upgradeCounter < tool->maxUpgrade &&
            CanPay(tool->requiredObject, tool->activateQuantity) &&
            !Saved(tool->requiredObject, tool->activateQuantity)) {
            Do("tool " + WithoutSpaces(tool->toolName));
            bought = true;
        }
    }
    if (bought) Progressed();
    return bought;
}

bool ScriptedPlayer::ClaimGoals() {
    CampaignScene& scene = Scene();
    const auto ready = [](const Goals* goal) {
        // A goal at its highest rank is finished, however far its count has gone on.
        return goal->totalCounted >= goal->activateQuantity && goal->goalRank < goal->maxRank;
    };
    bool claimed = false;
    const auto any = [&](bool diamond) {
        return std::any_of(
            scene.registry.goals.begin(), scene.registry.goals.end(),
            [&](const Goals* goal) { return goal->isDiamond == diamond && ready(goal); });
    };
    // The bulk commands depend on the best level reached, which decides between one command for
    // all and single claims. Diamond goals are claimed in bulk only, so below their level they are
    // left alone.
    const int best = scene.exp.maxLevelAchieved;
    if (best >= UpgradeManager::kCompleteAllDiamondGoalsLevel && any(true)) {
        Do("bulk diamond-goals");
        claimed = true;
    }
    if (best >= UpgradeManager::kCompleteAllGoalsLevel) {
        if (any(false)) {
            Do("bulk goals");
            claimed = true;
        }
    } else {
        for (CraftedObject* object : scene.registry.objects) {
            for (size_t slot = 0; slot < object->goals.size(); ++slot) {
                const Goals* goal = object->goals[slot];
                if (goal && !goal->isDiamond && ready(goal)) {
                    Do("goal " + object->node + " " + std::to_string(slot));
                    claimed = true;
                }
            }
        }
        // The command names only a category, so a goal is claimed here only if it is the one that
        // FindCampaignGoal returns for that category. Goals that belong to an object were handled
        // by slot above.
        for (const Goals* goal : scene.registry.goals) {
            if (!goal->isDiamond && ready(goal) &&
                scene.FindCampaignGoal(std::string(Text(goal->objectType))) == goal) {
                Do("goal " + std::string(Text(goal->objectType)));
                claimed = true;
            }
        }
    }
    if (claimed) Progressed();
    return claimed;
}

bool ScriptedPlayer::Contribute() {
    CampaignScene& scene = Scene();
    if (!scene.navigator.CanOpenStorehouse()) return false;
    bool given = false;
    // The second page is visited only once the best level has reached kSecondPageLevel.
    const int pages = scene.exp.maxLevelAchieved >= UpgradeManager::kSecondPageLevel ? 2 : 1;
    for (int page = 0; page < pages; ++page) {
        // Saved is asked with the whole stock as the price, so an object that a reachable unlock
        // still needs is not given away.
        for (CraftedObject* object : scene.storehouse.PageObjects(page)) {
            // A full stash makes nothing more; the storehouse turns it into a bigger one.
            if (object->isActive && object->createdObject >= object->maxStash &&
                !Saved(object, object->createdObject)) {
                Do("contribute " + object->node);
                given = true;
            }
        }
    }
    if (given) Progressed();
    return given;
}

bool ScriptedPlayer::BuyScrapyard() {
    CampaignScene& scene = Scene();
    Storehouse& storehouse = scene.storehouse;
    if (scene.exp.maxLevelAchieved < Storehouse::kScrapLevel) return false;
    // The cheapest rank first; a purchase that raised no rank ends the look.
    constexpr auto kUpgrades = static_cast<size_t>(Storehouse::kScrapyardUpgrades);
    for (bool bought = false;;) {
        size_t pick = kUpgrades;
        for (size_t i = 0; i < kUpgrades; ++i) {
            // The strict comparison keeps the first of equal ranks: ranks 2, 1, 1 pick index 1.
            if (pick == kUpgrades || storehouse.upgradeRanks[i] < storehouse.upgradeRanks[pick]) {
                pick = i;
            }
        }
        const int rank = storehouse.upgradeRanks[pick];
        if (storehouse.GetScrap() < Storehouse::GetUpgradePrice(rank)) return bought;
        Do("scrapyard-buy " + std::to_string(pick));
        // Without this check, a purchase that has no effect would be tried again for ever.
        if (Scene().storehouse.upgradeRanks[pick] == rank) return bought;
        bought = true;
        Progressed();
    }
}

bool ScriptedPlayer::StartResearch() {
    CampaignScene& scene = Scene();
    const int best = scene.exp.maxLevelAchieved;
    // One research runs at a time, so this starts at most one and gives up while another is
    // active.
    if (best < kResearchLevel || scene.researchManager.isActive) return false;
    // Research that would use up stock kept for an unlock is passed over; discoveries skip that
    // test. Of equal costs, the first row wins.
    const auto cheapest = [&](const std::vector<ResearchUpgrades*>& rows) {
        ResearchUpgrades* pick = nullptr;
        for (ResearchUpgrades* row : rows) {
            if (!row->CanStart() ||
                (!row->isDiscovery &&
                 Saved(row->affectedObject, static_cast<float>(row->researchCost))))
                continue;
            if (!pick || row->researchCost < pick->researchCost) pick = row;
        }
        return pick;
    };
    // Discoveries are tried first; ordinary research gets its turn only when none can start.
    if (best >= kDiscoveryLevel) {
        if (ResearchUpgrades* row = cheapest(scene.registry.discoveryUpgrades)) {
            Do("discover " + row->affectedObject->node);
            Progressed();
            return true;
        }
    }
    if (ResearchUpgrades* row = cheapest(scene.registry.researchUpgrades)) {
        Do("research " + row->affectedObject->node);
        Progressed();
        return true;
    }
    return false;
}

void ScriptedPlayer::SpendTalentPoints() {
    // The search starts afresh after each purchase, because the points left, the costs and the
    // locks may have changed.
    for (bool bought = true; bought;) {
        bought = false;
        CampaignScene& scene = Scene();
        Talents* best = nullptr;
        int bestPreference = 0;
        for (Talents* talent : scene.talentManager.talents) {
            // Talents that cost more than the points at hand are left out, so the player buys a
            // cheaper one now instead of saving for a preferred one.
            if (talent->isDiamond || talent->isLocked || talent->currentRank >= talent->maxRank ||
                talent->CheckCost() > scene.talentManager.unusedTalents) {
                continue;
            }
            int preference = 0;
            for (const char* end : kPreferredTalents) {
                if (EndsWith(talent->oldName, end)) preference = 1;
            }
            // Preference outweighs cost: with both affordable, a preferred talent at 5 points
            // beats another at 1. Cost decides only between equals.
            if (!best || preference > bestPreference ||
                (preference == bestPreference && talent->CheckCost() < best->CheckCost())) {
                best = talent;
                bestPreference = preference;
            }
        }
        if (best) {
            Do("talent " + best->oldName);
            bought = true;
        }
    }
}

bool ScriptedPlayer::MaybePrestige() {
    const double wait =
        options_.style == PlayStyle::Active ? kActivePrestigeWait : kIdlePrestigeWait;
    const Exp& exp = Scene().exp;
    // A maximum of zero or less means no cap. At the cap no further level can come, so the wait is
    // skipped.
    const bool capped = exp.maxPlayerLevel > 0 && exp.playerLevel >= exp.maxPlayerLevel;
    if (!options_.prestige || !Scene().prestige.CanPrestige() ||
        exp.playerLevel < kLeastPrestigeLevel || (!capped && seconds_ - lastLevelUp_ < wait)) {
        return false;
    }
    Do("prestige");
    ++prestiges_;
    if (prestiges_ == 1) Reach("first prestige", "");
    // Restarts the wait for the new run, which would otherwise count the old run's dry time.
    lastLevelUp_ = seconds_;
    // Takes over the level after the reset here and adds its point to the curve, so the next Watch
    // does not record the same change again.
    level_ = Scene().exp.playerLevel;
    curve_.emplace_back(seconds_, level_);
    SpendTalentPoints();
    Progressed();
    return true;
}

// Called after whatever counts as progress. It restarts the stall clock, marks the session as
// worthwhile and closes an open idle stall.
void ScriptedPlayer::Progressed() {
    lastProgress_ = activeSeconds_;
    sessionPaid_ = true;
    if (idleStall_ != kNone) {
        Close(stalls_[idleStall_]);
        idleStall_ = kNone;
    }
}

void ScriptedPlayer::Reach(const std::string& event, const std::string& detail) {
    milestones_.push_back({seconds_, event, detail, Scene().exp.playerLevel});
}

// Compares the game with what was last seen and records the differences. It can be called at any
// time, since an unchanged game adds nothing.
void ScriptedPlayer::Watch() {
    CampaignScene& scene = Scene();
    const int level = scene.exp.playerLevel;
    if (level != level_) {
        // A fall in level, as after a reset, is no level-up and leaves the prestige wait running.
        if (level > level_) lastLevelUp_ = seconds_;
        for (int mark : kLevelMilestones) {
            // Measured against the best level so far, so a mark is reported once and not again in
            // later runs. A jump from 4 to 11 reports both 5 and 10.
            if (level >= mark && std::max(level_, bestLevel_) < mark) {
                Reach("level", std::to_string(mark));
            }
        }
        bestLevel_ = std::max(bestLevel_, level);
        level_ = level;
        curve_.emplace_back(seconds_, level);
    }
    const int best = scene.exp.maxLevelAchieved;
    if (best > bestSeen_) bestCurve_.emplace_back(seconds_, best);
    for (const BestLevelMilestone& mark : kBestLevelMilestones) {
        const bool applies = !mark.woodworkingOnly || scene.SceneName() == "Woodworking";
        if (applies && best >= mark.level && bestSeen_ < mark.level) Reach(mark.event, "");
    }
    // Raised only after the loop above, which needs the old value to see that a mark has just been
    // crossed.
    bestSeen_ = std::max(bestSeen_, best);
    const auto& objects = scene.registry.objects;
    for (size_t i = 0; i < objects.size() && i < seen_.size(); ++i) {
        // seen_ is never cleared here, so an object that is locked by a reset and unlocked again
        // is not counted twice.
        if (!objects[i]->isActive || seen_[i]) continue;
        seen_[i] = true;
        ++unlocked_;
        // The objects a campaign starts with cost nothing; the first unlock is the first paid.
        if (!paidUnlock_ && objects[i]->inputs[0].defaultActivateQuantity > 0) {
            paidUnlock_ = true;
            Reach("first unlock", objects[i]->objectName);
        }
        Reach("unlock", objects[i]->objectName + " (" + std::to_string(unlocked_) + "/" +
                            std::to_string(objects.size()) + ")");
        if (unlocked_ == static_cast<int>(objects.size())) Reach("all objects", "");
    }
}

}  // namespace sawdust::sim

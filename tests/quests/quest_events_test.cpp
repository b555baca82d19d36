/*
 * Runs a table of player actions and checks how much each adds to a quest that counts one event
 * kind. For a row the test builds a new EventScene, runs the setup, works out the expected amount,
 * gives slot 0 a quest of that kind, performs the action and compares the slot's progress. The
 * order matters: events sent before the quest is given do not count, and the amount is read before
 * the action changes the state behind it. The scene's helpers bring objects, talents, research and
 * the storehouse into the state a row needs.
 */
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "quests/quest_scene.h"

namespace sawdust::testing {
namespace {

// A player at level 10 whose first quest counts the kind under test.
struct EventScene : QuestScene {
    // Leaves a running board, so a row can put its own kind into slot 0 and still have a quest in
    // slot 1 to collect.
    EventScene() {
        TalentData ordinary = MakeTalent("Ordinary", false);
        // The first-rank talent row relies on this cost: rank 1 x cost 2 = 2. The talent must be
        // in the data before Build, because OpenTalent looks it up in the built scene by name.
        ordinary.talentCost = 2;
        data.talents.push_back(ordinary);
        Build();
        SetLevels(10, 10, -1);
        Queue({250, 1, 200, 1, 450, 1});
        Board().InitiateQuests();
    }
    // Taps a locked object only, since a tap on an unlocked Log is a tool tap and would send
    // events of its own. That makes repeated calls harmless, so setup, amount and action can each
    // ask for the same object.
    CraftedObject& Unlocked(const char* node) {
        CraftedObject& object = (*this)[node];
        if (!object.isActive) object.TapObject();
        return object;
    }
    // One cycle of the Log to its end; `luckDraw` 1 makes it lucky, 1000 not.
    void Craft(int luckDraw = 1000) {
        CraftedObject& log = Unlocked("Log");
        // The draw has to be queued before the frame that ends the cycle and uses it.
        platform.random.QueueInt(luckDraw);
        // Slightly more than the timer, so the frame passes the end of the cycle without
        // completing a second one.
        scene->Frame(log.craftTimer + 0.01f);
    }
    // A Plank ready to start a hand-run cycle from the Log's stock.
    CraftedObject& IdlePlank() {
        Unlocked("Log").createdObject = 20;
        CraftedObject& plank = Unlocked("Plank");
        // With this flag cleared, the next tap on the Plank starts a cycle, and that start is what
        // sends Consume and Request.
        plank.isReady = false;
        return plank;
    }
    // The Table, which nothing consumes, unlocked with stock for the storehouse.
    void StockedTable() {
        CraftedObject& table = (*this)["Table"];
        // Set directly instead of by a tap, so the Table needs no unlock materials and sends no
        // unlock event.
        table.isActive = true;
        table.createdObject = 40;
    }
    // Talent points to spend and the ordinary talent open to buy.
    Talents& OpenTalent() {
        // The points are reset to 50 on each call, so a row may call this in both its setup and
        // its action.
        scene->talentManager.unusedTalents = 50;
        scene->talentManager.UnlockTalents();
        return *scene->FindTalent("Ordinary");
    }
    // The Log with stock and diamonds to start its research, or (`discovery`) its discovery.
    ResearchUpgrades& Research(bool discovery) {
        // A row may call this in setup, amount and action: each call restores the stock, the
        // diamonds and the rank. The action's call comes just before the research starts, so the
        // price can be paid. The rank is set on researchUpgrades even when the discovery is
        // returned.
        CraftedObject& log = Unlocked("Log");
        log.createdObject = 1e5f;
        scene->currencies.diamonds = 1000;
        log.researchUpgrades->researchRank = 3;
        return *(discovery ? log.discoveryUpgrades : log.researchUpgrades);
    }
    // The scrapyard upgrade that turns contributions into player experience.
    void ExpPayingTable() {
        StockedTable();
        // Rank 1 of this upgrade gives the factor 0.2 that the rows for contributions paying
        // experience multiply by.
        scene->storehouse.upgradeRanks[3] = 1;
    }
    // A worker-run Log bought `minutes` of overtime.
    void Overtime(int minutes) {
        CraftedObject& log = Unlocked("Log");
        // Assigned directly, because hiring through the upgrade would send Hire, Purchase and
        // Upgrade events. Overtime is credited at once by the call below, so no frame has to run.
        log.workersHired = 1;
        log.ActivateOvertime(minutes);
    }
    // Catch-up of `away` seconds for a worker-run Log holding `stock` of its `stash`.
    void CatchUp(float away, float stock, float stash) {
        // The fields are all set before CheckTimers, which works from them. With stock 20 and
        // stash 25 only 5 items fit, so 30 seconds away count 5 x expPer as crafting experience.
        // With an empty stash 4.5 seconds hold two whole cycles and the rest is dropped. A stash
        // of 25 that is already full still reports its three expertise gains.
        CraftedObject& log = Unlocked("Log");
        log.workersHired = 1;
        log.maxStash = stash;
        log.createdObject = stock;
        log.checkedTimers = false;
        scene->context.timeSinceLastOpenedGame = away;
        log.CheckTimers(true);
    }
};

// One action and the amount it should add to a quest of one kind. The same action appears in
// several rows when it sends several kinds, because a row watches a single kind.
struct Case {
    QuestEvent kind;
    const char* action;
    std::function<void(EventScene&)> setup;
    std::function<void(EventScene&)> act;
    std::function<double(EventScene&)> added;  // read after setup
};

// For rows whose action needs no preparation or makes its own, as Craft does when it unlocks the
// Log.
const auto kNothing = [](EventScene&) {};
// Wraps a constant in the form the table expects, for amounts that do not depend on the scene.
constexpr auto Fixed(double amount) {
    return [amount](EventScene&) { return amount; };
}

// Every event kind of the board, each with the senders that reach it by other paths.
TEST(QuestEvents, EveryKindReachesItsQuestsWithTheOwnersAmount) {
    // Many rows unlock the Log in setup, so whatever the unlocking sends goes out before slot 0
    // starts to count. Rows that collect a quest use slot 1, because slot 0 holds the counting
    // quest. A fixed amount of 0 asserts that the action does not reach that kind at all. Row
    // order has no effect, as each row gets its own scene.
    const Case cases[] = {
        {QuestEvent::Speed, "a craft cycle", kNothing, [](EventScene& f) { f.Craft(); }, Fixed(1)},
        {QuestEvent::Power, "a craft cycle", kNothing, [](EventScene& f) { f.Craft(); },
         [](EventScene& f) { return f.Unlocked("Log").GetPower(); }},
        {QuestEvent::Exp, "a craft cycle", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(); }, [](EventScene& f) { return f["Log"].expPer; }},
        {QuestEvent::EarnExp, "a craft cycle", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(); }, [](EventScene& f) { return f["Log"].expPer; }},
        {QuestEvent::GainExp, "a craft cycle", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(); }, Fixed(1)},
        {QuestEvent::Expertise, "a craft cycle: exp, crafted, cycles",
         [](EventScene& f) { f.Unlocked("Log"); }, [](EventScene& f) { f.Craft(); },
         [](EventScene& f) { return f["Log"].expPer + 2.0; }},
        {QuestEvent::GainExpertise, "a craft cycle", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(); }, Fixed(3)},
        {QuestEvent::Luck, "a lucky craft", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(1); }, Fixed(1)},
        {QuestEvent::Lucky, "a lucky craft", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f.Craft(1); }, [](EventScene& f) { return f["Log"].GetLuckPower(); }},
        {QuestEvent::Consume, "a craft start paying 2 logs", [](EventScene& f) { f.IdlePlank(); },
         [](EventScene& f) { f["Plank"].TapObject(); }, Fixed(2)},
        {QuestEvent::Request, "a craft start with one input", [](EventScene& f) { f.IdlePlank(); },
         [](EventScene& f) { f["Plank"].TapObject(); }, Fixed(1)},
        {QuestEvent::Tool, "a tool tap", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f["Log"].TapObject(); }, Fixed(1)},
        {QuestEvent::SkipTime, "a tool tap", [](EventScene& f) { f.Unlocked("Log"); },
         [](EventScene& f) { f["Log"].TapObject(); },
         [](EventScene& f) {
             // A tap skips as many percent of the craft time as the tool power: a timer of 2
             // seconds at power 5 would give 2 x 5 x 0.01 = 0.1 seconds.
             CraftedObject& log = f["Log"];
             return log.craftTimer * log.GetToolPower() * 0.01f;
         }},
        {QuestEvent::Unlock, "unlocking the Log", kNothing,
         [](EventScene& f) { f["Log"].TapObject(); }, Fixed(1)},
        {QuestEvent::Level, "a level gained", kNothing,
         [](EventScene& f) { f.scene->exp.AddExp(f.scene->exp.maxExp); }, Fixed(1)},
        {QuestEvent::Spend, "paying 30 coins", kNothing,
         [](EventScene& f) { f.scene->currencies.AdjustCoins(-30); }, Fixed(30)},
        {QuestEvent::Coins, "rank 1 of an ordinary goal",
         [](EventScene& f) { f["Log"].goals[0]->totalCounted = 1e6f; },
         [](EventScene& f) { f["Log"].goals[0]->CompleteGoal(); }, Fixed(1)},
        {QuestEvent::Goals, "rank 1 of an ordinary goal",
         [](EventScene& f) { f["Log"].goals[0]->totalCounted = 1e6f; },
         [](EventScene& f) { f["Log"].goals[0]->CompleteGoal(); }, Fixed(1)},
        {QuestEvent::Diamonds, "rank 1 of a diamond goal",
         [](EventScene& f) { f.CampaignGoal("Quest").totalCounted = 1e6f; },
         [](EventScene& f) { f.CampaignGoal("Quest").CompleteGoal(); }, Fixed(1)},
        {QuestEvent::Hire, "hiring a worker", [](EventScene& f) { f["Log"].createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].workerUpgrades->UpgradeWorker(); }, Fixed(1)},
        {QuestEvent::Purchase, "hiring a worker",
         [](EventScene& f) { f["Log"].createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].workerUpgrades->UpgradeWorker(); }, Fixed(1)},
        {QuestEvent::Upgrade, "hiring a worker: the price paid",
         [](EventScene& f) { f["Log"].createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].workerUpgrades->UpgradeWorker(); },
         [](EventScene& f) { return f["Log"].workerUpgrades->activateQuantity; }},
        {QuestEvent::Train, "a training rank",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].trainingUpgrades->UpgradeTraining(); }, Fixed(1)},
        {QuestEvent::UpTools, "a tool rank",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f.scene->registry.toolUpgrades[0]->UpgradeTool(); }, Fixed(1)},
        {QuestEvent::Quest, "collecting a quest",
         [](EventScene& f) { f.Slot(1).questProgress = 1e9f; },
         [](EventScene& f) { f.Board().CollectQuest(1); }, Fixed(1)},
        {QuestEvent::QuestExp, "collecting a common quest: 5 % of the threshold",
         [](EventScene& f) { f.Slot(1).questProgress = 1e9f; },
         [](EventScene& f) { f.Board().CollectQuest(1); },
         [](EventScene& f) { return f.scene->exp.maxExp * 0.05; }},
        {QuestEvent::Stash, "contributing the Table's share",
         [](EventScene& f) { f.StockedTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); },
         [](EventScene& f) { return f.scene->storehouse.GetShare(f["Table"]); }},
        {QuestEvent::EarnScrap, "contributing the Table's share: scrap value x items",
         [](EventScene& f) { f.StockedTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); },
         [](EventScene& f) {
             // The share is read while the Table still holds its full stock of 40, before the
             // contribution takes items from it.
             return f.scene->storehouse.GetShare(f["Table"]) * f["Table"].scrapValue;
         }},
        {QuestEvent::StorehouseExp, "a tenth of the storehouse threshold", kNothing,
         [](EventScene& f) { f.scene->storehouse.AddPercentMaxStorehouseExp(10); },
         [](EventScene& f) { return 0.1 * f.scene->storehouse.storehouseMaxExp; }},
        {QuestEvent::Storehouse, "a storehouse rank", kNothing,
         [](EventScene& f) { f.scene->storehouse.AddPercentMaxStorehouseExp(100); }, Fixed(1)},
        {QuestEvent::DecayScrap, "a decay tick",
         [](EventScene& f) {
             // Level and scrap are set in setup, so the decay rate is read in the same state the
             // tick starts from.
             f.scene->exp.maxLevelAchieved = 125;
             f.scene->storehouse.scrap = 50;
         },
         [](EventScene& f) { f.scene->storehouse.DecayScrap(); },
         [](EventScene& f) { return f.scene->storehouse.GetDecayRate(); }},
        {QuestEvent::Purchase, "a coin-shop purchase",
         [](EventScene& f) { f.scene->currencies.coins = 1000; },
         [](EventScene& f) { f.scene->registry.newCoinUpgrades[0]->BuyPremiumUpgrade(); },
         Fixed(1)},
        {QuestEvent::Purchase, "the tutorial's free unlock", kNothing,
         [](EventScene& f) { f.scene->registry.newCoinUpgrades[1]->TutorialUnlockUpgrade(); },
         Fixed(1)},
        {QuestEvent::Ads, "a rewarded video watched to its end", kNothing,
         [](EventScene& f) {
             // No video is played. The placement is named first, then the finished result is
             // handed straight to the handler.
             f.scene->ads.placementId = "expBonusVideo";
             f.scene->ads.HandleAdResult(AdResult::Finished);
         },
         Fixed(1)},
        {QuestEvent::Talents, "an ordinary talent's first rank: rank x cost",
         [](EventScene& f) { f.OpenTalent(); },
         [](EventScene& f) { f.OpenTalent().UpgradeTalent(); }, Fixed(2)},
        {QuestEvent::Talents, "converting points into a coin: the points spent",
         [](EventScene& f) { f.OpenTalent(); },
         [](EventScene& f) { f.scene->talentManager.ConvertTalentPoints(); },
         [](EventScene& f) { return f.scene->talentManager.conversionCost; }},
        // Other senders of kinds above.
        {QuestEvent::Purchase, "a training rank",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].trainingUpgrades->UpgradeTraining(); }, Fixed(1)},
        {QuestEvent::Upgrade, "a training rank: the price paid",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f["Log"].trainingUpgrades->UpgradeTraining(); },
         [](EventScene& f) { return f["Log"].trainingUpgrades->activateQuantity; }},
        {QuestEvent::Purchase, "a tool rank",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f.scene->registry.toolUpgrades[0]->UpgradeTool(); }, Fixed(1)},
        {QuestEvent::Upgrade, "a tool rank: the price paid",
         [](EventScene& f) { f.Unlocked("Log").createdObject = 1e5f; },
         [](EventScene& f) { f.scene->registry.toolUpgrades[0]->UpgradeTool(); },
         [](EventScene& f) { return f.scene->registry.toolUpgrades[0]->activateQuantity; }},
        {QuestEvent::Purchase, "starting a research", [](EventScene& f) { f.Research(false); },
         [](EventScene& f) { f.Research(false).UpgradeResearch(); }, Fixed(1)},
        {QuestEvent::Upgrade, "starting a research: the units paid",
         [](EventScene& f) { f.Research(false); },
         [](EventScene& f) { f.Research(false).UpgradeResearch(); },
         [](EventScene& f) { return f.Research(false).researchCost; }},
        {QuestEvent::Purchase, "starting a discovery", [](EventScene& f) { f.Research(true); },
         [](EventScene& f) { f.Research(true).UpgradeResearch(); }, Fixed(1)},
        // Diamonds are no materials: a discovery spends none.
        {QuestEvent::Upgrade, "starting a discovery", [](EventScene& f) { f.Research(true); },
         [](EventScene& f) { f.Research(true).UpgradeResearch(); }, Fixed(0)},
        {QuestEvent::EarnExp, "collecting a common quest: 5 % of the threshold",
         [](EventScene& f) { f.Slot(1).questProgress = 1e9f; },
         [](EventScene& f) { f.Board().CollectQuest(1); },
         [](EventScene& f) { return f.scene->exp.maxExp * 0.05; }},
        {QuestEvent::GainExp, "collecting a common quest",
         [](EventScene& f) { f.Slot(1).questProgress = 1e9f; },
         [](EventScene& f) { f.Board().CollectQuest(1); }, Fixed(1)},
        {QuestEvent::EarnExp, "a contribution paying experience",
         [](EventScene& f) { f.ExpPayingTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); },
         [](EventScene& f) {
             // Experience per item x items x the upgrade's 0.2: at 5 experience and a share of 4
             // that would be 4.
             return f["Table"].expPer * f.scene->storehouse.GetShare(f["Table"]) * 0.2f;
         }},
        // One from the experience paid, one from the storehouse for the contribution.
        {QuestEvent::GainExp, "a contribution paying experience",
         [](EventScene& f) { f.ExpPayingTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); }, Fixed(2)},
        {QuestEvent::Exp, "a contribution paying experience: not crafting",
         [](EventScene& f) { f.ExpPayingTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); }, Fixed(0)},
        {QuestEvent::StorehouseExp, "contributing the Table's share: value x items",
         [](EventScene& f) { f.StockedTable(); },
         [](EventScene& f) { f.scene->storehouse.ContributeResources(&f["Table"]); },
         [](EventScene& f) {
             // Storehouse experience uses the contribution value of an item, while the scrap
             // earned by the same call uses its scrap value.
             return f["Table"].GetContributionValue() * f.scene->storehouse.GetShare(f["Table"]);
         }},
        {QuestEvent::EarnExp, "a minute of overtime", kNothing,
         [](EventScene& f) { f.Overtime(1); },
         [](EventScene& f) {
             // Only whole cycles count: a timer of 7 seconds would fit 8 times into the minute,
             // and the remaining 4 seconds pay nothing. Calling Unlocked here also unlocks the Log
             // before the quest is given, so the unlocking stays out of the count.
             CraftedObject& log = f.Unlocked("Log");
             return std::trunc(60 / log.craftTimer) * log.GetPower() * log.expPer;
         }},
        {QuestEvent::SkipTime, "an automatic tap: half a tap",
         [](EventScene& f) { f.Unlocked("Log"); }, [](EventScene& f) { f["Log"].AutoTap(); },
         [](EventScene& f) {
             // The same formula as for a tap by hand, halved.
             CraftedObject& log = f["Log"];
             return log.craftTimer * log.GetToolPower() * 0.01f * 0.5f;
         }},
        {QuestEvent::DecayScrap, "ninety seconds away",
         [](EventScene& f) {
             // The scrap has to be large enough for ninety ticks, or the decay could run out of
             // scrap before the full amount is counted.
             f.scene->exp.maxLevelAchieved = 125;
             f.scene->storehouse.scrap = 100000;
             // This is the storehouse's own time away, separate from the one in the scene's
             // context that CatchUp sets. Each second counts as one tick at the rate read
             // beforehand, so the rate does not shrink along the way.
             f.scene->storehouse.timeSinceLastOpenedGame = 90;
         },
         [](EventScene& f) { f.scene->storehouse.CheckTimers(); },
         [](EventScene& f) { return 90.0 * f.scene->storehouse.GetDecayRate(); }},
        {QuestEvent::Speed, "a minute of overtime: whole cycles", kNothing,
         [](EventScene& f) { f.Overtime(1); },
         [](EventScene& f) { return std::trunc(60 / f.Unlocked("Log").craftTimer); }},
        {QuestEvent::Power, "a minute of overtime: items made", kNothing,
         [](EventScene& f) { f.Overtime(1); },
         [](EventScene& f) {
             // The same whole cycles as in the Speed row, times the items each one makes. The
             // experience row for overtime multiplies this by expPer.
             CraftedObject& log = f.Unlocked("Log");
             return std::trunc(60 / log.craftTimer) * log.GetPower();
         }},
        // The catch-up: a full fill reports even an empty stretch; a stretch capped by the stash
        // counts its experience as crafting experience only.
        {QuestEvent::GainExpertise, "a full-fill catch-up with the stash already full", kNothing,
         [](EventScene& f) { f.CatchUp(1e6f, 25, 25); }, Fixed(3)},
        {QuestEvent::Speed, "a full-fill catch-up: ceil(room / power)", kNothing,
         [](EventScene& f) { f.CatchUp(1e6f, 5, 25); },
         [](EventScene& f) { return std::ceil(20.0 / f["Log"].GetPower()); }},
        {QuestEvent::Exp, "a catch-up capped by the stash", kNothing,
         [](EventScene& f) { f.CatchUp(30, 20, 25); },
         [](EventScene& f) { return 5 * f["Log"].expPer; }},
        {QuestEvent::EarnExp, "a catch-up capped by the stash", kNothing,
         [](EventScene& f) { f.CatchUp(30, 20, 25); }, Fixed(0)},
        {QuestEvent::EarnExp, "a catch-up of whole cycles", kNothing,
         [](EventScene& f) { f.CatchUp(4.5f, 0, 25); },
         [](EventScene& f) { return 2 * f["Log"].GetPower() * f["Log"].expPer; }},
    };
    // Guards the table itself: a kind added to kQuestEventNames without a row here fails by name.
    // The loop turns an index into a kind, so names and enum values must keep the same order.
    std::set<QuestEvent> covered;
    for (const Case& c : cases) covered.insert(c.kind);
    for (size_t i = 0; i < kQuestEventNames.size(); ++i) {
        EXPECT_TRUE(covered.count(QuestEvent(i))) << kQuestEventNames[i] << " has no row";
    }
    for (const Case& c : cases) {
        // A new scene for each row, so stock, levels and quest progress from one action cannot
        // leak into the next.
        EventScene f;
        c.setup(f);
        // Has to come before the action, which may use up stock or raise the level and so change
        // the result. It also has to come before Give, because some of these functions unlock the
        // Log.
        const double added = c.added(f);
        // From here on slot 0 counts this row's kind, so the action below must be the only thing
        // that sends events.
        f.Give(0, c.kind);
        c.act(f);
        // The tolerance absorbs rounding between the float amounts of the game and the double
        // computed here.
        EXPECT_NEAR(f.Slot(0).questProgress, added, 1e-4) << Text(c.kind) << " after " << c.action;
    }
}

}  // namespace
}  // namespace sawdust::testing

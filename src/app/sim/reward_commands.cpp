// The driver's commands for the rewards the player takes: a video watched for a placement to one
// of its ends.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"
#include "ui/tagged_text.h"

namespace sawdust::sim {

namespace {

// A row of the outcome table: the word the driver's user types and the scripted end it stands for.
struct OutcomeName {
    const char* name;
    ScriptedVideo outcome;
};
// RequireOutcome scans this table, while its error text and the video command's help spell the
// words out by hand. A new outcome therefore needs a row here and its word in both texts.
constexpr OutcomeName kOutcomes[] = {{"finished", ScriptedVideo::Finished},
                                     {"skipped", ScriptedVideo::Skipped},
                                     {"failed", ScriptedVideo::Failed},
                                     {"notready", ScriptedVideo::NotReady}};

// Matches the whole word, case included, so "finished" is found and "Finished" ends in the error.
ScriptedVideo RequireOutcome(const std::string& word) {
    for (const OutcomeName& o : kOutcomes) {
        if (word == o.name) return o.outcome;
    }
    throw Driver::CommandError{"unknown outcome '" + word +
                               "' (finished, skipped, failed or notready)"};
}

// The player taps a video button; the video plays to the scripted end whatever service the
// platform has, so the driver and the desktop's script runner answer alike.
void WatchVideo(CampaignScene& scene, const std::string& placement, ScriptedVideo outcome,
                nlohmann::json& reply) {
    // Checked before the service is swapped, so a mistyped placement leaves the scene as it was.
    if (!Ads::FindPlacement(placement)) {
        // The separator goes in front of each id but the first: two ids a and b come out as "a,
        // b".
        std::string known;
        for (const Ads::Placement& p : Ads::Placements())
            known += (known.empty() ? "" : ", ") + std::string(p.id);
        throw Driver::CommandError{"unknown placement '" + placement + "' (" + known + ")"};
    }
    ScriptedRewardedAds script;
    script.outcomes.push_back(outcome);
    Ads& ads = scene.ads;
    RewardedAds* own = ads.service;
    ads.service = &script;
    ads.ShowAd(placement);
    ads.service = own;
    reply["placement"] = placement;
    reply["shown"] = !script.shown.empty();
    reply["updateTimer"] = FloatJson(ads.updateTimer);
    reply["adExpMultiplier"] = FloatJson(ads.adExpMultiplier);
}

// Turns the null that an unknown type gives into a command error. The returned reference belongs
// to the scene, so use it within the same command.
CoinPurchases& RequireShopItem(CampaignScene& scene, const std::string& type) {
    if (CoinPurchases* item = scene.FindShopItem(type)) return *item;
    throw Driver::CommandError{
        "unknown shop item '" + type +
        "' (Stash, Trinket, Charm, Equipment, Quest, Mine, Boost, Overtime)"};
}

// A shop item as the buy reply shows it.
void DescribeItem(const CoinPurchases& item, nlohmann::json& reply) {
    reply["item"] = item.upgradeType;
    reply["isUnlocked"] = item.isUnlocked;
    reply["upgradeCounter"] = item.upgradeCounter;
    reply["level"] = item.level;
    reply["rank"] = item.rank;
    reply["cost"] = item.cost;
    reply["description"] = ui::TaggedText(item.Description());
}

}  // namespace

std::vector<Command> Driver::RewardCommands() {
    using J = nlohmann::json;
    return {
        {"video",
         {Word("PLACEMENT"), Word("OUTCOME")},
         "watches a video for a placement to an end: finished, skipped, failed or notready",
         [](Driver& d, const Call& call, J& reply) {
             WatchVideo(d.RequireScene(), call.Text(0), RequireOutcome(call.Text(1)), reply);
         }},
        {"shop",
         {Word("ITEM")},
         "buys a coin-shop item by type: Stash, Trinket, Charm, Equipment, Quest, Mine, Boost or "
         "Overtime",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             CoinPurchases& item = RequireShopItem(scene, call.Text(0));
             // Kept because the price is worked out from the purse: 120 coins before and 70 after
             // give a paid of 50. A purchase that takes nothing answers 0 and not an error, and
             // the item is described as it stands afterwards.
             const int32_t before = scene.currencies.coins;
             item.BuyPremiumUpgrade();
             reply["paid"] = before - scene.currencies.coins;
             DescribeItem(item, reply);
             reply["coins"] = scene.currencies.coins;
         }},
        {"completer",
         {},
         "the quest completer's button: fills every quest, then 4 hours of cooldown",
         [](Driver& d, const Call&, J& reply) {
             UpgradeManager& upgrades = d.RequireScene().upgradeManager;
             reply["used"] = upgrades.UseQuestCompleter();
             reply["questCompleterTimer"] = FloatJson(upgrades.questCompleterTimer);
         }},
        {"mine",
         {},
         "the diamond mine's button: 5 diamonds, then 20 hours of cooldown",
         [](Driver& d, const Call&, J& reply) {
             CampaignScene& scene = d.RequireScene();
             // The claim comes before the two reads below, which report the timer and diamonds it
             // left behind.
             reply["claimed"] = scene.upgradeManager.ClaimDiamondMine();
             reply["diamondMineTimer"] = FloatJson(scene.upgradeManager.diamondMineTimer);
             reply["diamonds"] = scene.currencies.diamonds;
         }},
    };
}

}  // namespace sawdust::sim

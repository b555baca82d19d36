// The driver's commands for talents and the prestige: the talents window and its filters, buying
// a rank, the reset and conversion questions, and the prestige with or without its video.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

// Gives back a reference, so callers need no null check: an unknown id ends the command with an
// error before anything is changed.
Talents& RequireTalent(CampaignScene& scene, const std::string& id) {
    Talents* talent = scene.FindTalent(id);
    if (!talent) throw Driver::CommandError{"unknown talent '" + id + "'"};
    return *talent;
}

// The filter buttons by their command word.
struct Filter {
    const char* word;
    // Pointers to member functions, so one loop in talent-filter can serve each button; they are
    // called on the scene's TalentManager.
    void (TalentManager::*hide)();
    void (TalentManager::*show)();
};
// A further filter needs a row here, and its word in the argument and error texts of
// talent-filter, which are written out by hand.
constexpr Filter kFilters[] = {
    {"maxed", &TalentManager::HideMaxedTalents, &TalentManager::ShowMaxedTalents},
    {"normal", &TalentManager::HideNormalTalents, &TalentManager::ShowNormalTalents},
    {"diamond", &TalentManager::HideDiamondTalents, &TalentManager::ShowDiamondTalents},
};

// The balances that buying, resetting and converting draw on. Those handlers merge them in last,
// after acting, so the reply shows what is left.
nlohmann::json Points(const CampaignScene& scene) {
    const TalentManager& t = scene.talentManager;
    return {{"unusedTalents", t.unusedTalents},       {"totalTalents", t.totalTalents},
            {"unclaimedTalents", t.unclaimedTalents}, {"unclaimedDiamonds", t.unclaimedDiamonds},
            {"coins", scene.currencies.coins},        {"diamonds", scene.currencies.diamonds}};
}

// The id comes from oldName. The price is asked of CheckCost and stands beside the plain
// talentCost field, so the two need not be equal. Whether the row is shown is a question for the
// manager, which holds the filter flags.
nlohmann::json TalentJson(const TalentManager& manager, const Talents& t) {
    return {{"id", t.oldName},
            {"currentRank", t.currentRank},
            {"maxRank", t.maxRank},
            {"requiredLevel", t.requiredLevel},
            {"talentCost", t.talentCost},
            {"price", t.CheckCost()},
            {"isDiamond", t.isDiamond},
            {"isLocked", t.isLocked},
            {"isMaxed", t.isMaxed},
            {"shown", manager.IsRowShown(t)},
            {"description", t.DescriptionText()}};
}

}  // namespace

std::vector<Command> Driver::TalentCommands() {
    using J = nlohmann::json;
    // The handlers for buying, resetting and converting use no return value from the calls they
    // make. They note a counter first, compare it afterwards and report success only if it went
    // up.
    return {
        {"talents",
         {},
         "the side menu's talents button: opens the talents window (from best level 5), or closes "
         "it",
         [](Driver& d, const Call&, J& reply) {
             Navigator& menu = d.RequireScene().navigator;
             menu.OpenTalentsWindow();
             // The same call opens and closes the window, so this flag, read afterwards, tells
             // which of the two happened. It can also be false because the level is still too low.
             reply["isTalentsOpen"] = menu.OpenFlag(WindowId::Talents);
         }},
        {"talent",
         {Word("ID")},
         "buys one rank of a talent by its id: talent points for an ordinary one, diamonds for a "
         "diamond one",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             Talents& talent = RequireTalent(scene, call.Text(0));
             const int before = talent.currentRank;
             // Noted together with the rank before buying, since the cost asked for afterwards
             // could be that of the next rank.
             const int price = talent.CheckCost();
             // The two kinds are paid in different currencies and have separate upgrade methods,
             // so the flag has to choose the call.
             if (talent.isDiamond) {
                 talent.UpgradeDiamondTalent();
             } else {
                 talent.UpgradeTalent();
             }
             // A rank that goes from 2 to 3 counts as bought; one that is still 2 means the
             // purchase was refused, and paid is then 0.
             const bool bought = talent.currentRank > before;
             reply["bought"] = bought;
             reply["paid"] = bought ? price : 0;
             reply["currentRank"] = talent.currentRank;
             reply["expMultiplier"] = FloatJson(scene.exp.expMultiplier);
             reply.update(Points(scene));
         }},
        {"talent-filter",
         {Word("maxed|normal|diamond"), Word("hide|show")},
         "the talents window's filters: hide or show maxed, ordinary or diamond talents",
         [](Driver& d, const Call& call, J& reply) {
             TalentManager& manager = d.RequireScene().talentManager;
             const std::string& how = call.Text(1);
             // Checked before the loop, because the choice below treats every word other than
             // "hide" as show.
             if (how != "hide" && how != "show") throw CommandError{"hide or show"};
             for (const Filter& filter : kFilters) {
                 if (call.Text(0) != filter.word) continue;
                 (manager.*(how == "hide" ? filter.hide : filter.show))();
                 // The three flags are sent whichever filter was pressed, so the reply gives the
                 // full state.
                 reply["isHidingMaxed"] = manager.isHidingMaxed;
                 reply["isHidingNormal"] = manager.isHidingNormal;
                 reply["isHidingDiamond"] = manager.isHidingDiamond;
                 // Leaving here matters: a loop that runs to its end means no filter matched, and
                 // the error after it is thrown.
                 return;
             }
             throw CommandError{"talent-filter takes maxed, normal or diamond"};
         }},
        {"talent-reset",
         {},
         "the reset window's confirm: refunds every ordinary talent point for best level + 5 x "
         "resets coins",
         [](Driver& d, const Call&, J& reply) {
             CampaignScene& scene = d.RequireScene();
             TalentManager& manager = scene.talentManager;
             const int resets = manager.resetAmount;
             // Must be read before the reset, which raises the next price. At best level 40 after
             // 2 resets it is 40 + 5 x 2 = 50 coins, and once a third is done it would read 55. It
             // is sent even when the reset is refused.
             reply["price"] = manager.GetTalentResetCost();
             manager.ResetTalentPoints();
             // The reset counter going up is the sign that the coins were accepted and the points
             // refunded.
             reply["reset"] = manager.resetAmount > resets;
             reply.update(Points(scene));
         }},
        {"convert",
         {},
         "the conversion window's confirm: conversionCost spare talent points become 1 coin",
         [](Driver& d, const Call&, J& reply) {
             CampaignScene& scene = d.RequireScene();
             TalentManager& manager = scene.talentManager;
             const int cost = manager.conversionCost;
             manager.ConvertTalentPoints();
             // A conversion is recognised by its cost rising, so this test holds only as long as
             // each conversion makes the next one dearer.
             reply["converted"] = manager.conversionCost > cost;
             // After a conversion this is already the cost of the next one, not what was just
             // spent.
             reply["conversionCost"] = manager.conversionCost;
             reply.update(Points(scene));
         }},
        {"prestige",
         {Word("video", true)},
         "the prestige window's confirm, or its video button (the video plays to the service's "
         "next outcome): the stock goes to the storehouse, the run starts over and the campaign "
         "loads again with the points claimed",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             // The word is optional, but if given it must be "video". With that settled before
             // anything acts, its mere presence picks the video button below.
             if (call.Has(0) && call.Text(0) != "video")
                 throw CommandError{"usage: prestige [video]"};
             // Asked before the confirm, since prestiging can change the answer.
             reply["offered"] = scene.prestige.CanPrestige();
             if (call.Has(0)) {
                 scene.prestige.WatchPrestigeVideo();
             } else {
                 scene.prestige.AskToPrestige();
             }
             // Reports the reload request in the scene's context, which is how a prestige that
             // went through shows itself here.
             reply["prestiged"] = scene.context.reloadRequested;
         }},
    };
}

nlohmann::json Driver::TalentState() {
    CampaignScene& scene = RequireScene();
    const TalentManager& manager = scene.talentManager;
    nlohmann::json list = nlohmann::json::array();
    // Ordinary talents come first, then the diamond ones, in one list where isDiamond tells them
    // apart. Looping over pointers avoids copying the two containers, and they must share one type
    // for the braces to compile.
    for (auto* talents : {&manager.talents, &manager.diamondTalents}) {
        for (const Talents* talent : *talents) list.push_back(TalentJson(manager, *talent));
    }
    return {{"TalentList", std::move(list)},
            {"TalentWindow",
             {{"isHidingMaxed", manager.isHidingMaxed},
              {"isHidingNormal", manager.isHidingNormal},
              {"isHidingDiamond", manager.isHidingDiamond},
              {"contentHeight", FloatJson(manager.contentHeight)},
              {"resetCost", manager.GetTalentResetCost()},
              {"bonusExp", FloatJson(manager.GetTotalBonusExp())}}},
            {"Prestige",
             {{"canPrestige", scene.prestige.CanPrestige()},
              {"pageCounter", scene.prestige.pageCounter},
              {"reloadRequested", scene.context.reloadRequested}}}};
}

}  // namespace sawdust::sim

// The driver's commands for the storehouse window: contributions, the share buttons, the views and
// pages, and the scrapyard's upgrades. A control the player cannot reach yet (the window before
// it opens, a control under its level lock) is reported as locked and does nothing.
#include <algorithm>
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

using J = nlohmann::json;

// The argument's range of 10 to 100 still lets a number such as 30 through, and the search in
// kShares is what refuses it. 25 is found and comes back as an int.
int RequireShare(double value) {
    const auto share = static_cast<int>(value);
    if (std::find(std::begin(Storehouse::kShares), std::end(Storehouse::kShares), share) ==
        std::end(Storehouse::kShares)) {
        throw Driver::CommandError{"PERCENT must be 10, 25, 50, 75 or 100"};
    }
    return share;
}

// The page of the storehouse that shows `object`, or -1 when the storehouse does not take it.
int PageOf(const Storehouse& storehouse, const CraftedObject& object) {
    // Pages are tried in rising order and the first that holds the object wins. The search
    // compares addresses, so `object` must be the scene's own object; a copy with equal contents
    // would give -1.
    for (int page = 0; page < Storehouse::kPageCount; ++page) {
        const std::vector<CraftedObject*> objects = storehouse.PageObjects(page);
        if (std::find(objects.begin(), objects.end(), &object) != objects.end()) return page;
    }
    return -1;
}

// The level locks in these commands compare the highest level achieved, not the current one.
int BestLevel(const CampaignScene& scene) {
    return scene.exp.maxLevelAchieved;
}

// Page 0 has no level of its own, and a negative page would count as open too, so a -1 from PageOf
// has to be turned away before this is asked.
bool PageLocked(const CampaignScene& scene, int page) {
    return page > 0 && BestLevel(scene) < UpgradeManager::kSecondPageLevel;
}

// The comparison is strict: at exactly kScrapLevel the scrapyard is open.
bool ScrapyardLocked(const CampaignScene& scene) {
    return BestLevel(scene) < Storehouse::kScrapLevel;
}

// Handlers merge this into their reply after acting, so the numbers are those the action left
// behind.
J Progress(const Storehouse& s) {
    return {{"storehouseExp", FloatJson(s.storehouseExp)},
            {"storehouseMaxExp", FloatJson(s.storehouseMaxExp)},
            {"storehouseRank", s.storehouseRank},
            {"storehouseLevel", s.storehouseLevel},
            {"maxStash", s.maxStash},
            {"scrap", s.scrap}};
}

// Shows the small window of scrapyard window `number` as its button in the scrapyard view does.
void ShowUpgradeWindow(CampaignScene& scene, int number) {
    Navigator& menu = scene.navigator;
    // The widget's horizontal scale serves as the open flag here: above 0 the small window is
    // open, at 0 or below it is closed.
    const Widget* small = menu.windowWidgets[static_cast<size_t>(WindowId::ScrapyardUpgrade)];
    // Without the widget there is nothing to toggle, so the storehouse is given the window number
    // directly.
    if (!small) {
        scene.storehouse.SetUpgradeWindow(number);
        return;
    }
    // Another window's number: the open one closes first, as tapping outside it would.
    if (small->scale->x > 0 && menu.openScrapyardWindow != number) menu.ToggleSmallWindow(-1);
    // The scale is read afresh, since the call above may have changed it. A window already open on
    // `number` meets neither condition and stays as it is, where another toggle would disturb it.
    if (small->scale->x <= 0) menu.ToggleSmallWindow(number);
}

}  // namespace

std::vector<Command> Driver::StorehouseCommands() {
    // A bad argument throws CommandError, while a lock gives an ordinary reply with locked set to
    // true, so a caller has to read that flag to learn whether the command acted. The share
    // command has no lock test.
    return {
        {"contribute",
         {Word("OBJECT"), Whole("PERCENT", 10, 100, true)},
         "the row of an object in the storehouse window: contributes its share of the stock "
         "(PERCENT presses that share button first)",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             Storehouse& storehouse = scene.storehouse;
             CraftedObject* object = scene.FindObject(call.Text(0));
             if (!object) throw CommandError{"unknown object '" + call.Text(0) + "'"};
             const int page = PageOf(storehouse, *object);
             // Must come before PageLocked, which would take -1 for an open page.
             if (page < 0) throw CommandError{object->node + " is not taken by the storehouse"};
             const bool locked = !scene.navigator.CanOpenStorehouse() || PageLocked(scene, page);
             reply["name"] = object->node;
             reply["locked"] = locked;
             // A locked row answers with its name and the flag alone. Returning here also keeps a
             // given PERCENT from changing the selected share.
             if (locked) return;
             // Pressed before GetShare, so that the count below is worked out with the new
             // percentage. Without PERCENT the share selected earlier applies.
             if (call.Has(1)) storehouse.SetContributionAmount(RequireShare(call.Value(1)));
             // Counted before the contribution, because the share is taken from the stock that the
             // next call reduces.
             const int items = storehouse.GetShare(*object);
             storehouse.ContributeResources(object);
             // A share below 0 is reported as 0 items.
             reply["items"] = std::max(items, 0);
             reply["createdObject"] = FloatJson(object->createdObject);
             reply.update(Progress(storehouse));
         }},
        {"contribute-all",
         {},
         "the contribute-all button: the share of every object on the storehouse's shown page",
         [](Driver& d, const Call&, J& reply) {
             CampaignScene& scene = d.RequireScene();
             Storehouse& storehouse = scene.storehouse;
             // Two locks apply, the window's and the button's own level. The page is not tested
             // again, since storehouse-page applies the page lock when it selects one.
             const bool locked = !scene.navigator.CanOpenStorehouse() ||
                                 BestLevel(scene) < UpgradeManager::kContributeAllLevel;
             reply["locked"] = locked;
             reply["page"] = storehouse.pageSelected;
             if (!locked) storehouse.ContributeAllResources();
             // Sent for a locked button as well, with the totals unchanged by this command.
             reply.update(Progress(storehouse));
         }},
        {"share",
         {Whole("PERCENT", 10, 100)},
         "a share button of the storehouse window: 10, 25, 50, 75 or 100 % of each stock",
         [](Driver& d, const Call& call, J& reply) {
             Storehouse& storehouse = d.RequireScene().storehouse;
             // RequireShare throws before the setter runs, so a refused percentage leaves the
             // earlier share selected.
             storehouse.SetContributionAmount(RequireShare(call.Value(0)));
             reply["percentFactor"] = storehouse.percentFactor;
         }},
        {"storehouse",
         {Word("storehouse|scrapyard", true)},
         "the side menu's storehouse button (opens or closes the window), or the window's switch "
         "to its storehouse or scrapyard view",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             Navigator& menu = scene.navigator;
             Storehouse& storehouse = scene.storehouse;
             // Not const, because the scrapyard view adds its own level lock to the window's
             // further down.
             bool locked = !menu.CanOpenStorehouse();
             if (!call.Has(0)) {
                 if (!locked && menu.storehouseWindow) {
                     menu.OpenStorehouseWindow();
                 } else if (!locked) {
                     storehouse.SetDefaultState();  // no screen: the window's reset alone
                 }
             } else if (call.Text(0) == "storehouse" || call.Text(0) == "scrapyard") {
                 // Views are numbered 0 for the storehouse and 1 for the scrapyard, and only view
                 // 1 needs kScrapLevel on top of the window's lock.
                 const int view = call.Text(0) == "scrapyard" ? 1 : 0;
                 locked = locked || (view == 1 && ScrapyardLocked(scene));
                 if (!locked) storehouse.SetWindow(view);
             } else {
                 throw CommandError{"storehouse takes storehouse or scrapyard, or nothing"};
             }
             reply["locked"] = locked;
             // Read after the action and sent in the locked case too, so the reply describes the
             // window as the command left it.
             reply["showing"] = menu.CheckIfActive(menu.storehouseWindow);
             reply["windowSelected"] = storehouse.windowSelected;
         }},
        {"storehouse-page",
         {Whole("PAGE", 0, 1)},
         "a page button of the storehouse window: page 0 or 1 of the objects it takes",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             const int page = static_cast<int>(call.Value(0));
             // Page 0 depends on the window's lock alone; page 1 needs best level kSecondPageLevel
             // as well.
             const bool locked = !scene.navigator.CanOpenStorehouse() || PageLocked(scene, page);
             if (!locked) scene.storehouse.SetPage(page);
             reply["locked"] = locked;
             reply["pageSelected"] = scene.storehouse.pageSelected;
         }},
        {"scrapyard",
         {Whole("WINDOW", 0, 2)},
         "a window button of the scrapyard view: shows its three upgrades in the small window",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             const bool locked = !scene.navigator.CanOpenStorehouse() || ScrapyardLocked(scene);
             if (!locked) ShowUpgradeWindow(scene, static_cast<int>(call.Value(0)));
             reply["locked"] = locked;
             // Read back from the storehouse rather than copied from the argument, so a locked
             // command reports the number that was already active.
             reply["activeUpgradeNumber"] = scene.storehouse.activeUpgradeNumber;
         }},
        {"scrapyard-buy",
         {Whole("UPGRADE", 0, Storehouse::kScrapyardUpgrades - 1)},
         "buys a rank of scrapyard upgrade 0 to 8 (window UPGRADE / 3, slot UPGRADE % 3) when its "
         "price can be paid",
         [](Driver& d, const Call& call, J& reply) {
             CampaignScene& scene = d.RequireScene();
             Storehouse& storehouse = scene.storehouse;
             const int upgrade = static_cast<int>(call.Value(0));
             const bool locked = !scene.navigator.CanOpenStorehouse() || ScrapyardLocked(scene);
             reply["locked"] = locked;
             reply["upgrade"] = upgrade;
             if (locked) return;
             // Upgrades are numbered through windows of three: 7 belongs to window 7 / 3 = 2 and
             // slot 7 % 3 = 1. The window has to be selected before buying, because
             // UpgradeScrapyard is given just the slot.
             ShowUpgradeWindow(scene, upgrade / 3);
             const auto index = static_cast<size_t>(upgrade);
             // Priced at the current rank, before a purchase can raise it; read afterwards, "paid"
             // would show the price of the following rank.
             const int64_t price = Storehouse::GetUpgradePrice(storehouse.upgradeRanks[index]);
             // The buy button shows only while the price can be paid.
             const bool affordable = storehouse.GetScrap() >= price;
             if (affordable) storehouse.UpgradeScrapyard(upgrade % 3);
             reply["bought"] = affordable;
             reply["paid"] = affordable ? price : 0;
             // The rank, scrap and decay rate are read after the purchase, while bought and paid
             // follow from the test made before it.
             reply["rank"] = storehouse.upgradeRanks[index];
             reply["scrap"] = storehouse.GetScrap();
             reply["decayRate"] = storehouse.GetDecayRate();
         }},
    };
}

}  // namespace sawdust::sim

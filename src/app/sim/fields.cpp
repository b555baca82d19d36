/*
 * Builds the tables through which the driver shows and sets crafted objects, scene flags, ads,
 * boosts, shop purchases, the storehouse, quests and talents. Where a class describes its own
 * fields, the table comes from that list and computed values are added as queries; the others are
 * written out by hand. Each table is a static local, built on first use and returned by const
 * reference. The tables hold no game state: the object is passed in with each read or set, so a
 * reference is looked up anew every time and one table serves all instances of its class.
 */
#include "app/sim/fields.h"

#include "ui/storehouse_window.h"

#include "core/crafted_object_fields.h"

namespace sawdust::sim {

namespace {

// Stats are read from a copy so that `state` never changes the game (some getters store caches
// or clamp the stash).
template <typename F>
Query<CraftedObject> Stat(const char* name, F read) {
    // Every stat copies the whole object again, so a cache stored by one getter cannot affect the
    // next stat. The result is narrowed to float so that FloatJson prints its short form. The name
    // is kept as a bare pointer and must outlive the table, as a string literal does.
    return {name, [read](CraftedObject& o) {
                CraftedObject copy = o;
                return nlohmann::json(FloatJson(static_cast<float>(read(copy))));
            }};
}

using SceneRef = Field<CampaignScene>::Ref;

// Field's member-pointer constructor accepts only members of the class itself or its bases. The
// context is an object inside the scene, so its members need a function that reaches through it.
template <typename V>
std::function<SceneRef(CampaignScene&)> Context(V CampaignContext::*member) {
    return [member](CampaignScene& s) -> SceneRef { return &(s.context.*member); };
}
// The same detour for members of the scene's main menu.
template <typename V>
std::function<SceneRef(CampaignScene&)> Menu(V MainMenu::*member) {
    return [member](CampaignScene& s) -> SceneRef { return &(s.mainMenu.*member); };
}
// The flag is looked up at each access and handed out by address, so Set writes the flag itself
// and calls no function that opens or closes a window.
std::function<SceneRef(CampaignScene&)> Open(WindowId id) {
    return [id](CampaignScene& s) -> SceneRef { return &s.navigator.OpenFlag(id); };
}

}  // namespace

const FieldTable<CraftedObject>& ObjectFields() {
    using O = CraftedObject;
    // The last three queries read the live object, not a copy: two are plain member reads and
    // ObjectExpertiseJson takes the object as const.
    static const FieldTable<O> table = DescribedTable<O>({
        Stat("GetSpeed", [](O& o) { return o.GetSpeed(); }),
        Stat("GetPower", [](O& o) { return o.GetPower(); }),
        Stat("GetLuck", [](O& o) { return o.GetLuck(); }),
        Stat("GetLuckPower", [](O& o) { return o.GetLuckPower(); }),
        Stat("GetToolPower", [](O& o) { return o.GetToolPower(); }),
        Stat("GetStash", [](O& o) { return o.GetStash(); }),
        {"timerText", [](O& o) { return nlohmann::json(o.tile.timerText); }},
        {"quantityText", [](O& o) { return nlohmann::json(o.tile.quantity); }},
        {"expertise", [](O& o) { return ObjectExpertiseJson(o); }},
    });
    return table;
}

// Find searches the fields and not the queries, so a computed name such as GetSpeed gives false,
// as does an unknown one.
bool IsFormulaInput(const std::string& name) {
    const Field<CraftedObject>* field = ObjectFields().Find(name);
    return field && field->formulaInput;
}

const FieldTable<CampaignScene>& MainMenuFields() {
    // Gathers members of the menu, the context and the navigator under one table, which no single
    // Describe list would cover. No entry gives bounds or marks a formula input.
    static const FieldTable<CampaignScene> table{{
        {"ratingCounter", Menu(&MainMenu::ratingCounter)},
        {"isLoaded", Menu(&MainMenu::isLoaded)},
        {"timeSinceLastOpenedGame", Context(&CampaignContext::timeSinceLastOpenedGame)},
        {"isTutorialOpen",
         [](CampaignScene& s) -> SceneRef { return &s.navigator.isTutorialOpen; }},
        {"isTalentsOpen", Open(WindowId::Talents)},
        {"isPrestigeOpen", Open(WindowId::Prestige)},
        {"isTalentResetOpen", Open(WindowId::TalentReset)},
        {"isSmallWindowOpen", Open(WindowId::ScrapyardUpgrade)},
        {"isWindowOpen", Open(WindowId::Main)},
        {"isStatisticsOpen", Open(WindowId::Statistics)},
        {"devOverride", Context(&CampaignContext::devOverride)},
        {"prestigeOverride", Context(&CampaignContext::prestigeOverride)},
    }};
    return table;
}

const FieldTable<ObjectManager>& ObjectManagerFields() {
    // The outer braces are the table, the next its field list, the innermost the one field; the
    // queries stay empty.
    static const FieldTable<ObjectManager> table{{{"toolCounter", &ObjectManager::toolCounter}}};
    return table;
}

const FieldTable<Ads>& AdsFields() {
    // The ranks sit in nested objects and are added as queries, so they are shown under these
    // names without being settable. `videoReady` asks about the bonus placement only.
    static const FieldTable<Ads> table = DescribedTable<Ads>({
        {"adExpMultiplierRank", [](Ads& a) { return nlohmann::json(a.bonusRank.rank); }},
        {"offlineExpMultiplierRank", [](Ads& a) { return nlohmann::json(a.offlineRank.rank); }},
        {"researchSkipRank", [](Ads& a) { return nlohmann::json(a.researchRank.rank); }},
        {"videoReady", [](Ads& a) { return nlohmann::json(a.IsVideoReady(a.BonusPlacement())); }},
    });
    return table;
}

const FieldTable<Boosts>& BoostsFields() {
    static const FieldTable<Boosts> table = DescribedTable<Boosts>();
    return table;
}

const FieldTable<CoinPurchases>& CoinPurchasesFields() {
    static const FieldTable<CoinPurchases> table = DescribedTable<CoinPurchases>({
        {"available", [](CoinPurchases& c) { return nlohmann::json(c.CheckIfUpgradeAvailable()); }},
    });
    return table;
}

const FieldTable<Storehouse>& StorehouseFields() {
    using S = Storehouse;
    // Copied into both page queries, because the static table outlives this call and a captured
    // reference would dangle.
    const auto names = [](const std::vector<CraftedObject*>& objects) {
        nlohmann::json list = nlohmann::json::array();
        for (const CraftedObject* object : objects) list.push_back(object->node);
        return list;
    };
    static const FieldTable<S> table = DescribedTable<S>(
        {{"scrapyardUpgradeCost",
          [](S& s) {
              // One price per upgrade, in the order of upgradeRanks; the position is the number
              // that `scrapyard-buy` takes.
              nlohmann::json prices = nlohmann::json::array();
              for (int rank : s.upgradeRanks) prices.push_back(S::GetUpgradePrice(rank));
              return prices;
          }},
         {"page0", [names](S& s) { return names(s.PageObjects(0)); }},
         {"page1", [names](S& s) { return names(s.PageObjects(1)); }},
         {"scrapyardTitles", [](S& s) { return nlohmann::json(s.scrapyardTitles); }},
         {"upgradeDescriptions", [](S& s) {
              nlohmann::json lines = nlohmann::json::array();
              for (int i = 0; i < S::kScrapyardUpgrades; ++i) {
                  lines.push_back(ScrapyardLineText(s.GetUpgradeDescription(i)));
              }
              return lines;
          }}});
    return table;
}

const FieldTable<FloatingText>& FloatingTextFields() {
    static const FieldTable<FloatingText> table{
        {{"isFloatingTextEnabled", &FloatingText::isFloatingTextEnabled}}};
    return table;
}

const FieldTable<QuestManager>& QuestManagerFields() {
    // The quest slots are a query, so they are shown as one array and cannot be set one by one.
    static const FieldTable<QuestManager> table = DescribedTable<QuestManager>({
        {"quests",
         [](QuestManager& board) {
             nlohmann::json slots = nlohmann::json::array();
             for (const auto& slot : board.Slots()) {
                 // Taken once per slot, so that `finished`, the description and the progress text
                 // all belong to the same moment.
                 const QuestDisplay shown = slot->Display();
                 slots.push_back({{"index", slot->index},
                                  {"kind", slot->questType},
                                  {"rarity", slot->questRarity},
                                  {"progress", FloatJson(slot->questProgress)},
                                  {"objective", slot->questObjective},
                                  {"finished", shown.finished},
                                  {"description", shown.description},
                                  {"progressText", shown.progressText},
                                  {"reward", slot->RewardText()}});
             }
             return slots;
         }},
    });
    return table;
}

const FieldTable<Talents>& TalentFields() {
    using T = Talents;
    // Set writes just the named member: raising currentRank this way takes no talent points.
    static const FieldTable<T> table{{
        {"oldName", &T::oldName},
        {"currentRank", &T::currentRank},
        {"maxRank", &T::maxRank},
        {"requiredLevel", &T::requiredLevel},
        {"isDiamond", &T::isDiamond},
        {"isLocked", &T::isLocked},
    }};
    return table;
}

}  // namespace sawdust::sim

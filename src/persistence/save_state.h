/*
 * Declares the record that is saved and a table that lets generic code walk it. Each table entry
 * pairs a stream name with a typed member pointer: the reader looks a name up, gets an index and
 * stores through that pointer, while the limit check and the bitwise comparison run through the
 * table in order. A new member therefore needs a field, a table entry at the same place and a
 * higher count, and a new field type also needs a SaveMemberPointer alternative and its traits.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/date_time.h"

namespace sawdust {

// An array member of the record: absent (null in the stream) is not the same as empty.
template <class T>
using SaveArray = std::optional<std::vector<T>>;
// A string array whose entries may themselves be absent.
using SaveStringArray = std::optional<std::vector<std::optional<std::string>>>;

// The persisted state of one campaign. Members stay in this order: the stream lists them so.
struct SaveState {
    // A time past the limit comes back as the limit, so a written record and the one read from it
    // can differ here.
    DateTime lastSaveTime;
    // Scalars carry a zero initializer because the reader starts from a default record and sets
    // only the members the stream names: a stream without saveCount loads with 0 here. Without the
    // initializer such a field would hold an indeterminate value.
    int32_t saveCount = 0;
    float exp = 0;
    float maxExp = 0;
    float expMultiplier = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    // Starts absent. Test the optional before using the vector: absent, empty and filled are three
    // states, and BitIdentical reports absent and empty as different. The bool vector packs its
    // entries, so no bool pointer or reference to one can be taken.
    SaveArray<bool> objectIsActive;
    SaveArray<float> objectTimers;
    SaveArray<int32_t> craftedObjects;
    SaveArray<float> totalExp;
    SaveArray<float> totalCrafted;
    SaveArray<float> totalCraftCycles;
    SaveArray<int32_t> totalTaps;
    SaveArray<float> totalTimeSkipped;
    SaveArray<int32_t> totalLucky;
    SaveArray<float> totalLuckyCrafts;
    SaveArray<float> totalConsumed;
    SaveArray<float> totalContributions;
    SaveArray<float> goalProgress;
    SaveArray<int32_t> goalRanks;
    SaveArray<float> diamondGoalProgress;
    SaveArray<int32_t> diamondGoalRanks;
    SaveArray<int32_t> workerUpgrades;
    SaveArray<int32_t> trainingUpgrades;
    SaveArray<int32_t> toolUpgrades;
    SaveArray<int32_t> researchUpgrades;
    SaveArray<int32_t> discoveryUpgrades;
    SaveArray<int32_t> coinStashUpgrades;
    SaveArray<int32_t> coinTrinketUpgrades;
    SaveArray<int32_t> coinCharmUpgrades;
    SaveArray<int32_t> coinEquipmentUpgrades;
    int32_t stashUpgrades = 0;
    int32_t trinketUpgrades = 0;
    int32_t charmUpgrades = 0;
    SaveArray<bool> shopUpgradeUnlocked;
    float questCompleterTimer = 0;
    float diamondMineTimer = 0;
    float boostTimer = 0;
    int32_t boostAmount = 0;
    float researchTimer = 0;
    float discoveryTimer = 0;
    int32_t researchObject = 0;
    SaveArray<int32_t> enhancementRank;
    SaveArray<int32_t> enhancementLoadout;
    SaveArray<int32_t> enhancementTaps;
    SaveArray<int32_t> enhancementPoints;
    SaveArray<int32_t> maxEnhancementPoints;
    float storehouseExp = 0;
    float storehouseMaxExp = 0;
    int32_t storehouseRank = 0;
    int32_t storehouseLevel = 0;
    int32_t maxStash = 0;
    // The only 64-bit integer of the record. Its type is part of the format: the binder wants
    // Int64 in the stream and refuses an Int32, so changing the width of a field makes files
    // written before the change fail to load.
    int64_t scrap = 0;
    SaveArray<int32_t> scrapyardRanks;
    SaveArray<int32_t> talents;
    SaveArray<int32_t> diamondTalents;
    int32_t totalTalents = 0;
    int32_t resetAmount = 0;
    int32_t conversionCost = 0;
    int32_t unusedTalents = 0;
    int32_t unclaimedTalents = 0;
    int32_t unclaimedDiamonds = 0;
    int32_t coins = 0;
    int32_t diamonds = 0;
    int32_t completedQuests = 0;
    // Each array is bound by itself with its own length, and no step in the binder compares two of
    // them, so code that walks several quest arrays by one index has to check each size.
    SaveArray<bool> questIsActive;
    // Absence exists at two levels: the array may be null, and so may an entry in it. An entry
    // that is an empty string is a further case, present with no characters.
    SaveStringArray questType;
    SaveStringArray questRarity;
    SaveArray<float> questProgress;
    // The only array of doubles: at eight bytes an entry, two entries take 16 bytes of elements in
    // the stream. A Single array is refused here.
    SaveArray<double> questObjective;
    float updateTimer = 0;
    float upgradedAdTimer = 0;
    int32_t adExpMultiplierCounter = 0;
    int32_t offlineExpMultiplierCounter = 0;
    int32_t researchSkipCounter = 0;
    int32_t researchTimerCooldownCounter = 0;
    float researchTimerCooldown = 0;
    int32_t gender = 0;
    int32_t tutorialProgress = 0;
    bool hasOpenedShop = false;
    bool hasOpenedScrapyard = false;
    bool hasOpenedEnhancements = false;
    bool hasOpenedDiscovery = false;
    int32_t woodworkingAchievement = 0;

    // Plain value comparison: a NaN member never compares equal.
    friend bool operator==(const SaveState&, const SaveState&) = default;
};

// One member of the record as the codec and tools see it: its stream name and where it lives.
using SaveMemberPointer =
    std::variant<DateTime SaveState::*, int32_t SaveState::*, int64_t SaveState::*,
                 float SaveState::*, bool SaveState::*, SaveArray<bool> SaveState::*,
                 SaveArray<int32_t> SaveState::*, SaveArray<float> SaveState::*,
                 SaveArray<double> SaveState::*, SaveStringArray SaveState::*>;

// The pointer says where a field sits in any SaveState, so an entry refers to no particular record
// and needs one at use, as in state.*pointer.
struct SaveMember {
    std::string_view name;
    // The active alternative is the field's type, so std::visit hands the visitor a pointer it can
    // branch on at compile time. A visitor has to compile for all ten alternatives.
    SaveMemberPointer pointer;
};

// Has to equal the number of table entries. A lower count does not compile; a higher one pads the
// table with an empty name and a null DateTime pointer, which must not be applied to a record.
inline constexpr size_t kSaveMemberCount = 85;

// Every member in declaration order.
inline constexpr std::array<SaveMember, kSaveMemberCount> kSaveMemberTable{{
    {"lastSaveTime", &SaveState::lastSaveTime},
    {"saveCount", &SaveState::saveCount},
    {"exp", &SaveState::exp},
    {"maxExp", &SaveState::maxExp},
    {"expMultiplier", &SaveState::expMultiplier},
    {"level", &SaveState::level},
    {"maxLevel", &SaveState::maxLevel},
    {"objectIsActive", &SaveState::objectIsActive},
    {"objectTimers", &SaveState::objectTimers},
    {"craftedObjects", &SaveState::craftedObjects},
    {"totalExp", &SaveState::totalExp},
    {"totalCrafted", &SaveState::totalCrafted},
    {"totalCraftCycles", &SaveState::totalCraftCycles},
    {"totalTaps", &SaveState::totalTaps},
    {"totalTimeSkipped", &SaveState::totalTimeSkipped},
    {"totalLucky", &SaveState::totalLucky},
    {"totalLuckyCrafts", &SaveState::totalLuckyCrafts},
    {"totalConsumed", &SaveState::totalConsumed},
    {"totalContributions", &SaveState::totalContributions},
    {"goalProgress", &SaveState::goalProgress},
    {"goalRanks", &SaveState::goalRanks},
    {"diamondGoalProgress", &SaveState::diamondGoalProgress},
    {"diamondGoalRanks", &SaveState::diamondGoalRanks},
    {"workerUpgrades", &SaveState::workerUpgrades},
    {"trainingUpgrades", &SaveState::trainingUpgrades},
    {"toolUpgrades", &SaveState::toolUpgrades},
    {"researchUpgrades", &SaveState::researchUpgrades},
    {"discoveryUpgrades", &SaveState::discoveryUpgrades},
    {"coinStashUpgrades", &SaveState::coinStashUpgrades},
    {"coinTrinketUpgrades", &SaveState::coinTrinketUpgrades},
    {"coinCharmUpgrades", &SaveState::coinCharmUpgrades},
    {"coinEquipmentUpgrades", &SaveState::coinEquipmentUpgrades},
    {"stashUpgrades", &SaveState::stashUpgrades},
    {"trinketUpgrades", &SaveState::trinketUpgrades},
    {"charmUpgrades", &SaveState::charmUpgrades},
    {"shopUpgradeUnlocked", &SaveState::shopUpgradeUnlocked},
    {"questCompleterTimer", &SaveState::questCompleterTimer},
    {"diamondMineTimer", &SaveState::diamondMineTimer},
    {"boostTimer", &SaveState::boostTimer},
    {"boostAmount", &SaveState::boostAmount},
    {"researchTimer", &SaveState::researchTimer},
    {"discoveryTimer", &SaveState::discoveryTimer},
    {"researchObject", &SaveState::researchObject},
    {"enhancementRank", &SaveState::enhancementRank},
    {"enhancementLoadout", &SaveState::enhancementLoadout},
    {"enhancementTaps", &SaveState::enhancementTaps},
    {"enhancementPoints", &SaveState::enhancementPoints},
    {"maxEnhancementPoints", &SaveState::maxEnhancementPoints},
    {"storehouseExp", &SaveState::storehouseExp},
    {"storehouseMaxExp", &SaveState::storehouseMaxExp},
    {"storehouseRank", &SaveState::storehouseRank},
    {"storehouseLevel", &SaveState::storehouseLevel},
    {"maxStash", &SaveState::maxStash},
    {"scrap", &SaveState::scrap},
    {"scrapyardRanks", &SaveState::scrapyardRanks},
    {"talents", &SaveState::talents},
    {"diamondTalents", &SaveState::diamondTalents},
    {"totalTalents", &SaveState::totalTalents},
    {"resetAmount", &SaveState::resetAmount},
    {"conversionCost", &SaveState::conversionCost},
    {"unusedTalents", &SaveState::unusedTalents},
    {"unclaimedTalents", &SaveState::unclaimedTalents},
    {"unclaimedDiamonds", &SaveState::unclaimedDiamonds},
    {"coins", &SaveState::coins},
    {"diamonds", &SaveState::diamonds},
    {"completedQuests", &SaveState::completedQuests},
    {"questIsActive", &SaveState::questIsActive},
    {"questType", &SaveState::questType},
    {"questRarity", &SaveState::questRarity},
    {"questProgress", &SaveState::questProgress},
    {"questObjective", &SaveState::questObjective},
    {"updateTimer", &SaveState::updateTimer},
    {"upgradedAdTimer", &SaveState::upgradedAdTimer},
    {"adExpMultiplierCounter", &SaveState::adExpMultiplierCounter},
    {"offlineExpMultiplierCounter", &SaveState::offlineExpMultiplierCounter},
    {"researchSkipCounter", &SaveState::researchSkipCounter},
    {"researchTimerCooldownCounter", &SaveState::researchTimerCooldownCounter},
    {"researchTimerCooldown", &SaveState::researchTimerCooldown},
    {"gender", &SaveState::gender},
    {"tutorialProgress", &SaveState::tutorialProgress},
    {"hasOpenedShop", &SaveState::hasOpenedShop},
    {"hasOpenedScrapyard", &SaveState::hasOpenedScrapyard},
    {"hasOpenedEnhancements", &SaveState::hasOpenedEnhancements},
    {"hasOpenedDiscovery", &SaveState::hasOpenedDiscovery},
    {"woodworkingAchievement", &SaveState::woodworkingAchievement},
}};

const std::array<SaveMember, kSaveMemberCount>& SaveMembers();

// Calls f with every member's pointer in order, each with its own type, unrolled at compile
// time: the codec's hot loops then have no dispatch on the member's kind.
template <class F>
constexpr void ForEachSaveMember(F&& f) {
    // The sequence 0 to 84 expands into one call per member, run left to right. For I = 1 the
    // variant index is 1, so std::get yields the int32_t pointer to saveCount. Results of f are
    // dropped and the walk does not stop early on them, so f has to note a failure in state of its
    // own.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (f(std::get<kSaveMemberTable[I].pointer.index()>(kSaveMemberTable[I].pointer)), ...);
    }
    (std::make_index_sequence<kSaveMemberCount>{});
}

// Index of the member with this stream name, if the record has one.
std::optional<size_t> FindSaveMember(std::string_view name);

// Compares every member bit for bit, so NaNs with equal bits and -0 versus +0 are told apart.
bool BitIdentical(const SaveState& a, const SaveState& b);

}  // namespace sawdust

#include "persistence/save_state.h"

#include <cstring>
#include <unordered_map>

namespace sawdust {
namespace {

constexpr std::array<SaveMember, kSaveMemberCount> kMembers{{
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

bool SameBits(const DateTime& a, const DateTime& b) {
    return a.ToBinary() == b.ToBinary();
}
bool SameBits(const std::vector<bool>& a, const std::vector<bool>& b) {
    return a == b;
}
bool SameBits(const std::string& a, const std::string& b) {
    return a == b;
}
template <class T>
bool SameBits(const std::optional<T>& a, const std::optional<T>& b);

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

template <class T>
bool SameBits(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || SameBits(*a, *b);
}

}  // namespace

const std::array<SaveMember, kSaveMemberCount>& SaveMembers() {
    return kMembers;
}

std::optional<size_t> FindSaveMember(std::string_view name) {
    static const std::unordered_map<std::string_view, size_t> kIndex = [] {
        std::unordered_map<std::string_view, size_t> index;
        for (size_t i = 0; i < kMembers.size(); ++i) index.emplace(kMembers[i].name, i);
        return index;
    }();
    const auto found = kIndex.find(name);
    if (found == kIndex.end()) return std::nullopt;
    return found->second;
}

bool BitIdentical(const SaveState& a, const SaveState& b) {
    for (const SaveMember& member : kMembers) {
        const bool same = std::visit([&](auto pointer) { return SameBits(a.*pointer, b.*pointer); },
                                     member.pointer);
        if (!same) return false;
    }
    return true;
}

}  // namespace sawdust

/*
 * Builds two fixed SaveState records for the persistence tests to encode, decode and compare. One
 * holds ordinary values from play, the other values at the limits of their types. Both start from
 * a default SaveState, so a member not assigned here keeps its default. Each call returns a fresh
 * object that a test may alter, but some tests search the encoded bytes for these values, so a
 * change here can break them.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "persistence/save_state.h"

namespace sawdust::fixtures {

// A mid-game campaign: every array present, a few quests, one absent quest entry.
inline SaveState GameRecord() {
    SaveState s;
    s.lastSaveTime = *DateTime::FromCivil(2024, 5, 17, 8, 30, 12, 1234567);
    s.exp = 1234.5f;
    s.maxExp = 20000.25f;
    s.level = 87;
    s.maxLevel = 92;
    s.objectIsActive = std::vector<bool>{true, true, false, true};
    s.objectTimers = std::vector<float>{0.5f, 12.25f, 0, 3.75f};
    s.craftedObjects = std::vector<int32_t>{10, 250, 0, 7};
    s.totalExp = std::vector<float>{1e6f, 2.5e5f, 0, 12};
    s.totalTaps = std::vector<int32_t>{400, 12, 0, 1};
    // Parentheses give five zeros; braces would give the two entries 5 and 0.
    s.coinStashUpgrades = std::vector<int32_t>(5, 0);
    s.shopUpgradeUnlocked = std::vector<bool>{true, false, false, true, false, false};
    // Above the 32-bit maximum of 2147483647, so a codec that narrows this member loses the value.
    s.scrap = 5'000'000'000;
    s.scrapyardRanks = std::vector<int32_t>{1, 0, 2, 0, 0};
    s.coins = 98765;
    s.questIsActive = std::vector<bool>{true, true, false};
    s.questType = std::vector<std::optional<std::string>>{"Craft", "Tap", std::nullopt};
    s.questRarity = std::vector<std::optional<std::string>>{"Common", "Common", std::nullopt};
    s.questProgress = std::vector<float>{12, 40, 0};
    s.questObjective = std::vector<double>{100, 250.5, 0};
    s.tutorialProgress = 14;
    s.hasOpenedShop = true;
    s.woodworkingAchievement = 75;
    return s;
}

// Values that break careless codecs: non-finite and signed-zero floats, the extremes of every
// integer and of the date-time, empty arrays, and long runs of absent strings.
inline SaveState EdgeRecord() {
    SaveState s;
    s.lastSaveTime = DateTime{DateTime::kMaxTicks, DateTimeKind::Utc};
    s.exp = std::numeric_limits<float>::quiet_NaN();
    s.maxExp = std::numeric_limits<float>::infinity();
    s.expMultiplier = -std::numeric_limits<float>::infinity();
    // Equal to 0.0f under ==, so only a comparison of bits notices a lost sign.
    s.boostTimer = -0.0f;
    s.researchTimer = std::numeric_limits<float>::denorm_min();
    s.level = std::numeric_limits<int32_t>::min();
    s.maxLevel = std::numeric_limits<int32_t>::max();
    s.scrap = std::numeric_limits<int64_t>::max();
    // Present but empty, which must stay distinct from the absent array of a default record.
    s.objectIsActive = std::vector<bool>{};
    s.objectTimers = std::vector<float>{-0.0f, std::nanf("0x12345"), 1e-10f};
    s.questObjective = std::vector<double>{-0.0, std::numeric_limits<double>::max(), 5e-324};
    // A run of 300 absent entries is too long for a one-byte count, while the 255 in rarities
    // below are the most that fit.
    std::vector<std::optional<std::string>> types(300);
    types.push_back("Ünïcødé ✓ 木工");
    types.push_back("");
    types.insert(types.end(), 2, std::nullopt);
    // The same text as five entries earlier, and again in rarities, so a shared string has to
    // resolve within one array and across two.
    types.push_back("Ünïcødé ✓ 木工");
    s.questType = types;
    std::vector<std::optional<std::string>> rarities{"Ünïcødé ✓ 木工"};
    rarities.insert(rarities.end(), 255, std::nullopt);
    rarities.push_back("a\"b\\c\n");
    s.questRarity = rarities;
    s.hasOpenedDiscovery = true;
    return s;
}

}  // namespace sawdust::fixtures

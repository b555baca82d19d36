/*
 * Holds the compile-time tables that turn a rarity name into multipliers, a look and a color, and
 * a quest event into its sentence and icon number. Both lookups are linear scans that hand out
 * pointers or references into the tables, so nothing is copied and the results stay valid for the
 * whole run. A static_assert ties the kind table to the list of event names, so an event without a
 * row stops the build. Rarities have no such check: an unknown name is answered with null.
 */
#pragma once

// The fixed tables of the quest slots: the rarities with their reward and objective multipliers
// and looks, and each kind's description and icon.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/kinds.h"
#include "platform/widgets.h"

namespace sawdust {

enum class QuestLook : uint8_t { Ordinary, Golden, Diamond };

struct QuestRarity {
    std::string_view name;
    int e;    // reward multiplier
    float o;  // objective multiplier
    QuestLook look;
    Color color;  // description and icon background
};

// The names are matched as exact text here and again as literals in Quests::RewardText and
// Quests::Display, so renaming a row means changing those too. The objective multiplier climbs by
// 0.5 per row from 1.0 to 4.0, while the reward multiplier climbs to 5 and drops back to 1 for
// Golden and Diamond, whose reward text is a flat number of Coins or Diamonds.
inline constexpr std::array<QuestRarity, 7> kQuestRarities{{
    {"Common", 1, 1.0f, QuestLook::Ordinary, Color{1, 1, 1, 1}},
    {"Uncommon", 2, 1.5f, QuestLook::Ordinary, Color{0, 0.784f, 0.196f, 1}},
    {"Rare", 3, 2.0f, QuestLook::Ordinary, Color{0.1f, 0.5f, 1, 1}},
    {"Epic", 4, 2.5f, QuestLook::Ordinary, Color{0.784f, 0, 1, 1}},
    {"Legendary", 5, 3.0f, QuestLook::Ordinary, Color{1, 0.588f, 0, 1}},
    {"Golden", 1, 3.5f, QuestLook::Golden, Color{1, 1, 0, 1}},
    {"Diamond", 1, 4.0f, QuestLook::Diamond, Color{0, 1, 1, 1}},
}};

// Case counts: "golden" finds nothing. Test the result for null before reading it.
constexpr const QuestRarity* FindQuestRarity(std::string_view name) {
    for (const QuestRarity& rarity : kQuestRarities) {
        if (rarity.name == name) return &rarity;
    }
    return nullptr;
}

struct QuestKindInfo {
    QuestEvent kind;
    std::string_view description;
    int icon;
};

// Icon 29 marks a finished ordinary or golden quest, 30 a finished diamond quest.
inline constexpr int kFinishedIcon = 29;
inline constexpr int kFinishedDiamondIcon = 30;
// Kinds use icons 0 to 28 and 31 to 34, and the two finished icons fill the gap at 29 and 30, so
// the numbers run from 0 to 34 without a hole.
inline constexpr int kQuestIconCount = 35;

// The size is written out, so a new event needs both a row and a larger number. Too many rows fail
// to compile; too large a number leaves blank rows at the end.
inline constexpr std::array<QuestKindInfo, 33> kQuestKinds{{
    {QuestEvent::Stash, "Contribute to the Storehouse.", 0},
    {QuestEvent::Lucky, "Get Lucky crafts.", 1},
    {QuestEvent::Speed, "Complete craft cycles.", 2},
    {QuestEvent::Exp, "Earn Exp from crafting.", 3},
    {QuestEvent::Power, "Craft objects.", 4},
    {QuestEvent::Tool, "Tap objects with your Tools.", 5},
    {QuestEvent::Upgrade, "Spend materials on upgrades.", 6},
    {QuestEvent::Quest, "Complete Quests.", 7},
    {QuestEvent::Coins, "Earn Coins from Goals.", 8},
    {QuestEvent::Spend, "Spend Coins.", 9},
    {QuestEvent::Ads, "Watch Ads.", 10},
    {QuestEvent::Consume, "Consume materials from crafting.", 11},
    {QuestEvent::Hire, "Hire Workers.", 12},
    {QuestEvent::UpTools, "Upgrade Tools.", 13},
    {QuestEvent::Level, "Level up.", 14},
    {QuestEvent::Storehouse, "Rank up the Storehouse.", 15},
    {QuestEvent::Luck, "Get Lucky.", 16},
    {QuestEvent::Train, "Increase Training.", 17},
    {QuestEvent::Unlock, "Unlock objects.", 18},
    {QuestEvent::Expertise, "Earn Expertise.", 19},
    {QuestEvent::StorehouseExp, "Increase Storehouse Exp.", 20},
    {QuestEvent::GainExp, "Gain Exp from any source.", 21},
    {QuestEvent::GainExpertise, "Gain Expertise.", 22},
    {QuestEvent::SkipTime, "Skip time from Tool Taps.", 23},
    {QuestEvent::Request, "Request materials for crafting.", 24},
    {QuestEvent::Purchase, "Purchase upgrades.", 25},
    {QuestEvent::QuestExp, "Earn Exp from Quests.", 26},
    {QuestEvent::Goals, "Complete Goals.", 27},
    {QuestEvent::Talents, "Spend Talent Points.", 28},
    {QuestEvent::EarnExp, "Earn Exp.", 31},
    {QuestEvent::Diamonds, "Earn Diamonds from Goals.", 32},
    {QuestEvent::EarnScrap, "Earn Scrap from contributions.", 33},
    {QuestEvent::DecayScrap, "Lose Scrap from decay.", 34},
}};

constexpr const QuestKindInfo& QuestKindOf(QuestEvent kind) {
    for (const QuestKindInfo& info : kQuestKinds) {
        if (info.kind == kind) return info;
    }
    return kQuestKinds[0];  // every event is in the table (checked below)
}

// Casts each index of the name list to QuestEvent, which relies on the enum counting up from 0 in
// step with the names. It checks one direction only: a second row for the same event passes, and
// QuestKindOf then returns the first.
constexpr bool EveryEventIsAQuestKind() {
    for (size_t i = 0; i < kQuestEventNames.size(); ++i) {
        bool found = false;
        for (const QuestKindInfo& info : kQuestKinds) found = found || info.kind == QuestEvent(i);
        if (!found) return false;
    }
    return true;
}
static_assert(EveryEventIsAQuestKind());

constexpr std::optional<QuestEvent> QuestEventFromText(std::string_view text) {
    return kinds_detail::Find<QuestEvent>(kQuestEventNames, text);
}

// The six kinds that come with a fixed rarity always offer the reroll control.
constexpr bool HasFixedRarity(QuestEvent kind) {
    return kind == QuestEvent::Goals || kind == QuestEvent::Coins || kind == QuestEvent::Diamonds ||
           kind == QuestEvent::Spend || kind == QuestEvent::Ads || kind == QuestEvent::Talents;
}

}  // namespace sawdust

#pragma once

// The kinds of activity the game counts: the events reported to the quest board, an object's
// lifetime totals (expertise), the kinds a goal counts and an object's goal slots. Each has its
// text, the name stored in files and shown in reports. A report names its kind either by the
// enumerator or by a string literal, which is checked while compiling: a misspelt kind does not
// build.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace sawdust {

namespace kinds_detail {

// Called only from a consteval constructor given a name that is not a kind: not being constexpr,
// it stops the compilation there.
inline void NotAKind() {}

template <typename Enum, size_t N>
constexpr std::optional<Enum> Find(const std::array<std::string_view, N>& names,
                                   std::string_view text) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == text) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <typename Enum, size_t N>
consteval Enum Require(const std::array<std::string_view, N>& names, const char* text) {
    const std::optional<Enum> found = Find<Enum>(names, text);
    if (!found) NotAKind();
    return *found;
}

}  // namespace kinds_detail

// Events reported to the quest board, in the order of their names below.
enum class QuestEvent : uint8_t {
    Ads,
    Coins,
    Consume,
    DecayScrap,
    Diamonds,
    EarnExp,
    EarnScrap,
    Exp,
    Expertise,
    GainExp,
    GainExpertise,
    Goals,
    Hire,
    Level,
    Luck,
    Lucky,
    Power,
    Purchase,
    Quest,
    QuestExp,
    Request,
    SkipTime,
    Spend,
    Speed,
    Stash,
    Storehouse,
    StorehouseExp,
    Talents,
    Tool,
    Train,
    Unlock,
    UpTools,
    Upgrade,
};
inline constexpr std::array<std::string_view, 33> kQuestEventNames{
    "Ads",      "Coins",     "Consume", "DecayScrap",    "Diamonds",   "EarnExp",       "EarnScrap",
    "Exp",      "Expertise", "GainExp", "GainExpertise", "Goals",      "Hire",          "Level",
    "Luck",     "Lucky",     "Power",   "Purchase",      "Quest",      "QuestExp",      "Request",
    "SkipTime", "Spend",     "Speed",   "Stash",         "Storehouse", "StorehouseExp", "Talents",
    "Tool",     "Train",     "Unlock",  "UpTools",       "Upgrade"};

// An object's lifetime totals.
enum class ExpertiseTotal : uint8_t {
    Exp,
    Crafted,
    CraftCycles,
    ToolTaps,
    Lucky,
    LuckyCrafts,
    Consumed,
    Contributions,
};
inline constexpr std::array<std::string_view, 8> kExpertiseNames{
    "Exp",   "Crafted",     "CraftCycles", "ToolTaps",
    "Lucky", "LuckyCrafts", "Consumed",    "Contributions"};

// The activities a goal counts: the two kinds of each object goal slot, then the campaign's own.
enum class GoalKind : uint8_t {
    Speed,
    Power,
    Luck,
    Lucky,
    EarnExp,
    GainExp,
    Request,
    Consume,
    ToolTaps,
    SkipTime,
    Contributions,
    ContributionExp,
    Level,
    Goals,
    Upgrade,
    Storehouse,
    Quest,
};
inline constexpr std::array<std::string_view, 17> kGoalKindNames{
    "Speed",   "Power",   "Luck",     "Lucky",      "EarnExp",       "GainExp",
    "Request", "Consume", "ToolTaps", "SkipTime",   "Contributions", "ContributionExp",
    "Level",   "Goals",   "Upgrade",  "Storehouse", "Quest"};

// An object's six goal slots; each counts one of two kinds.
enum class GoalSlot : uint8_t { Craft, Luck, Experience, Inputs, ToolTime, Storehouse };
inline constexpr size_t kGoalSlotCount = 6;
inline constexpr std::array<std::pair<GoalKind, GoalKind>, kGoalSlotCount> kGoalSlotKinds{{
    {GoalKind::Speed, GoalKind::Power},
    {GoalKind::Luck, GoalKind::Lucky},
    {GoalKind::EarnExp, GoalKind::GainExp},
    {GoalKind::Request, GoalKind::Consume},
    {GoalKind::ToolTaps, GoalKind::SkipTime},
    {GoalKind::Contributions, GoalKind::ContributionExp},
}};
// The goals of the campaign as a whole, one of each.
inline constexpr std::array<GoalKind, 5> kCampaignGoalKinds{
    GoalKind::Level, GoalKind::Goals, GoalKind::Upgrade, GoalKind::Storehouse, GoalKind::Quest};

constexpr std::string_view Text(QuestEvent kind) {
    return kQuestEventNames[static_cast<size_t>(kind)];
}
constexpr std::string_view Text(ExpertiseTotal kind) {
    return kExpertiseNames[static_cast<size_t>(kind)];
}
constexpr std::string_view Text(GoalKind kind) {
    return kGoalKindNames[static_cast<size_t>(kind)];
}
constexpr size_t Index(GoalSlot slot) {
    return static_cast<size_t>(slot);
}

// The kind a stored text names, if any (for values read from files).
constexpr std::optional<GoalKind> GoalKindFromText(std::string_view text) {
    return kinds_detail::Find<GoalKind>(kGoalKindNames, text);
}

// A kind named in a report: an enumerator, or a string literal checked while compiling.
template <typename Enum, const auto& Names>
struct KindName {
    Enum kind;
    constexpr KindName(Enum value) : kind(value) {}  // NOLINT: implicit on purpose
    consteval KindName(const char* text)             // NOLINT: implicit on purpose
        : kind(kinds_detail::Require<Enum>(Names, text)) {}
    constexpr std::string_view Text() const { return Names[static_cast<size_t>(kind)]; }
};
using QuestKind = KindName<QuestEvent, kQuestEventNames>;
using ExpertiseKind = KindName<ExpertiseTotal, kExpertiseNames>;
using GoalKindName = KindName<GoalKind, kGoalKindNames>;

}  // namespace sawdust

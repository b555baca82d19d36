/*
 * Guards the link between the kind enums and their name tables, partly at compile time, so that a
 * stored text leads back to the kind it was written for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/kinds.h"

namespace sawdust {
namespace {

// The texts are stored in files and compared with reports, so each table must name every kind
// once, in the enumerators' order.
template <typename Enum, size_t N>
void ExpectOneNameEach(const std::array<std::string_view, N>& names, Enum last,
                       std::string_view lastName) {
    // This works only if the enumerators count up from 0 and the caller passes the last one. A
    // kind added at the end must therefore also replace the argument in the test below. The set
    // drops duplicates, so a repeated name makes it smaller than N.
    EXPECT_EQ(static_cast<size_t>(last) + 1, N);
    EXPECT_EQ(names[static_cast<size_t>(last)], lastName);
    std::set<std::string_view> seen(names.begin(), names.end());
    EXPECT_EQ(seen.size(), N);
}

TEST(Kinds, EachTableNamesEveryKindOnceInOrder) {
    ExpectOneNameEach(kQuestEventNames, QuestEvent::Upgrade, "Upgrade");
    ExpectOneNameEach(kExpertiseNames, ExpertiseTotal::Contributions, "Contributions");
    ExpectOneNameEach(kGoalKindNames, GoalKind::Quest, "Quest");
    static_assert(Text(QuestEvent::SkipTime) == "SkipTime");
    static_assert(Text(QuestEvent::StorehouseExp) == "StorehouseExp");
    static_assert(Text(GoalKind::ContributionExp) == "ContributionExp");
    static_assert(QuestKind("GainExpertise").kind == QuestEvent::GainExpertise);
    static_assert(GoalKindName("ToolTaps").kind == GoalKind::ToolTaps);
    for (size_t i = 0; i < kGoalKindNames.size(); ++i) {
        EXPECT_EQ(GoalKindFromText(kGoalKindNames[i]), static_cast<GoalKind>(i));
    }
    // A text that matches no name gives an empty optional, not a default kind.
    EXPECT_FALSE(GoalKindFromText("power").has_value());
    EXPECT_EQ(Text(kGoalSlotKinds[Index(GoalSlot::Inputs)].second), "Consume");
}

}  // namespace
}  // namespace sawdust

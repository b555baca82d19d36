/*
 * Checks the save record that the codec reads and writes: its defaults, the table that maps member
 * names to fields, and its bitwise comparison. The table is walked next to the struct's memory
 * layout, so a field moved in one and not in the other fails here.
 */
#include "persistence/save_state.h"

#include <gtest/gtest.h>

#include <set>

namespace sawdust {
namespace {

TEST(SaveState, NewRecordIsZeroFalseAndAbsent) {
    const SaveState s;
    EXPECT_EQ(s.lastSaveTime.ToBinary(), 0u);
    EXPECT_EQ(s.scrap, 0);
    EXPECT_FALSE(s.hasOpenedShop);
    EXPECT_FALSE(s.objectIsActive.has_value());
    EXPECT_FALSE(s.questType.has_value());
    EXPECT_TRUE(BitIdentical(s, SaveState{}));
}

// The stream lists members in table order, so the table must follow the declaration exactly.
TEST(SaveState, MemberTableFollowsDeclarationOrderWithoutRepeats) {
    SaveState s;
    const auto* base = reinterpret_cast<const char*>(&s);
    // Below zero, so that a first field at offset 0 still counts as an increase.
    std::ptrdiff_t previous = -1;
    std::set<std::string_view> names;
    for (const SaveMember& member : SaveMembers()) {
        const std::ptrdiff_t offset = std::visit(
            [&](auto pointer) { return reinterpret_cast<const char*>(&(s.*pointer)) - base; },
            member.pointer);
        // Strictly greater, so listing one field twice fails too.
        EXPECT_GT(offset, previous) << member.name;
        previous = offset;
        EXPECT_TRUE(names.insert(member.name).second) << member.name;
    }
    EXPECT_EQ(SaveMembers().front().name, "lastSaveTime");
    EXPECT_EQ(SaveMembers().back().name, "woodworkingAchievement");
    EXPECT_EQ(FindSaveMember("questType"), 67u);
    EXPECT_FALSE(FindSaveMember("QuestType").has_value());
}

TEST(SaveState, BitIdenticalTellsSignedZerosAndAbsentFromEmpty) {
    SaveState a, b;
    a.exp = 0.0f;
    b.exp = -0.0f;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(BitIdentical(a, b));
    // Makes exp equal again, leaving talents as the one difference.
    b.exp = 0.0f;
    b.talents = std::vector<int32_t>{};
    EXPECT_FALSE(BitIdentical(a, b));
}

}  // namespace
}  // namespace sawdust

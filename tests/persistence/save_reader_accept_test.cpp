// Layouts other writers produce that our writer never does; each must load.
#include <gtest/gtest.h>

#include "persistence/save_codec.h"
#include "persistence/stream_builder.h"

namespace sawdust {
namespace {

using namespace fixtures;

// Decodes the stream and reports a failure without stopping the test: EXPECT is used because
// ASSERT needs a void function. The caller then gets a default SaveState, so its later checks
// compare against defaults.
SaveState Load(const StreamBuilder& stream) {
    const auto result = DeserializeSaveState(stream.bytes());
    EXPECT_TRUE(result) << result.error().ToString();
    return result ? result.value() : SaveState{};
}

using Strings = std::vector<std::optional<std::string>>;

TEST(SaveReader, AcceptsIdsInAnyOrderWithGapsAndAnyLibraryName) {
    StreamBuilder s;
    // The header names 40 as the root, so the reader has to find the root by that id and not by
    // position or by expecting 1.
    s.Header(40).Library(7, "Something Else, Version=9.9");
    // The values follow in member order: level is the raw 5, and talents is a forward reference to
    // array 1000, which arrives after the class.
    s.Class(40, "SaveState", {Int32Member("level"), IntArrayMember("talents")}, 7).I32(5).Ref(1000);
    s.IntArray(1000, {3, 2, 1}).End();
    const SaveState state = Load(s);
    EXPECT_EQ(state.level, 5);
    EXPECT_EQ(state.talents, (std::vector<int32_t>{3, 2, 1}));
}

TEST(SaveReader, AcceptsArraysInlineSharedAndAsRankOneBinaryArrays) {
    StreamBuilder s;
    s.Header().Library(2);
    s.Class(1, "SaveState",
            {IntArrayMember("talents"),
             IntArrayMember("diamondTalents"),
             IntArrayMember("toolUpgrades"),
             {"objectTimers", BinaryType::Object}});
    // Declaring the array here also registers id 5, which the next member's reference resolves to.
    // Both members end up with {4, 5}.
    s.IntArray(5, {4, 5});  // inline in the member's place
    s.Ref(5);               // the same array again
    // Ids 6 and 7 are forward references, met by the two top-level records below. objectTimers is
    // declared as plain Object, so its element type comes from the array record itself.
    s.Ref(6);
    s.Ref(7);
    // BinaryArray, Single, rank 1, Int32 elements.
    s.Record(RecordType::BinaryArray).I32(6).U8(0).I32(1).I32(2).U8(0).U8(8).I32(9).I32(10);
    // SingleOffset with lower bound 0, Single elements.
    s.Record(RecordType::BinaryArray).I32(7).U8(3).I32(1).I32(1).I32(0).U8(0).U8(11).F32(2.5f);
    s.End();
    const SaveState state = Load(s);
    EXPECT_EQ(state.talents, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(state.diamondTalents, state.talents);
    EXPECT_EQ(state.toolUpgrades, (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(state.objectTimers, std::vector<float>{2.5f});
}

TEST(SaveReader, AcceptsSharedStringsEveryNullRecordAndStringBinaryArrays) {
    StreamBuilder s;
    s.Header().Library(2);
    s.Class(1, "SaveState", {StringArrayMember("questType"), StringArrayMember("questRarity")});
    s.Ref(10).Ref(20);
    // The entries must add up to the declared 8: one string, one null, a run of 2, one reference,
    // a run of 2 and one string make 1+1+2+1+2+1.
    s.StringArray(10, 8).String(11, "Tap").Null().Nulls256(2).Ref(11).Nulls(2).String(12, "é");
    // questRarity: BinaryArray of strings whose entries point into the earlier array.
    s.Record(RecordType::BinaryArray).I32(20).U8(0).I32(1).I32(3).U8(1);
    s.Ref(12).Null().Ref(11);
    s.End();
    const SaveState state = Load(s);
    EXPECT_EQ(state.questType, (Strings{"Tap", {}, {}, {}, "Tap", {}, {}, "é"}));
    EXPECT_EQ(state.questRarity, (Strings{"é", {}, "Tap"}));
}

TEST(SaveReader, SkipsUnknownMembersAndNestedObjectsAndKeepsDefaultsForMissingOnes) {
    StreamBuilder s;
    s.Header().Library(2);
    s.Class(1, "SaveState",
            {{"extra", BinaryType::Class},
             {"version", BinaryType::SystemClass},
             {"names", BinaryType::ObjectArray},
             Int32Member("coins"),
             {"ratio", BinaryType::Primitive, PrimitiveType::Decimal},
             {"letter", BinaryType::Primitive, PrimitiveType::Char}});
    // Fills "extra" in place. Every unknown value has to be consumed at its exact size, or coins,
    // further down the same class, would be read from the wrong bytes.
    s.Class(30, "Other", {Int32Member("a"), {"self", BinaryType::Object}}).I32(1).Null();
    s.Ref(31);
    // Fills "names" with three different kinds of element: a reference, a typed primitive and a
    // null.
    s.Record(RecordType::ArraySingleObject)
        .I32(32)
        .I32(3)
        .Ref(30)
        .Typed(PrimitiveType::Int64)
        .Put(int64_t{9})
        .Null();
    // Ends the root's values: coins is 77, ratio is a Decimal written as text, and letter is a
    // Char of two UTF-8 bytes.
    s.I32(77).Text("1.5").U8(0xC3).U8(0xA9);
    s.Library(3, "System.Private.CoreLib");
    s.Record(RecordType::SystemClassWithMembersAndTypes)
        .I32(31)
        .Text("System.Version")
        .I32(1)
        .Text("_Major");
    s.U8(0).U8(8).I32(4);
    s.ClassWithId(33, 30).I32(2).Null();  // reuses Other's layout, referenced by no one
    // The two bytes after the end record belong to no record, and the load must still succeed.
    s.End().U8(0xEE).U8(0x00);
    const SaveState state = Load(s);
    EXPECT_EQ(state.coins, 77);
    EXPECT_EQ(state.level, 0);
    EXPECT_FALSE(state.talents.has_value());
}

// A class without member types carries each value as a record, primitives as MemberPrimitiveTyped.
TEST(SaveReader, AcceptsClassesWithoutMemberTypes) {
    StreamBuilder s;
    s.Header().Library(2);
    s.UntypedClass(1, "SaveState", {"level", "scrap", "talents", "questType"});
    // Each value carries its own primitive type. 2^40 does not fit in 32 bits, so a scrap value
    // narrowed on the way would show.
    s.Typed(PrimitiveType::Int32).I32(-3).Typed(PrimitiveType::Int64).Put(int64_t{1} << 40);
    s.IntArray(2, {1}).Null().End();
    const SaveState state = Load(s);
    EXPECT_EQ(state.level, -3);
    EXPECT_EQ(state.scrap, int64_t{1} << 40);
    EXPECT_EQ(state.talents, std::vector<int32_t>{1});
    EXPECT_FALSE(state.questType.has_value());
}

}  // namespace
}  // namespace sawdust

/*
 * Checks the binary save codec in two ways. The parameterized tests encode a record, decode it and
 * compare bits, which shows that writer and reader agree but not that the bytes are right. The
 * SaveWriter tests therefore pin the bytes themselves: the fixed start and end, how arrays are
 * referenced, and how strings and runs of nulls are stored. They turn the stream into a string so
 * that byte patterns can be searched for and counted.
 */
#include "persistence/save_codec.h"

#include <gtest/gtest.h>

#include "persistence/sample_records.h"

namespace sawdust {
namespace {

using fixtures::EdgeRecord;
using fixtures::GameRecord;

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Moves on by one character after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t Count(const std::string& haystack, const std::string& needle) {
    size_t count = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

// Each TEST_P below runs once for every record listed in INSTANTIATE_TEST_SUITE_P, so a record
// added there gets both checks.
class SaveCodecRoundTrip : public ::testing::TestWithParam<SaveState> {};

TEST_P(SaveCodecRoundTrip, ReadsBackBitForBit) {
    const auto bytes = SerializeSaveState(GetParam());
    const auto back = DeserializeSaveState(bytes);
    ASSERT_TRUE(back) << back.error().ToString();
    EXPECT_TRUE(BitIdentical(back.value(), GetParam()));
}

// The cloud copy hands on the buffer's whole backing store, zeros after the end included.
TEST_P(SaveCodecRoundTrip, IgnoresWhateverFollowsTheEnd) {
    auto bytes = SerializeSaveState(GetParam());
    bytes.resize(bytes.size() + 4096, 0);
    // A nonzero last byte shows that the tail is ignored, not merely accepted for being all zeros.
    bytes.push_back(0xFF);
    const auto back = DeserializeSaveState(bytes);
    ASSERT_TRUE(back) << back.error().ToString();
    EXPECT_TRUE(BitIdentical(back.value(), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Records, SaveCodecRoundTrip,
                         ::testing::Values(SaveState{}, GameRecord(), EdgeRecord()));

TEST(SaveWriter, StartsWithHeaderLibraryAndTheSaveStateClass) {
    const auto bytes = SerializeSaveState(SaveState{});
    // A record type byte of 0, then four little-endian 32-bit integers: root id 1, header id -1,
    // version 1 and 0. That makes 1 + 4 * 4 = 17 bytes, hence the offset 17 below.
    const std::vector<uint8_t> header{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                      1, 0, 0, 0, 0, 0,    0,    0};
    ASSERT_GT(bytes.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    EXPECT_EQ(bytes[17], 12);  // BinaryLibrary
    const std::string text = Text(bytes);
    // Skips the header, then the library record's type byte, 4-byte id, one-byte name length and
    // name. In the class record, type, id and name length take 6 bytes before the name.
    const size_t classAt = 17 + 1 + 4 + 1 + kSaveLibraryName.size();
    EXPECT_EQ(bytes[classAt], 5);  // ClassWithMembersAndTypes
    EXPECT_EQ(text.substr(classAt + 6, 9), "SaveState");
    EXPECT_EQ(bytes.back(), 11);  // MessageEnd
}

TEST(SaveWriter, WritesAbsentArraysAsNullAndPresentOnesByReference) {
    SaveState s;
    s.talents = std::vector<int32_t>{7, 8};
    const auto bytes = SerializeSaveState(s);
    const std::string text = Text(bytes);
    // Every other array member is ObjectNull; the present one is a reference to id 3, and its
    // array record follows the class with that id.
    const std::string reference("\x09\x03\x00\x00\x00", 5);
    // Type 15, id 3, length 2, element type 8, the value 7 and the low byte of the value 8. The
    // explicit length of 15 is needed because the pattern holds zero bytes, which would end a C
    // string.
    const std::string array("\x0F\x03\x00\x00\x00\x02\x00\x00\x00\x08\x07\x00\x00\x00\x08", 15);
    EXPECT_EQ(Count(text, reference), 1u);
    EXPECT_EQ(Count(text, array), 1u);
    EXPECT_LT(text.find(reference), text.find(array));
}

TEST(SaveWriter, SharesEqualStringsAndPicksTheShortestNullRecord) {
    SaveState s;
    std::vector<std::optional<std::string>> entries{"Forge", std::nullopt, "Forge"};
    // The strings between the null runs keep them apart, so runs of 1, 2, 255 and 256 each get
    // their own record. 255 is the last count that fits in one byte; 256 needs the four-byte form,
    // 00 01 00 00.
    entries.insert(entries.end(), 2, std::nullopt);
    entries.push_back("Sand");
    entries.insert(entries.end(), 255, std::nullopt);
    entries.push_back("Sand");
    entries.insert(entries.end(), 256, std::nullopt);
    s.questType = entries;
    // Repeats a string from questType, so the single "Forge" expected below also proves sharing
    // across arrays.
    s.questRarity = std::vector<std::optional<std::string>>{"Forge"};
    const std::string text = Text(SerializeSaveState(s));
    EXPECT_EQ(Count(text, "Forge"), 1u);
    EXPECT_EQ(Count(text, "Sand"), 1u);
    EXPECT_EQ(Count(text, std::string("\x0D\x02", 2)), 1u);              // 2 nulls
    EXPECT_EQ(Count(text, std::string("\x0D\xFF", 2)), 1u);              // 255 nulls
    EXPECT_EQ(Count(text, std::string("\x0E\x00\x01\x00\x00", 5)), 1u);  // 256 nulls
    EXPECT_EQ(DeserializeSaveState(SerializeSaveState(s))->questType, entries);
}

}  // namespace
}  // namespace sawdust

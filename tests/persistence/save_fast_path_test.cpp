// The reader's fast path for our own layout: it takes every stream our writer makes, agrees
// with the general reader, and leaves everything else, broken streams included, to it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "persistence/sample_records.h"
#include "persistence/save_layout.h"

namespace sawdust {
namespace {

using fixtures::EdgeRecord;
using fixtures::GameRecord;
using save_layout::ReadAnyLayout;

std::optional<SaveState> ReadWriterLayout(std::span<const uint8_t> bytes) {
    SaveState state;
    if (!save_layout::ReadWriterLayout(bytes, state)) return std::nullopt;
    return state;
}

TEST(SaveFastPath, TakesEveryRecordOurWriterMakesAndAgreesWithTheGeneralReader) {
    for (const SaveState& record : {SaveState{}, GameRecord(), EdgeRecord()}) {
        const auto bytes = SerializeSaveState(record);
        const auto fast = ReadWriterLayout(bytes);
        const auto general = ReadAnyLayout(bytes);
        ASSERT_TRUE(fast.has_value());
        ASSERT_TRUE(general) << general.error().ToString();
        EXPECT_TRUE(BitIdentical(*fast, record));
        EXPECT_TRUE(BitIdentical(*fast, general.value()));
    }
}

TEST(SaveFastPath, LeavesDotNetStreamsToTheGeneralReader) {
    std::ifstream in(SAWDUST_FUZZ_CORPUS "/dotnet_game.ss", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(ReadWriterLayout(bytes).has_value());
    const auto read = DeserializeSaveState(bytes);
    ASSERT_TRUE(read) << read.error().ToString();
    EXPECT_TRUE(BitIdentical(read.value(), ReadAnyLayout(bytes).value()));
}

// Offset of the n-th occurrence of a byte pattern in the stream.
size_t Find(const std::vector<uint8_t>& bytes, std::vector<uint8_t> pattern, int nth = 0) {
    for (size_t at = 0; at + pattern.size() <= bytes.size(); ++at) {
        if (std::memcmp(bytes.data() + at, pattern.data(), pattern.size()) == 0 && nth-- == 0) {
            return at;
        }
    }
    ADD_FAILURE() << "pattern not found";
    return 0;
}

// Streams in our layout with one thing wrong: the fast path declines, and the reader's answer is
// the general reader's, message and offset alike.
TEST(SaveFastPath, BrokenStreamsInOurLayoutGetTheGeneralReadersError) {
    SaveState record = GameRecord();
    record.hasOpenedShop = true;
    record.questType = std::vector<std::optional<std::string>>{"Craft", "Craft", std::nullopt};
    const auto good = SerializeSaveState(record);
    const size_t members = save_layout::Prefix().size();
    const size_t end = good.size() - 1;
    const size_t bools =
        Find(good, {15, 3, 0, 0, 0, 4, 0, 0, 0, 1});  // objectIsActive, the first array
    const size_t craft = Find(good, {5, 'C', 'r', 'a', 'f', 't'}) - 5;  // its string record
    const size_t shared = craft + 11;  // the second "Craft", a reference to the first
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"TruncatedInTheMembers", [&](auto& b) { b.resize(members + 3); }, "truncated"},
        {"DateTimePastTheLast",
         [&](auto& b) {
             std::memset(b.data() + members, 0xFF, 7);
             b[members + 7] = 0x3F;
         },
         "date-time past 9999-12-31"},
        {"BooleanByteTwo", [&](auto& b) { b[bools + 10] = 2; }, "boolean byte 2"},
        {"ArrayLongerThanTheStream", [&](auto& b) { b[bools + 7] = 1; }, "needs at least"},
        {"InvalidUtf8", [&](auto& b) { b[craft + 6] = 0xC0; }, "invalid UTF-8"},
        {"ReferenceToAMissingString", [&](auto& b) { b[shared + 1] += 100; }, "missing object"},
        {"MissingEnd", [&](auto& b) { b.resize(end); }, "truncated"},
        {"WrongEnd", [&](auto& b) { b[end] = 19; }, "unknown record type 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.breakIt(bytes);
        const auto fast = ReadWriterLayout(bytes);
        const auto general = ReadAnyLayout(bytes);
        const auto read = DeserializeSaveState(bytes);
        ASSERT_FALSE(general);
        EXPECT_FALSE(fast.has_value());
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(c.message), std::string::npos)
            << read.error().ToString();
        EXPECT_EQ(read.error().message, general.error().message);
        EXPECT_EQ(read.error().offset, general.error().offset);
    }
}

}  // namespace
}  // namespace sawdust

// Malformed streams: each is refused with a message that says what is wrong and where.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/stream_builder.h"

namespace sawdust {
namespace {

using namespace fixtures;

// Starts a stream whose root, object 1, is a SaveState with these members, and stops just before
// the first member value. A size() taken right after it is therefore the offset of that value, or
// of the next record when there are no members.
StreamBuilder Root(const std::vector<MemberSpec>& members) {
    StreamBuilder s;
    s.Header().Library(2).Class(1, "SaveState", members);
    return s;
}

// Builds the stream and says at which byte the reader should stop.
using Case = std::function<size_t(StreamBuilder&)>;

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The message need only be a part of the reader's full message.
struct Rejection {
    const char* name;
    Case build;
    const char* message;
};

// Most cases note s.size() just before writing the bad bytes. Fixed offsets come from the record
// sizes: the header takes 17 bytes (type plus four Int32), and the default library record takes 30
// (type, id, one length byte, 24 characters).
const Rejection kRejections[] = {
    {"Empty", [](StreamBuilder&) { return size_t{0}; }, "truncated: header"},
    {"NotAStream",
     [](StreamBuilder& s) {
         s.U8(5).I32(1);
         return size_t{0};
     },
     "not a serialization stream"},
    {"WrongVersion",
     [](StreamBuilder& s) {
         // A header written by hand with major version 2. The version starts at byte 9, after the
         // type byte, the root id and the header id.
         s.U8(0).I32(1).I32(-1).I32(2).I32(0);
         return size_t{9};
     },
     "unsupported stream version 2.0"},
    {"UnknownRecordType",
     [](StreamBuilder& s) {
         s = Root({});
         const size_t at = s.size();
         s.U8(19);
         return at;
     },
     "unknown record type 19"},
    {"ValueRecordAtTopLevel",
     [](StreamBuilder& s) {
         s = Root({});
         const size_t at = s.size();
         // A reference is a valid record, but only as a value inside another one. The target
         // exists, so its position is the sole reason to refuse it.
         s.Ref(1).End();
         return at;
     },
     "record type 9 cannot stand at the top level"},
    {"RootIsAnotherClass",
     [](StreamBuilder& s) {
         s.Header().Library(2).Class(1, "Player", {}).End();
         // The root's own record is blamed, which starts right after the header and the library.
         return size_t{17 + 30};
     },
     "root object is not a SaveState but class Player"},
    {"RootIsAString",
     [](StreamBuilder& s) {
         s.Header().String(1, "SaveState").End();
         return size_t{17};
     },
     "root object is not a SaveState but a string"},
    {"RootMissing",
     [](StreamBuilder& s) {
         s.Header(5).End();
         // Byte 1 is the root id in the header, the field that names an object the stream does not
         // have.
         return size_t{1};
     },
     "root object 5 is missing"},
    {"ArrayLongerThanInput",
     [](StreamBuilder& s) {
         s = Root({IntArrayMember("talents")});
         // 2147483647 elements of 4 bytes each make 8589934588 bytes. The stream stops where the
         // elements would begin, and that is the offset reported.
         s.Ref(2).Record(RecordType::ArraySinglePrimitive).I32(2).I32(INT32_MAX).U8(8);
         return s.size();
     },
     "array of 2147483647 elements needs at least 8589934588 bytes"},
    {"NegativeArrayLength",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType")});
         s.Ref(2);
         // Skips the array record's type byte and its 4-byte id, so the offset is that of the
         // length field.
         const size_t at = s.size() + 5;
         s.StringArray(2, -1).End();
         return at;
     },
     "array length is negative (-1)"},
    {"MemberCountBeyondInput",
     [](StreamBuilder& s) {
         s.Header().Library(2).Record(RecordType::ClassWithMembers).I32(1).Text("SaveState");
         const size_t at = s.size();
         // The end record is the 1 byte left after the count, far too little for a million member
         // names.
         s.I32(1'000'000).End();
         return at;
     },
     "member count 1000000 exceeds what the remaining 1 bytes can hold"},
    {"StringLongerThanInput",
     [](StreamBuilder& s) {
         s.Header();
         // The length is stored 7 bits per byte, low bits first: 127 + (127 << 7) + (1 << 14) =
         // 32767. The offset lies after this prefix, where the characters should start.
         s.Record(RecordType::BinaryObjectString).I32(1).U8(0xFF).U8(0xFF).U8(0x01);
         return s.size();
     },
     "truncated: string value needs 32767 bytes, 0 left"},
    {"StringLengthOfSixBytes",
     [](StreamBuilder& s) {
         s.Header().Record(RecordType::BinaryObjectString).I32(1);
         const size_t at = s.size();
         // The high bit of each byte says that another follows, so the length has still not ended
         // after five bytes. The offset is the start of the prefix.
         for (int i = 0; i < 6; ++i) s.U8(0x80);
         return at;
     },
     "string length longer than 5 bytes or above 2^31 - 1"},
    {"NullRunPastTheEnd",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType")});
         s.Ref(2).StringArray(2, 3).Null();
         const size_t at = s.size();
         // One of the three entries is already filled, so a run of 3 would reach entry 4. The
         // offset is the run's record, not its count.
         s.Nulls256(3).End();
         return at;
     },
     "run of 3 nulls runs past the array's end (element 1 of 3)"},
    {"EmptyNullRun",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType")});
         s.Ref(2).StringArray(2, 3);
         const size_t at = s.size();
         // The one-byte form cannot hold a negative count, so this needs the form with an Int32
         // count.
         s.Nulls(-4).End();
         return at;
     },
     "null run of -4"},
    {"NullRunInAClassMember",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType")});
         const size_t at = s.size();
         // A member takes a single value, so a run is refused here even though the same record is
         // valid among array elements.
         s.Nulls256(2).End();
         return at;
     },
     "null run in a class member"},
    {"MissingReference",
     [](StreamBuilder& s) {
         s = Root({IntArrayMember("talents")});
         // The offset is that of the reference, although an object with id 99 could still have
         // followed until the end record.
         const size_t at = s.size();
         s.Ref(99).End();
         return at;
     },
     "reference to missing object 99"},
    {"ArrayMemberPointsAtAString",
     [](StreamBuilder& s) {
         s = Root({IntArrayMember("talents")});
         const size_t at = s.size();
         // The string is valid in itself, so the offset is the member's reference to it and not
         // the string's own record.
         s.Ref(2).String(2, "x").End();
         return at;
     },
     "member talents: expected an array of Int32, object 2 is a string"},
    {"FloatMemberPointsAtIntArray",
     [](StreamBuilder& s) {
         s = Root({{"objectTimers", BinaryType::PrimitiveArray, PrimitiveType::Int32}});
         s.Ref(2);
         // Here the target is an array, but of the wrong element type, and the offset is the
         // array's record instead of the member's reference.
         const size_t at = s.size();
         s.IntArray(2, {1}).End();
         return at;
     },
     "member objectTimers: expected an array of Single, found Int32"},
    {"StringEntryPointsAtAnArray",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType"), IntArrayMember("talents")});
         s.Ref(2).Ref(3).StringArray(2, 1);
         // Taken before the entry's reference, so the offset is the bad entry and not the array
         // that holds it or the one it points at.
         const size_t at = s.size();
         s.Ref(3).IntArray(3, {}).End();
         return at;
     },
     "member questType: entry 0 is not a string"},
    {"DuplicateObjectId",
     [](StreamBuilder& s) {
         s = Root({IntArrayMember("talents")});
         s.Ref(2).IntArray(2, {});
         const size_t at = s.size();
         s.IntArray(2, {}).End();
         return at;
     },
     "duplicate object id 2"},
    {"ObjectIdZero",
     [](StreamBuilder& s) {
         s.Header();
         s.String(0, "x").End();
         return size_t{17};
     },
     "object id 0"},
    {"Cycle",
     [](StreamBuilder& s) {
         s = Root({{"parent", BinaryType::Object}});
         const size_t at = s.size();
         // The root's member refers back to the root itself, the shortest possible cycle.
         s.Ref(1).End();
         return at;
     },
     "reference cycle through object 1"},
    {"InvalidUtf8",
     [](StreamBuilder& s) {
         s.Header().Record(RecordType::BinaryObjectString).I32(1).U8(2).U8(0xC3).U8(0x28);
         // Byte 23 is the first character byte: 17 for the header, 1 for the type, 4 for the id
         // and 1 for the length. 0xC3 opens a two-byte sequence that 0x28 cannot continue.
         return size_t{23};
     },
     "string value: invalid UTF-8"},
    {"OverlongUtf8",
     [](StreamBuilder& s) {
         // 0xC0 0xAF would spell '/' in two bytes where one is enough. The 'a' before it is valid,
         // which moves the offset from 23 to 24.
         s.Header().Record(RecordType::BinaryObjectString).I32(1).U8(3).U8('a').U8(0xC0).U8(0xAF);
         return size_t{24};
     },
     "invalid UTF-8"},
    {"SurrogateInUtf8",
     [](StreamBuilder& s) {
         // These three bytes would encode U+D800, a surrogate, which UTF-8 does not allow.
         s.Header().Record(RecordType::BinaryObjectString).I32(1).U8(3).U8(0xED).U8(0xA0).U8(0x80);
         return size_t{23};
     },
     "invalid UTF-8"},
    {"BinaryTypeOutOfRange",
     [](StreamBuilder& s) {
         s.Header()
             .Library(2)
             .Record(RecordType::ClassWithMembersAndTypes)
             .I32(1)
             .Text("SaveState")
             .I32(1)
             .Text("x");
         const size_t at = s.size();
         s.U8(8);
         return at;
     },
     "invalid binary type 8"},
    {"PrimitiveTypeOutOfRange",
     [](StreamBuilder& s) {
         s = Root({{"level", BinaryType::Object}});
         s.Record(RecordType::MemberPrimitiveTyped);
         // The offset is the type byte inside the record, one past the record's start.
         const size_t at = s.size();
         s.U8(4);
         return at;
     },
     "primitive value type: invalid primitive type 4"},
    {"BinaryArrayTypeOutOfRange",
     [](StreamBuilder& s) {
         s.Header().Record(RecordType::BinaryArray).I32(2).U8(6);
         return size_t{22};
     },
     "invalid binary array type 6"},
    {"BooleanByteTwo",
     [](StreamBuilder& s) {
         s = Root({{"hasOpenedShop", BinaryType::Primitive, PrimitiveType::Boolean}});
         const size_t at = s.size();
         s.U8(2).End();
         return at;
     },
     "member hasOpenedShop: boolean byte 2"},
    {"DateTimePastTheLastTick",
     [](StreamBuilder& s) {
         s = Root({{"lastSaveTime", BinaryType::Primitive, PrimitiveType::DateTime}});
         const size_t at = s.size();
         // One tick past the maximum, so the case sits exactly on the boundary.
         s.Put(uint64_t{DateTime::kMaxTicks + 1}).End();
         return at;
     },
     "member lastSaveTime: date-time past 9999-12-31"},
    {"MemberOfTheWrongType",
     [](StreamBuilder& s) {
         s = Root({{"level", BinaryType::Primitive, PrimitiveType::Int64}});
         // The type is declared in the class record, but the offset is where the member's value
         // starts.
         const size_t at = s.size();
         s.Put(int64_t{1}).End();
         return at;
     },
     "member level: expected Int32, found Int64"},
    {"MemberTwice",
     [](StreamBuilder& s) {
         s = Root({Int32Member("coins"), Int32Member("coins")});
         // Skips the first coins value, so the offset is that of the second.
         const size_t at = s.size() + 4;
         s.I32(1).I32(2).End();
         return at;
     },
     "member coins appears twice"},
    {"UnknownLibrary",
     [](StreamBuilder& s) {
         s.Header().Record(RecordType::ClassWithMembers).I32(1).Text("SaveState").I32(0);
         const size_t at = s.size();
         // The class has no members, so its library id comes right after the zero count. No
         // library record precedes it.
         s.I32(4).End();
         return at;
     },
     "class names unknown library 4"},
    {"DuplicateLibrary",
     [](StreamBuilder& s) {
         s.Header().Library(2).Library(2).End();
         return size_t{17 + 30};
     },
     "duplicate library id 2"},
    {"UnknownClassMetadata",
     [](StreamBuilder& s) {
         s.Header().Record(RecordType::ClassWithId).I32(1).I32(8).End();
         return size_t{22};
     },
     "class metadata 8 not defined earlier"},
    {"HugeNullArrayBoundToAMember",
     [](StreamBuilder& s) {
         s = Root({StringArrayMember("questType")});
         s.Ref(2);
         const size_t at = s.size();
         // The run of nulls takes 5 bytes however many entries it stands for, so comparing the
         // length with the bytes left cannot catch this array. The limit on entries does.
         s.StringArray(2, INT32_MAX).Nulls(INT32_MAX).End();
         return at;
     },
     "member questType: array of 2147483647 entries exceeds the limit of 65536"},
    {"TwoDimensionalArrayBoundToAMember",
     [](StreamBuilder& s) {
         s = Root({IntArrayMember("talents")});
         s.Ref(2);
         const size_t at = s.size();
         // A rectangular array of rank 2, sized 1 by 1, with Int32 elements. Its single value
         // would pass for a plain array of one, so the shape itself has to be checked.
         s.Record(RecordType::BinaryArray)
             .I32(2)
             .U8(2)
             .I32(2)
             .I32(1)
             .I32(1)
             .U8(0)
             .U8(8)
             .I32(5)
             .End();
         return at;
     },
     "member talents: expected a one-dimensional zero-based array"},
    {"NoMessageEnd",
     [](StreamBuilder& s) {
         s = Root({});
         // Without the end record the reader looks for another record type and finds the input
         // used up.
         return s.size();
     },
     "truncated: record type"},
};

class SaveReaderRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(SaveReaderRejects, SaysWhatAndWhere) {
    StreamBuilder stream;
    const size_t offset = GetParam().build(stream);
    const auto result = DeserializeSaveState(stream.bytes());
    // ASSERT ends the test here, because the lines below read the error, which exists only after a
    // failure.
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().message, ::testing::HasSubstr(GetParam().message));
    EXPECT_EQ(result.error().offset, offset) << result.error().ToString();
}

INSTANTIATE_TEST_SUITE_P(Streams, SaveReaderRejects, ::testing::ValuesIn(kRejections),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SaveReader, RejectsInlineRecordsNestedTooDeep) {
    StreamBuilder s = Root({{"extra", BinaryType::ObjectArray}});
    // Each array has one element, which is the next array, so 100 levels open and none is closed.
    // The stream then just stops, so the depth must be refused before the missing bytes are
    // noticed.
    for (int i = 0; i < 100; ++i) s.Record(RecordType::ArraySingleObject).I32(10 + i).I32(1);
    const auto result = DeserializeSaveState(s.bytes());
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().message, ::testing::HasSubstr("nest deeper than 64"));
}

// Cut anywhere before its end, a real save fails cleanly, at or before the cut.
TEST(SaveReader, RejectsEveryTruncationOfARealSave) {
    const auto bytes = SerializeSaveState(fixtures::EdgeRecord());
    // The full length is left out, since the whole save is valid.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const auto result = DeserializeSaveState(std::span(bytes).first(length));
        ASSERT_FALSE(result) << "length " << length;
        // A cut can show up as missing bytes or earlier, when a count or an array length is
        // compared with the bytes left, so three wordings are accepted.
        EXPECT_THAT(result.error().message,
                    ::testing::ContainsRegex("truncated|exceeds|needs at least"));
        EXPECT_LE(*result.error().offset, length);
    }
}

}  // namespace
}  // namespace sawdust

/*
 * Checks the JSON form of a save in both directions. Records go to text and back and must match
 * bit for bit, apart from NaN payloads. Since a round trip cannot show what the text looks like,
 * another test pins the printed form of selected members. The rest feed hand-written JSON to the
 * parser, to check that omitted members keep their defaults and that bad input yields an error
 * naming the member at fault.
 */
#include "app/save_tool/save_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "persistence/sample_records.h"

namespace sawdust {
namespace {

using ::testing::HasSubstr;

TEST(SaveJson, RoundTripsEveryRecordBitForBitExceptNaNPayloads) {
    SaveState edges = fixtures::EdgeRecord();
    // JSON has one NaN; the edge record's payload NaN comes back as the quiet NaN.
    (*edges.objectTimers)[1] = std::numeric_limits<float>::quiet_NaN();
    for (const SaveState& record : {SaveState{}, fixtures::GameRecord(), edges}) {
        const auto back = SaveStateFromJson(SaveStateToJson(record));
        ASSERT_TRUE(back) << back.error().ToString();
        EXPECT_TRUE(BitIdentical(back.value(), record));
    }
}

TEST(SaveJson, PrintsOneKeyPerMemberInShortestForms) {
    SaveState s;
    s.exp = 0.1f;
    s.maxExp = -0.0f;
    s.expMultiplier = 1e10f;
    s.storehouseExp = std::numeric_limits<float>::infinity();
    s.boostTimer = std::numeric_limits<float>::quiet_NaN();
    // Printed as one packed 64-bit number with the kind above the ticks: Utc adds 2^62, so 5 ticks
    // become 4611686018427387904 + 5 = 4611686018427387909.
    s.lastSaveTime = DateTime{5, DateTimeKind::Utc};
    s.questType = std::vector<std::optional<std::string>>{"é\n", std::nullopt};
    s.questObjective = std::vector<double>{0.1, 250.0};
    const std::string json = SaveStateToJson(s);
    // The braces and line breaks in the first and last patterns also pin which members open and
    // close the object, so adding a member at either end changes them.
    EXPECT_THAT(json,
                HasSubstr("{\n  \"lastSaveTime\": 4611686018427387909,\n  \"saveCount\": 0,\n"));
    EXPECT_THAT(json, HasSubstr("\"exp\": 0.1,\n  \"maxExp\": -0.0,\n  \"expMultiplier\": 1e+10,"));
    // JSON has no number for infinity or NaN, so these are written as strings.
    EXPECT_THAT(json, HasSubstr("\"storehouseExp\": \"Infinity\","));
    EXPECT_THAT(json, HasSubstr("\"boostTimer\": \"NaN\","));
    EXPECT_THAT(json, HasSubstr("\"objectIsActive\": null,"));
    EXPECT_THAT(json, HasSubstr("\"questType\": [\"é\\n\", null],"));
    EXPECT_THAT(json, HasSubstr("\"questObjective\": [0.1, 250.0],"));
    EXPECT_THAT(json, HasSubstr("\"woodworkingAchievement\": 0\n}\n"));
}

// Parsing through a double first would round this float's shortest form one bit off.
TEST(SaveJson, ReadsFloatsFromTheirTextWithoutDoubleRounding) {
    const uint32_t bits = 0x15AE43FD;
    float value;
    // Copying the bits sets the exact float without relying on the compiler's own conversion of a
    // decimal literal.
    std::memcpy(&value, &bits, sizeof value);
    SaveState s;
    s.exp = value;
    // The same value as an array element, so that both scalars and array entries are checked.
    s.totalExp = std::vector<float>{value};
    const auto back = SaveStateFromJson(SaveStateToJson(s));
    ASSERT_TRUE(back);
    EXPECT_TRUE(BitIdentical(back.value(), s));
}

TEST(SaveJson, MissingMembersKeepDefaults) {
    // An explicit null gives an absent array, which equals the default, so questType needs no line
    // in expected.
    const auto state = SaveStateFromJson(R"({"level": 3, "talents": [1, 2], "questType": null})");
    ASSERT_TRUE(state);
    SaveState expected;
    expected.level = 3;
    expected.talents = std::vector<int32_t>{1, 2};
    EXPECT_TRUE(BitIdentical(state.value(), expected));
}

TEST(SaveJson, ErrorsNameTheKey) {
    // Each pair is an input and a part of its error message. Several inputs sit just past a limit:
    // 2147483648 is one above the 32-bit maximum, and 3155378976000000000 is one tick after the
    // last valid date-time. The scrap value is one below the 64-bit minimum and is reported as not
    // being an integer rather than as out of range. 1e39 fits a double but exceeds the float
    // maximum of about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"levl": 1})", "levl: unknown member"},
        {R"({"level": 2147483648})", "level: out of range"},
        {R"({"level": 1.5})", "level: expected an integer"},
        {R"({"scrap": -9223372036854775809})", "scrap: expected an integer"},
        {R"({"exp": "fast"})", "exp: \"fast\" is not a number"},
        {R"({"exp": 1e39})", "exp: 1e39 is out of range for a float"},
        {R"({"hasOpenedShop": 1})", "hasOpenedShop: expected true or false"},
        {R"({"talents": 3})", "talents: expected an array or null"},
        {R"({"talents": [1, null]})", "talents: expected an integer"},
        {R"({"questType": [1]})", "questType: expected a string"},
        {R"({"lastSaveTime": 3155378976000000000})", "lastSaveTime: date-time past 9999-12-31"},
        {R"({"lastSaveTime": -1})", "lastSaveTime: out of range"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"level": )", "not valid JSON"},
    };
    for (const auto& [json, message] : cases) {
        const auto state = SaveStateFromJson(json);
        // Stops the test at the first input that parses, because error() is read next; the
        // streamed JSON shows which case it was.
        ASSERT_FALSE(state) << json;
        EXPECT_THAT(state.error().message, HasSubstr(message)) << json;
    }
}

}  // namespace
}  // namespace sawdust

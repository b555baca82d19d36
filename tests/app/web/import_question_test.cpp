// The page's question before an import replaces progress: both saves' levels and dates, or why
// the file is refused.
#include "app/web/import_question.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/temp_folder.h"

namespace sawdust::web {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Keeps the player's saves and the picked file in separate folders under one temporary root, so a
// question can compare the two. The transfer is bound to the player's folder and to Woodworking; a
// test that needs another campaign builds its own.
class ImportQuestionTest : public ::testing::Test {
  protected:
    fixtures::TempFolder temp;
    DataFolder player{temp.path() / "player"};
    DataFolder picked{temp.path() / "picked"};
    desktop::SaveTransfer transfer{player, "Woodworking"};

    // Fields not set here keep the defaults of SaveState, so a record differs only in its two
    // levels and its date.
    static std::vector<uint8_t> Record(int32_t level, int32_t best, DateTime savedAt) {
        SaveState state;
        state.level = level;
        state.maxLevel = best;
        state.lastSaveTime = savedAt;
        return SerializeSaveState(state);
    }
    // Writes the bytes as the picked file and parses the answer. The file's name matches no
    // campaign, so the one the transfer was built with applies.
    json Ask(const std::vector<uint8_t>& file) {
        EXPECT_TRUE(picked.WriteFile("picked.ss", file).ok());
        return json::parse(
            ImportQuestion(transfer, (temp.path() / "picked" / "picked.ss").string()));
    }
};

TEST_F(ImportQuestionTest, NamesTheLevelsAndSaveDatesOfBothSaves) {
    const DateTime here = *DateTime::FromCivil(2026, 12, 31, 21, 40, 5);
    const DateTime there = *DateTime::FromCivil(2026, 6, 1, 8, 0, 0);
    ASSERT_TRUE(player.WriteFile(SaveFile::FileName("Woodworking"), Record(3, 12, here)).ok());
    const json answer = Ask(Record(40, 57, there));
    // Dates are answered in milliseconds since 1970 in UTC: 2026-12-31 21:40:05 is 1798753205
    // seconds, times 1000. Level and best level are different numbers so that a swap would show.
    EXPECT_EQ(answer["current"],
              (json{{"level", 3}, {"bestLevel", 12}, {"savedAt", 1798753205000}}));
    EXPECT_EQ(answer["imported"],
              (json{{"level", 40}, {"bestLevel", 57}, {"savedAt", 1780300800000}}));
}

// A first visit has nothing to lose; a record that was never saved has no date, and levels a
// damaged record holds below 0 show as the game will load them.
TEST_F(ImportQuestionTest, NothingHereAndNoDateAreNullAndLevelsAreNeverNegative) {
    // The player's folder is still empty, hence the null for the current save. The levels -4 and
    // -1 both come back as 0, and the minimum date as null.
    const json answer = Ask(Record(-4, -1, DateTime::MinValue()));
    EXPECT_TRUE(answer["current"].is_null());
    EXPECT_EQ(answer["imported"], (json{{"level", 0}, {"bestLevel", 0}, {"savedAt", nullptr}}));
}

TEST_F(ImportQuestionTest, RefusesWhatIsNotASaveWithTheReadersReason) {
    // These five bytes can be read but not decoded, so the refusal is "notSave" with the position
    // where decoding failed.
    json answer = Ask({'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(answer["refused"], "notSave");
    EXPECT_THAT(answer["detail"].get<std::string>(), HasSubstr("at byte 0"));
    EXPECT_FALSE(answer.contains("imported"));

    // A file that is not there gives a different refusal, and the detail names the file.
    answer = json::parse(ImportQuestion(transfer, (temp.path() / "missing.ss").string()));
    EXPECT_EQ(answer["refused"], "unreadable");
    EXPECT_THAT(answer["detail"].get<std::string>(), HasSubstr("missing.ss"));
}

// A record does not say its campaign; the name it was exported under does.
TEST(CampaignOfFile, TheFileNameChoosesTheCampaignAndAnyOtherNameIsTheOneShown) {
    // The match ignores case, a leading folder and a copy mark such as " (2)", but the campaign
    // must begin the name: "my-Blacksmithing.ss" falls back to the campaign shown.
    const struct {
        const char* name;
        const char* shown;
        const char* campaign;
    } cases[] = {{"Blacksmithing.ss", "Woodworking", "Blacksmithing"},
                 {"blacksmithing (2).ss", "Woodworking", "Blacksmithing"},
                 {"/tmp/Woodworking.ss", "Blacksmithing", "Woodworking"},
                 {"save.ss", "Blacksmithing", "Blacksmithing"},
                 {"my-Blacksmithing.ss", "Woodworking", "Woodworking"},
                 {"", "Woodworking", "Woodworking"}};
    for (const auto& c : cases) EXPECT_EQ(CampaignOfFile(c.name, c.shown), c.campaign) << c.name;
}

TEST_F(ImportQuestionTest, TheQuestionComparesWithTheSaveOfTheFilesCampaign) {
    // Both campaigns have a save with a different level, so comparing with the wrong one would
    // give 30 instead of 4.
    ASSERT_TRUE(player.WriteFile(SaveFile::FileName("Woodworking"), Record(30, 60, {})).ok());
    ASSERT_TRUE(player.WriteFile(SaveFile::FileName("Blacksmithing"), Record(4, 4, {})).ok());
    const desktop::SaveTransfer forge{player, "Blacksmithing"};
    // The name "picked.ss" says nothing of a campaign, so the answer follows the transfer's
    // Blacksmithing.
    ASSERT_TRUE(picked.WriteFile("picked.ss", Record(9, 9, {})).ok());
    const json answer =
        json::parse(ImportQuestion(forge, (temp.path() / "picked" / "picked.ss").string()));
    EXPECT_EQ(answer["campaign"], "Blacksmithing");
    EXPECT_EQ(answer["current"]["level"], 4);
}

}  // namespace
}  // namespace sawdust::web

// The balance page and its picture, from two small reports.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/sim/balance_doc.h"

namespace sawdust::sim {
namespace {

// One simulated run of two days in the form the writers read. The numbers are picked for the
// checks below: unlocks at 0, 25 and 4000 s, a prestige at 90000 s after which the level curve
// falls to 0 while the best level stays at 12, and no milestone for level 10.
nlohmann::json Report(const char* campaign, const char* style) {
    return {{"campaign", campaign},
            {"style", style},
            {"seed", 11},
            {"turn", 5},
            {"seconds", 2 * 86400},
            {"level", 3},
            {"bestLevel", 12},
            {"unlocked", 3},
            {"objects", 34},
            {"prestiges", 1},
            {"returns", 24},
            {"emptyReturns", 5},
            {"milestones",
             {{{"seconds", 0}, {"event", "unlock"}, {"detail", "Oak Log (1/34)"}, {"level", 0}},
              {{"seconds", 25}, {"event", "first unlock"}, {"detail", "Pine Log"}, {"level", 0}},
              {{"seconds", 25}, {"event", "unlock"}, {"detail", "Pine Log (2/34)"}, {"level", 0}},
              {{"seconds", 4000}, {"event", "unlock"}, {"detail", "Birch (3/34)"}, {"level", 4}},
              {{"seconds", 600}, {"event", "level"}, {"detail", "5"}, {"level", 5}},
              {{"seconds", 90000}, {"event", "first prestige"}, {"detail", ""}, {"level", 0}}}},
            {"stalls",
             {{{"kind", "price"},
               {"detail", "worker of Pine Log rank 3 costs 125 Pine Log, whose stash holds 50"},
               {"from", 60},
               {"to", 7260},
               {"seconds", 7200},
               {"times", 2},
               {"lasts", false}},
              {{"kind", "idle"},
               {"detail", "nothing affordable for ten minutes of play"},
               {"from", 100},
               {"to", 800},
               {"seconds", 700},
               {"times", 1},
               {"lasts", false}}}},
            {"levelCurve", {{0, 0}, {600, 5}, {3600, 12}, {90000, 0}, {100000, 3}}},
            {"bestLevelCurve", {{600, 5}, {3600, 12}}}};
}

TEST(BalanceDoc, TheMeasuredTableHasAColumnPerRunAndSaysWhatWasNotReached) {
    std::ostringstream md;
    // Two runs that differ only in campaign and style, so their columns carry equal times.
    WriteBalanceDoc({Report("Woodworking", "active"), Report("Blacksmithing", "idle")}, md);
    const std::string page = md.str();
    EXPECT_NE(page.find("| milestone | Woodworking active | Blacksmithing idle |"),
              std::string::npos);
    EXPECT_NE(page.find("| first unlock | 25 s | 25 s |"), std::string::npos);
    EXPECT_NE(page.find("| level 5 | 10 min | 10 min |"), std::string::npos);
    // The missing milestone is reported with the length of the run, 2 * 86400 s or 2.0 days.
    EXPECT_NE(page.find("| level 10 | not in 2.0 d |"), std::string::npos);
    // The longest gap lies between the unlocks at 25 and 4000 s: 3975 s, or 66 whole minutes.
    // Other events in the list do not shorten it.
    EXPECT_NE(page.find("3/34, longest gap 66 min"), std::string::npos);
    // 90000 / 3600 = 25.0, so times past a day can still read in hours.
    EXPECT_NE(page.find("| first prestige | 25.0 h |"), std::string::npos);
    EXPECT_NE(page.find("(Woodworking only)"), std::string::npos);
    EXPECT_NE(page.find("returns paying nothing: 5 of 24"), std::string::npos);
    // The stall lasts 7200 s, written as 2.0 h, and starts at second 60.
    EXPECT_NE(page.find("whose stash holds 50: 2.0 h from 60 s"), std::string::npos);
}

TEST(BalanceDoc, ThePictureDrawsEveryRunsLevelAndBestLevelAsSteps) {
    std::ostringstream svg;
    WriteLevelCurves({Report("Woodworking", "active"), Report("Woodworking", "idle")}, svg);
    const std::string picture = svg.str();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the picture opens with the svg tag.
    EXPECT_EQ(picture.rfind("<svg", 0), 0u);
    EXPECT_NE(picture.find("</svg>"), std::string::npos);
    size_t lines = 0;
    // Each search resumes one character past the last hit, so no line is counted twice.
    for (size_t at = picture.find("<polyline"); at != std::string::npos;
         at = picture.find("<polyline", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 4u);  // the level and, dashed, the best level of each run
    EXPECT_NE(picture.find("stroke-dasharray"), std::string::npos);
    EXPECT_NE(picture.find(">Woodworking idle</text>"), std::string::npos);
    // The runs span 172800 s, so the axis has a mark at one day.
    EXPECT_NE(picture.find(">1 d</text>"), std::string::npos);
    EXPECT_EQ(picture.find(">7 d</text>"), std::string::npos);  // beyond the runs' two days
}

}  // namespace
}  // namespace sawdust::sim

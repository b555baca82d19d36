/*
 * Checks the summary a player gets on returning: first the figures a catch-up writes into the
 * report, then the sentence made from such figures. The first test takes the whole path, from a
 * worker-run object through CheckTimers to the report held by the scene's context. The second
 * fills its reports by hand, so the wording is tested without a scene. In both, Begin comes before
 * anything is added.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/away_report.h"
#include "scene_fixture.h"

namespace sawdust::testing {
namespace {

// The time a stash stood full is the absence less the cycles that filled it. In the second row the
// room is 50, which 25 cycles of 2 fill in 1500 s, leaving 2100 of the 3600 s.
TEST(AwayReport, TheCatchUpTellsWhatEachStashMadeAndSinceWhenItWasFull) {
    struct Case {
        const char* name;
        float away, stash, capacity;
        float made;
        int full;
        float fullFor;
    };
    // A Log of 60 s cycles making 2 each, with a worker.
    const Case cases[] = {
        {"room to spare", 3600, 10, 200, 120, 0, 0},
        {"filled after 25 cycles", 3600, 150, 200, 50, 1, 3600 - 25 * 60},
        {"long absence", 100000, 100, 200, 100, 1, 100000 - 50 * 60},
        {"full before leaving", 3600, 200, 200, 0, 1, 3600},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        ObjectData& data = f.Object("Log");
        data.maxTimer = 60;
        data.basePower = 2;
        data.defaultMaxStash = c.capacity;
        f.Build();
        CraftedObject& log = f["Log"];
        log.ActivateOnLoad();
        log.workersHired = 1;
        log.createdObject = c.stash;
        // The context and the report are both given the same absence before CheckTimers runs,
        // because the catch-up adds to a report that has already begun.
        f.scene->context.timeSinceLastOpenedGame = c.away;
        AwayReport& report = f.scene->context.awayReport;
        report.Begin(c.away);
        log.CheckTimers(true);
        EXPECT_EQ(report.working, 1) << c.name;
        EXPECT_FLOAT_EQ(report.made, c.made) << c.name;
        EXPECT_EQ(report.full, c.full) << c.name;
        EXPECT_FLOAT_EQ(report.fullForLongest, c.fullFor) << c.name;
    }
}

TEST(AwayReport, TheLineSaysWhatWasMadeWhatStoodFullAndWhatHelps) {
    // Each pair is what one object made and the seconds its stash stood full, with -1 for a stash
    // that never filled.
    const auto report = [](float away, std::initializer_list<std::pair<float, float>> objects) {
        AwayReport r;
        r.Begin(away);
        for (const auto& [made, fullFor] : objects) r.Add(made, fullFor);
        return r;
    };
    struct Case {
        const char* name;
        AwayReport report;
        bool storehouseOpen;
        std::string text;
    };
    const Case cases[] = {
        {"five minutes", report(300, {{40, 200}}), false, ""},
        {"no workers", report(7200, {}), false,
         "Nothing was made in the 2 h you were away: hire workers and they craft on their own."},
        {"every stash full", report(7500, {{50, 6720}, {120, 6900}}), false,
         "In the 2 h 5 m you were away your workers made 170 items. Your stashes were full for "
         "1 h 52 m. Spend the stock on workers and upgrades; from level 5 the storehouse makes "
         "every stash larger."},
        {"one of two full", report(2 * 86400 + 3 * 3600, {{150'000, 86400}, {40, -1}}), true,
         "In the 2 d 3 h you were away your workers made 150K items. One stash was full for 1 d. "
         "Spend the stock on workers and upgrades, or give it to the storehouse: it makes every "
         "stash larger."},
        {"nothing full", report(1200, {{20, -1}}), true,
         "In the 20 m you were away your workers made 20 items. More workers make more."},
    };
    // The 5 is the level the text names while the storehouse is closed. With both stashes full it
    // quotes the shorter time, 6720 s or 1 h 52 m, while the amounts are summed: 50 + 120 = 170.
    for (const Case& c : cases) {
        EXPECT_EQ(c.report.Text(c.storehouseOpen, 5), c.text) << c.name;
    }
}

}  // namespace
}  // namespace sawdust::testing

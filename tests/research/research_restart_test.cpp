/*
 * Checks that a research left running at quit is settled on return by how far the clock moved
 * meanwhile. QuitAndReturn builds the scene twice over one folder: the first save manager is gone
 * before the clock advances, and the second loads what was left there. The tests then look at the
 * rank, the countdown, the pending notification and the saved state.
 */
#include <gtest/gtest.h>

#include "persistence/manager/save_manager.h"
#include "platform/data_folder.h"
#include "platform/temp_folder.h"
#include "research/research_fixture.h"

namespace sawdust::testing {
namespace {

// Starts a Log research (300 s), quits, and comes back `away` seconds later on the same folder.
struct QuitAndReturn {
    explicit QuitAndReturn(double away) {
        {
            SaveManager manager(view, DataFolder(root.path()));
            f.Build(&manager);
            f["Log"].createdObject = 50;
            f.research("Log").UpgradeResearch();
            f.Run(10);
            f.scene->OnApplicationQuit();
            // -1 stands for no pending notification 1, so the check for 290 fails instead of
            // throwing.
            scheduledAtQuit = f.pending().count(1) ? f.pending().at(1).delaySeconds : -1;
            f.scene.reset();
        }
        f.platform.clock.Advance(away);
        returned = std::make_unique<SaveManager>(view, DataFolder(root.path()));
        f.Build(returned.get());
    }
    // The scene goes before the manager it is bound to.
    ~QuitAndReturn() { f.scene.reset(); }

    fixtures::TempFolder root;
    ResearchScene f;
    const Platform view = f.platform.View();  // the save managers keep its address
    std::unique_ptr<SaveManager> returned;
    double scheduledAtQuit = 0;
};

TEST(ResearchRestart, AfterItsDurationAwayTheRankIsRaisedAndTheNotificationGone) {
    // 10 of the 300 s were played, so 290 remained and 291 s away is just enough.
    QuitAndReturn q(291);
    EXPECT_NEAR(q.scheduledAtQuit, 290, 0.01);
    EXPECT_EQ(q.f.research("Log").researchRank, 1);
    EXPECT_EQ(q.f["Log"].researchRank, 1);
    EXPECT_FALSE(q.f.manager().isActive);
    EXPECT_EQ(q.f.pending().count(1), 0u);
    q.returned->Save();
    EXPECT_EQ((*q.returned->state.researchUpgrades)[0], 1);
    EXPECT_EQ(q.returned->state.researchTimer, 0);
}

TEST(ResearchRestart, BackEarlierItRunsOnWithTheTimeAwayTakenOff) {
    // 290 s remained at quit; 90 s away leaves 200.
    QuitAndReturn q(90);
    EXPECT_EQ(q.f.research("Log").researchRank, 0);
    EXPECT_TRUE(q.f.manager().isActive);
    EXPECT_EQ(q.f.manager().RunningRow(), &q.f.research("Log"));
    EXPECT_NEAR(q.f.manager().researchTimer, 200, 0.01);
    EXPECT_EQ(q.f.pending().count(1), 0u);
    q.f.Run(200);
    EXPECT_EQ(q.f.research("Log").researchRank, 1);
}

}  // namespace
}  // namespace sawdust::testing

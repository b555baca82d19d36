/*
 * Checks the talents window together with the reset, conversion and prestige questions that open
 * from it. A test first brings the scene to a best level through ReachBestLevel, sets points or
 * coins, and then taps the level badge and the window's buttons. Results are read from both sides:
 * ranks, points and coins in the managers, and texts, active flags and positions in the nodes.
 * Rows have no path of their own here, so they are found by the talent's place in the manager's
 * two lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/navigator.h"
#include "ui/window_descriptors.h"
#include "workshop_fixture.h"

namespace sawdust {
namespace {

class TalentsWindow : public testing::WorkshopFixture {
  protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        scene->navigator.isWindowAnimationsEnabled = false;
    }
    // The level alone unlocks nothing: talents and buttons are worked out from it next, and
    // Refresh comes last so that the nodes show the finished state. It can be called again while
    // the window is open, as the filters test does.
    void ReachBestLevel(int level) {
        scene->exp.maxLevelAchieved = level;
        scene->talentManager.UnlockTalents();
        scene->upgradeManager.CheckButtonUnlock();
        screen->Refresh();
    }
    Talents& T(const std::string& id) { return *scene->FindTalent(id); }
    Widget& Window() { return Node("Overlays/TalentsWindow"); }
    // The talent's row: the list holds the ordinary talents' rows, then the diamond ones'.
    Widget& Row(const Talents& talent) {
        const TalentManager& m = scene->talentManager;
        size_t index = 0;
        // The index runs on from the first list into the second, so with n ordinary talents the
        // first diamond talent is child n. The match is by address: the reference must be to the
        // manager's own talent, as T returns it, and a copy would end in the throw below.
        for (auto* list : {&m.talents, &m.diamondTalents}) {
            for (const Talents* each : *list) {
                if (each == &talent) {
                    return *Node("Overlays/TalentsWindow/Content/List").Children()[index];
                }
                ++index;
            }
        }
        throw std::logic_error("no row for " + talent.oldName);
    }
    Widget& Part(const Talents& talent, const char* path) { return *Row(talent).Find(path); }
    // A window on screen rests at y 0. The comparison is exact, which works because animations are
    // off and no window is caught halfway.
    bool Showing(const std::string& path) { return Node(path).position->y == 0; }
};

TEST_F(TalentsWindow, OpensFromTheLevelBadgeFromBestLevelFive) {
    // One short of the requirement, so the refused tap and the accepted one differ by a single
    // level.
    ReachBestLevel(4);
    Click("Header/TalentsButton");
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Talents));
    EXPECT_FALSE(Showing("Overlays/TalentsWindow"));
    ReachBestLevel(5);
    Click("Header/TalentsButton");
    Frame(0.1f);
    EXPECT_TRUE(scene->navigator.OpenFlag(WindowId::Talents));
    EXPECT_TRUE(Showing("Overlays/TalentsWindow"));
    EXPECT_TRUE(scene->navigator.IsWorkshopCovered());
    // Unlocked rows and those within five levels show; the rest wait.
    Talents& allStash = T("WW_AllStash");  // level 5
    EXPECT_TRUE(Row(allStash).active);
    EXPECT_TRUE(Part(allStash, "Open").active);
    EXPECT_FALSE(Part(allStash, "Locked").active);
    for (Talents* talent : scene->talentManager.talents) {
        // At best level 5 the limit is 5 + 5 = 10: a talent that needs 10 is previewed, one that
        // needs 11 is hidden.
        EXPECT_EQ(Row(*talent).active, talent->requiredLevel <= 10) << talent->oldName;
    }
    scene->navigator.backKeyDown = true;
    Frame(0.1f);
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Talents));
    EXPECT_FALSE(Showing("Overlays/TalentsWindow"));
}

TEST_F(TalentsWindow, ARowBuysItsRankAndShowsTheMaximum) {
    ReachBestLevel(6);
    // Has to pay for all the ranks, since the loop further down ends only at maxRank.
    scene->talentManager.unusedTalents = 20;
    Click("Header/TalentsButton");
    Talents& allStash = T("WW_AllStash");
    Widget& buy = Part(allStash, "Open/Buy");
    ASSERT_TRUE(buy.active);
    EXPECT_EQ(Part(allStash, "Open/Cost").text, "1");
    EXPECT_EQ(Part(allStash, "Description").text, "Increases the Stash of all objects by 20%.");
    buy.onClick();
    EXPECT_EQ(allStash.currentRank, 1);
    // The first rank cost 1, leaving 19 of the 20 points, and the row moves on to the price of the
    // second, 2.
    EXPECT_EQ(Part(allStash, "Open/Cost").text, "2");
    EXPECT_EQ(Part(allStash, "Open/Bonus").text, "+3%");
    EXPECT_EQ(Node("Overlays/TalentsWindow/Content/Points").text, "19");
    EXPECT_EQ(Node("Overlays/TalentsWindow/Content/Bonus").text, "3%");
    EXPECT_TRUE(Node("Overlays/TalentsWindow/Content/Reset").active);
    while (allStash.currentRank < allStash.maxRank) buy.onClick();
    EXPECT_EQ(Part(allStash, "Open/Cost").text, "MAXIMUM");
    EXPECT_FALSE(buy.active);
    EXPECT_FLOAT_EQ(Part(allStash, "Open/Rank").fillAmount, 1);
}

TEST_F(TalentsWindow, FiltersWaitForLevelTwentyFiveAndHideTheirRows) {
    ReachBestLevel(24);
    Click("Header/TalentsButton");
    EXPECT_FALSE(Node("Overlays/TalentsWindow/Content/Filters").active);
    ReachBestLevel(25);
    // The window was left open: the refresh in ReachBestLevel is enough to bring up the filters,
    // without opening it again.
    EXPECT_TRUE(Node("Overlays/TalentsWindow/Content/Filters").active);
    // As in the test above, the points must last until the talent is at its maximum, or the loop
    // would not end.
    scene->talentManager.unusedTalents = 100;
    Talents& allStash = T("WW_AllStash");
    while (allStash.currentRank < allStash.maxRank) Part(allStash, "Open/Buy").onClick();

    Click("Overlays/TalentsWindow/Content/Filters/HideMaxed");
    EXPECT_FALSE(Row(allStash).active);
    // The two buttons take turns: once the maxed rows are hidden, HideMaxed gives way to
    // ShowMaxed.
    EXPECT_FALSE(Node("Overlays/TalentsWindow/Content/Filters/HideMaxed").active);
    Click("Overlays/TalentsWindow/Content/Filters/ShowMaxed");
    EXPECT_TRUE(Row(allStash).active);
    Click("Overlays/TalentsWindow/Content/Filters/HideDiamond");
    for (Talents* talent : scene->talentManager.diamondTalents) {
        // Only the previews of the next levels stay.
        EXPECT_EQ(Row(*talent).active, talent->CheckIfUnlockedSoon()) << talent->oldName;
    }
    // Hiding takes effect on the tap, but the rows that are left get their new positions in a
    // frame.
    Frame(0.1f);
    // The rows that stay are stacked from the top of the list.
    float y = 0;
    for (Talents* talent : scene->talentManager.talents) {
        if (!Row(*talent).active) continue;
        EXPECT_FLOAT_EQ(Row(*talent).position->y, y);
        // The distance from one row to the next. Hidden rows are skipped before this line and so
        // take up no room: the third visible row is expected at 2 * 158 = 316.
        y += 158;
    }
}

TEST_F(TalentsWindow, TheResetAndConversionQuestionsAskBeforeTheyTakeAnything) {
    ReachBestLevel(8);
    scene->talentManager.unusedTalents = 4;
    // The figures below start here: 20 coins less the reset's 8 leaves 12, and the 4 points, down
    // to 1 after two ranks, return to 4 with the 3 refunded.
    scene->currencies.AdjustCoins(20);
    Click("Header/TalentsButton");
    Part(T("WW_AllStash"), "Open/Buy").onClick();
    Part(T("WW_AllStash"), "Open/Buy").onClick();  // 1 + 2 points
    Click("Overlays/TalentsWindow/Content/Reset");
    EXPECT_TRUE(scene->navigator.OpenFlag(WindowId::TalentReset));
    EXPECT_EQ(Node("Overlays/TalentResetWindow/Content/Question").text,
              "You will refund 3 Talent Points at the cost of 8 Coins.");
    Click("Overlays/TalentResetWindow/Content/Yes");
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::TalentReset));
    // Answering closes the question but leaves the window under it open, so the test can go on to
    // Convert.
    EXPECT_TRUE(scene->navigator.OpenFlag(WindowId::Talents));
    EXPECT_EQ(scene->currencies.coins, 12);
    EXPECT_EQ(scene->talentManager.unusedTalents, 4);

    Click("Overlays/TalentsWindow/Content/Convert");
    EXPECT_TRUE(scene->navigator.OpenFlag(WindowId::Conversion));
    Click("Overlays/TalentResetWindow/Content/No");  // not showing: no effect on it
    Click("Overlays/ConversionWindow/Content/Yes");
    Click("Overlays/ConversionWindow/Content/Yes");
    Click("Overlays/ConversionWindow/Content/Yes");
    // Yes converts without closing the question. The three taps together turn 3 points into 3
    // coins, 12 to 15 and 4 to 1, yet the question now asks 3 points for a single coin, so the
    // rate is not fixed and the text is rewritten as it changes.
    EXPECT_EQ(scene->currencies.coins, 15);
    EXPECT_EQ(scene->talentManager.unusedTalents, 1);
    EXPECT_EQ(Node("Overlays/ConversionWindow/Content/Question").text,
              "Convert 3 Talent Points into 1 Coin?");
    EXPECT_EQ(Node("Overlays/ConversionWindow/Content/Coins").text, "15");
    scene->navigator.backKeyDown = true;  // the conversion question first
    Frame(0.1f);
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Conversion));
    EXPECT_TRUE(scene->navigator.OpenFlag(WindowId::Talents));
}

TEST_F(TalentsWindow, ThePrestigeButtonShowsWithPointsToClaimAndOffersThem) {
    ReachBestLevel(12);
    Click("Header/TalentsButton");
    EXPECT_FALSE(Node("Overlays/TalentsWindow/Content/Prestige").active);
    // This tap closes the window. The claimable points are set while it is closed, and opening it
    // again is what brings up the prestige button.
    Click("Header/TalentsButton");
    scene->talentManager.unclaimedTalents = 9;
    scene->talentManager.unclaimedDiamonds = 1;
    Click("Header/TalentsButton");
    ASSERT_TRUE(Node("Overlays/TalentsWindow/Content/Prestige").active);
    // The label counts the talent points alone; the diamond shows up in the offer's text below.
    EXPECT_EQ(Node("Overlays/TalentsWindow/Content/Prestige/Label").text, "<sprite=0>9");
    Click("Overlays/TalentsWindow/Content/Prestige");
    EXPECT_TRUE(Showing("Overlays/PrestigeWindow"));
    EXPECT_EQ(Node("Overlays/PrestigeWindow/Content/Offer").text,
              "You will need to reset your Level, Storehouse, Goals, Workers, Training and Tools "
              "to claim 9 <sprite=1> and 1 <sprite=4>.");
    Click("Overlays/PrestigeWindow/Content/No");
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Prestige));
    // No changed nothing that matters to the offer, so the same button can ask again.
    Click("Overlays/TalentsWindow/Content/Prestige");
    Click("Overlays/PrestigeWindow/Content/Yes");
    // Yes only requests the reload: the scene is still the old one here, and the 9 points are
    // already among its unused talents.
    EXPECT_TRUE(scene->context.reloadRequested);
    EXPECT_EQ(scene->talentManager.unusedTalents, 9);
}

}  // namespace
}  // namespace sawdust

/*
 * Runs talents through their life without a device: buying ranks with points or diamonds,
 * refunding, filtering rows, describing, saving and loading. Apart from the description test,
 * which needs no scene, the tests build a campaign, set balances or the best level by hand and
 * then call the talents or their manager. A purchase touches several shared values at once: the
 * rank, the unspent balance, the points counted as spent and the experience multiplier, so the
 * checks read them together. Talents and manager come from the built scene, so the build has to
 * come before they are used, and stored values must be in place before the build that reads them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/data_folder.h"
#include "platform/temp_folder.h"
#include "services/gpgs_ids.h"
#include "talents/talent_scene.h"
#include "ui/talents_window.h"

namespace sawdust::testing {
namespace {

// The next rank costs the talent's step times the rank it leads to. With a step of 2 three ranks
// cost 2, 4 and 6, so 30 points fall to 18 and 12 count as spent.
TEST(Talents, EachRankCostsOneMoreStepAndARefundReturnsThemAll) {
    TalentScene s;
    s.BuildAtLevel(10);
    s.Manager().unusedTalents = 30;
    Talents& two = s.T("Two");
    std::vector<int> prices;
    for (int i = 0; i < 3; ++i) {
        prices.push_back(two.CheckCost());
        two.UpgradeTalent();
    }
    EXPECT_EQ(prices, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(s.Manager().unusedTalents, 18);
    EXPECT_EQ(s.Manager().totalTalents, 12);
    EXPECT_EQ(two.CountTalentPoints(), 12);
    // The refund is the sum of the ranks held, 12, and not the last price of 6. Unspent and spent
    // points together stay at 30 throughout.
    two.DeleteTalent();
    EXPECT_EQ(two.currentRank, 0);
    EXPECT_EQ(s.Manager().unusedTalents, 30);
    EXPECT_EQ(s.Manager().totalTalents, 0);
}

TEST(Talents, APurchaseThatCannotBePaidOrIsLockedOrMaxedDoesNothing) {
    TalentScene s;
    // One level below the 30 that "Late" asks for, so the lock is tested at its edge.
    s.BuildAtLevel(29);
    s.Manager().unusedTalents = 1;
    s.T("Two").UpgradeTalent();  // costs 2
    EXPECT_EQ(s.T("Two").currentRank, 0);
    // Locked below its level: the buy button follows the balance, the frame stays inactive.
    Talents& late = s.T("Late");
    // The single point would pay for the first rank of "Late", which costs 1, so only the lock can
    // be what refuses the purchase below.
    late.CheckActivation();
    EXPECT_TRUE(late.isLocked);
    EXPECT_FALSE(late.isActive);
    late.UpgradeTalent();
    EXPECT_EQ(late.currentRank, 0);
    EXPECT_EQ(s.Manager().unusedTalents, 1);

    s.Manager().unusedTalents = 100;
    Talents& stash = s.T("Stash");
    // Seven tries for five ranks. The five cost 1 + 2 + 3 + 4 + 5 = 15, and the last two must take
    // nothing although 85 points are left.
    for (int i = 0; i < 7; ++i) stash.UpgradeTalent();
    EXPECT_EQ(stash.currentRank, 5);
    EXPECT_EQ(s.Manager().unusedTalents, 100 - 15);
    EXPECT_TRUE(stash.isMaxed);
}

TEST(Talents, ADiamondRankIsPaidInDiamonds) {
    TalentScene s;
    s.BuildAtLevel(10);
    // 45 diamonds pay for ranks at 10 and 20 and leave 15, which is short of the 30 the third rank
    // costs.
    s.scene->currencies.diamonds = 45;
    Talents& gem = s.T("Gem");
    gem.UpgradeDiamondTalent();
    EXPECT_EQ(gem.CheckCost(), 20);
    gem.UpgradeDiamondTalent();
    EXPECT_EQ(gem.currentRank, 2);
    EXPECT_EQ(gem.CheckCost(), 30);
    EXPECT_EQ(s.scene->currencies.diamonds, 15);
    gem.UpgradeDiamondTalent();  // 30 > 15
    EXPECT_EQ(gem.currentRank, 2);
    // Diamond talents are not bought with points, nor points talents with diamonds.
    s.Manager().unusedTalents = 100;
    gem.UpgradeTalent();
    // The 15 diamonds left would cover the first price of "Stash", and the 100 points would cover
    // the 30 of "Gem". It is therefore the kind of talent that refuses both calls, not the
    // balance.
    s.T("Stash").UpgradeDiamondTalent();
    EXPECT_EQ(gem.currentRank, 2);
    EXPECT_EQ(s.T("Stash").currentRank, 0);
}

TEST(Talents, RanksRaiseTheExperienceBonusAndTheStatsAndPricesThatReadThem) {
    TalentScene s;
    s.BuildAtLevel(10);
    s.Manager().unusedTalents = 100;
    s.scene->currencies.diamonds = 100;
    // Read before any rank is bought, as the base for the bonus: five ranks of 20 % add 100 %,
    // which doubles it.
    const float stash = s["Log"].maxStash;
    for (int i = 0; i < 5; ++i) s.T("Stash").UpgradeTalent();
    s.T("Gem").UpgradeDiamondTalent();
    s.T("Gem").UpgradeDiamondTalent();
    // An ordinary rank is worth 3 and a diamond rank 5, so five and two of them give 15 + 10 = 25.
    // The scene's multiplier must hold the same sum without a separate refresh.
    EXPECT_FLOAT_EQ(s.Manager().GetTotalBonusExp(), 5 * 3 + 2 * 5);
    EXPECT_FLOAT_EQ(s.scene->exp.expMultiplier, 25);
    EXPECT_FLOAT_EQ(s["Log"].maxStash, stash * 2);  // +20 % a rank

    // The worker's cost talent lowers the price at once, not at the next load.
    const float price = s["Log"].workerUpgrades->activateQuantity;
    s.scene->currencies.diamonds = 100;
    s.T("WorkerCost").UpgradeDiamondTalent();
    EXPECT_FLOAT_EQ(s["Log"].workerUpgrades->activateQuantity, price * 0.8f);
}

TEST(Talents, ARowShowsFiveLevelsAheadAndUnlocksAtItsLevel) {
    TalentScene s;
    // "Late" needs level 30 and its row appears from 25 on, so 24 and 25 are the two sides of that
    // edge.
    s.BuildAtLevel(24);
    Talents& late = s.T("Late");
    EXPECT_FALSE(s.Manager().IsRowShown(late));
    s.SetBestLevel(25);
    EXPECT_TRUE(s.Manager().IsRowShown(late));
    EXPECT_TRUE(late.isLocked);
    s.Manager().HideNormalTalents();
    EXPECT_TRUE(s.Manager().IsRowShown(late)) << "the kind filter leaves previews alone";
    // Setting the best level also runs the unlock pass, which is what clears the lock. The filter
    // for ordinary talents is still on from above, so the row vanishes once it stops being a
    // preview.
    s.SetBestLevel(30);
    EXPECT_FALSE(late.isLocked);
    EXPECT_TRUE(late.isActive);
    EXPECT_FALSE(s.Manager().IsRowShown(late)) << "unlocked, it follows the filter";
}

TEST(Talents, DescriptionsByUnitAndLayout) {
    struct Case {
        bool percent, factor, advanced, withNumber;
        int rank;
        const char* text;
    };
    // The number is the power times the rank, 2.5 x 2 = 5, but rank 0 shows the value of the first
    // rank, 2.5, instead of zero. A percentage followed by the plain second text is rounded to a
    // whole number. When the second text carries a number, that number comes without the percent
    // sign, and the factor case leaves the second text out.
    const Case cases[] = {
        {true, false, false, false, 0, "D 2.5%."},      {true, false, false, false, 2, "D 5%."},
        {true, false, true, false, 1, "D 2% A."},  // rounded, halves to even
        {true, false, true, false, 3, "D 8% A."},  // 7.5
        {true, false, false, true, 2, "D 5% A 5."},     {false, true, true, false, 2, "D 5x A."},
        {false, true, false, true, 2, "D 5x."},         {false, false, true, false, 0, "D 2.5 A."},
        {false, false, false, true, 1, "D 2.5 A 2.5."}, {false, false, false, false, 4, "D 10."},
    };
    for (const Case& c : cases) {
        // No scene or manager is attached, so the text has to come from the talent's own fields.
        Talents t;
        t.defaultDesc = "D";
        t.advancedDesc = "A";
        t.powerPerRank = 2.5f;
        t.maxRank = 5;
        t.hasPercent = c.percent;
        t.hasFactor = c.factor;
        t.hasAdvancedDesc = c.advanced;
        t.hasAdvancedDescWithNumber = c.withNumber;
        t.currentRank = c.rank;
        EXPECT_EQ(t.DescriptionText(), c.text) << c.text;
    }
}

TEST(TalentManager, TheResetCostsBestLevelPlusFivePerResetAndRefundsOrdinaryPoints) {
    TalentScene s;
    s.BuildAtLevel(60);
    TalentManager& m = s.Manager();
    m.resetAmount = 2;
    m.unusedTalents = 20;
    s.scene->currencies.diamonds = 10;
    for (int i = 0; i < 3; ++i) s.T("Two").UpgradeTalent();
    s.T("Gem").UpgradeDiamondTalent();
    // Best level 60 plus 5 for each of the 2 earlier resets makes 70. The three ranks of "Two"
    // have taken 12 of the 20 points by now.
    EXPECT_EQ(m.GetTalentResetCost(), 70);

    // One coin short: neither the ranks nor the coins may change.
    s.scene->currencies.coins = 69;
    m.ResetTalentPoints();
    EXPECT_EQ(s.T("Two").currentRank, 3);
    EXPECT_EQ(s.scene->currencies.coins, 69);

    // The exact price is enough. The 12 points return to the 8 left over, giving 20, and the third
    // reset raises the next price to 60 + 15 = 75.
    s.scene->currencies.coins = 70;
    m.ResetTalentPoints();
    EXPECT_EQ(s.scene->currencies.coins, 0);
    EXPECT_EQ(s.T("Two").currentRank, 0);
    EXPECT_EQ(s.T("Gem").currentRank, 1);  // diamond talents stay
    EXPECT_EQ(m.unusedTalents, 20);
    EXPECT_EQ(m.totalTalents, 0);
    EXPECT_EQ(m.GetTalentResetCost(), 75);
    EXPECT_FLOAT_EQ(s.scene->exp.expMultiplier, 5);  // only the diamond rank counts now

    // Nothing spent: the reset takes no coins.
    s.scene->currencies.coins = 100;
    m.ResetTalentPoints();
    EXPECT_EQ(s.scene->currencies.coins, 100);
    // A reset that did nothing is not counted either, or the next price would rise for no return.
    EXPECT_EQ(m.resetAmount, 3);
}

TEST(TalentManager, ConversionsTakeOneMorePointEachTime) {
    TalentScene s;
    s.BuildAtLevel(10);
    TalentManager& m = s.Manager();
    // The cost starts at 0 and rises by one with each conversion that goes through. The first is
    // free, the second takes 1, and the refused third changes neither the cost nor the coins. Two
    // conversions at one coin each leave 2 coins.
    m.unusedTalents = 2;
    std::vector<int> taken;
    for (int i = 0; i < 3; ++i) {
        const int before = m.unusedTalents;
        m.ConvertTalentPoints();
        taken.push_back(before - m.unusedTalents);
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 0}));  // the third needs 2 of the 1 left
    EXPECT_EQ(s.scene->currencies.coins, 2);
    EXPECT_EQ(m.conversionCost, 2);
    EXPECT_EQ(ConversionQuestion(m.Display()), "Convert 2 Talent Points into 1 Coin?");
}

TEST(TalentManager, ClaimingAddsThePointsAndDiamondsAndCountsTheDiamonds) {
    TalentScene s;
    s.BuildAtLevel(10);
    TalentManager& m = s.Manager();
    m.unusedTalents = 1;
    m.unclaimedTalents = 14;
    m.unclaimedDiamonds = 3;
    m.PrestigeTalentPoints();
    EXPECT_EQ(m.unusedTalents, 15);
    EXPECT_EQ(m.unclaimedTalents, 0);
    EXPECT_EQ(m.unclaimedDiamonds, 0);
    EXPECT_EQ(s.scene->currencies.diamonds, 3);
    // The achievement advances by the number of diamonds claimed, 3, and not by one for the claim.
    EXPECT_EQ(s.Steps(GPGSIds::achievement_gleaming_rewards), 3);
}

TEST(TalentManager, FiltersHideMaxedOrdinaryAndDiamondRows) {
    TalentScene s;
    s.BuildAtLevel(10);
    TalentManager& m = s.Manager();
    m.unusedTalents = 100;
    for (int i = 0; i < 5; ++i) s.T("Stash").UpgradeTalent();
    // Joins the ids of the visible rows, ordinary talents first and diamond ones after, each
    // followed by a space. The order is fixed, so whole strings can be compared, and the space is
    // why a single row reads as "Two ".
    const auto shown = [&] {
        std::string ids;
        for (auto* list : {&m.talents, &m.diamondTalents}) {
            for (Talents* t : *list) {
                if (m.IsRowShown(*t)) ids += t->oldName + " ";
            }
        }
        return ids;
    };
    const std::string all = shown();
    // At best level 10 a talent for level 30 is still too far off for a preview.
    EXPECT_EQ(all.find("Late"), std::string::npos);
    m.HideMaxedTalents();
    EXPECT_EQ(shown().find("Stash"), std::string::npos);
    m.HideDiamondTalents();
    // "Stash" is maxed and the diamond rows are off, which leaves the one unlocked ordinary talent
    // with ranks to buy.
    EXPECT_EQ(shown(), "Two ");
    m.ShowMaxedTalents();
    m.HideNormalTalents();
    // Maxed rows are allowed again, yet "Stash" stays hidden because its kind is filtered out. A
    // row has to pass both filters.
    EXPECT_EQ(shown(), "");
    m.ShowNormalTalents();
    m.ShowDiamondTalents();
    EXPECT_EQ(shown(), all);
    EXPECT_FLOAT_EQ(m.contentHeight, TalentManager::kRowHeight * 7);
}

// A scene saving to a folder of its own, at best level 10 with one rank of "Two" bought.
struct SavedTalentScene {
    // The order of these members matters. The view is taken from the scene's platform, and the
    // saver from the view and the folder, so each needs the ones above it. Destruction runs the
    // other way, so the saver goes before the folder it writes to.
    TalentScene s;
    fixtures::TempFolder root;
    const Platform view = s.platform.View();
    SaveManager saver{view, DataFolder(root.path())};

    SavedTalentScene() {
        s.Build(&saver);
        s.SetBestLevel(10);
        s.Manager().unusedTalents = 10;
        // The first rank costs 2, which leaves 8 points unspent and 2 spent.
        s.T("Two").UpgradeTalent();
    }
};

TEST(TalentManager, PointsAndRanksGoThroughTheRecordAndBadValuesAreClamped) {
    SavedTalentScene saved;
    TalentScene& s = saved.s;
    SaveManager& saver = saved.saver;
    s.Manager().unclaimedTalents = 4;
    s.Manager().conversionCost = 3;
    saver.Save();
    SaveState& record = saver.state;
    EXPECT_EQ(record.totalTalents, 2);
    EXPECT_EQ(record.unusedTalents, 8);
    EXPECT_EQ(record.unclaimedTalents, 4);
    EXPECT_EQ(record.conversionCost, 3);
    ASSERT_TRUE(record.talents);
    EXPECT_EQ(record.talents->size(), s.Manager().talents.size());
    // Ranks are stored by position and not by id. Index 1 is "Two", with the one rank bought.
    EXPECT_EQ((*record.talents)[1], 1);

    // A record from elsewhere: a rank beyond the cap and a negative counter.
    (*record.talents)[1] = 99;
    (*record.diamondTalents)[static_cast<size_t>(s.T("Gem").positionValue)] = 2;
    record.unusedTalents = -5;
    // The edited record must reach the file, because the rebuild below loads from there. The
    // write's result is false when it succeeds.
    ASSERT_FALSE(saver.File()->Write("Woodworking", record));
    s.Build(&saver);
    EXPECT_EQ(s.T("Two").currentRank, 5);
    EXPECT_EQ(s.T("Gem").currentRank, 2);
    EXPECT_EQ(s.Manager().unusedTalents, 0);
    // The bonus follows the clamped ranks: 15 for five ranks of "Two" and 10 for two of "Gem". The
    // stored 99 would have given 307.
    EXPECT_FLOAT_EQ(s.scene->exp.expMultiplier, 5 * 3 + 2 * 5);
}

// A record can hold any count: the reset's price stays a price (never negative, so never a
// payment to the player) and the points spent are what the ranks hold.
TEST(TalentManager, AHostileRecordNeitherPaysForAResetNorUnbalancesThePoints) {
    // A negative, an empty and a far too large count of spent points. All three must give way to
    // 2, the price of the one rank held.
    for (const int32_t stored : {-3, 0, 1000}) {
        SavedTalentScene saved;
        TalentScene& s = saved.s;
        SaveManager& saver = saved.saver;
        saver.Save();
        SaveState record = saver.state;
        record.totalTalents = stored;
        // Best level 10 plus 5 times this is 2,500,000,010, more than 32 bits with a sign can
        // hold. Wrapped around it would be negative, so the price stops at the largest value
        // instead.
        record.resetAmount = 500'000'000;
        ASSERT_FALSE(saver.File()->Write("Woodworking", record));
        s.Build(&saver);
        TalentManager& m = s.Manager();
        EXPECT_EQ(m.totalTalents, 2) << stored;
        EXPECT_EQ(m.GetTalentResetCost(), std::numeric_limits<int32_t>::max()) << stored;
        s.scene->currencies.coins = 1000;
        m.ResetTalentPoints();
        EXPECT_EQ(s.scene->currencies.coins, 1000) << stored;
        EXPECT_EQ(s.T("Two").currentRank, 1) << stored;
    }
}

TEST(TalentManager, TheOlderPreferenceKeysAreReadAndTheSharedConversionKeyMoves) {
    TalentScene s;
    PreferenceStore& prefs = s.platform.preferences;
    prefs.SetInt("WoodworkingUnusedTalents", 6);
    prefs.SetInt("WoodworkingTalentResetAmount", 2);
    // With both keys present the shared one wins, 4 over 9. It is deleted once read, so it cannot
    // override the campaign's own key on a later start.
    prefs.SetInt("ConversionCost", 4);
    prefs.SetInt("WoodworkingConversionCost", 9);
    // A rank in the preferences is stored under the bare talent id.
    prefs.SetInt("Two", 3);
    s.Build();  // no save file: the preference path
    EXPECT_EQ(s.Manager().unusedTalents, 6);
    EXPECT_EQ(s.Manager().resetAmount, 2);
    EXPECT_EQ(s.Manager().conversionCost, 4);
    EXPECT_FALSE(prefs.HasKey("ConversionCost"));
    EXPECT_EQ(s.T("Two").currentRank, 3);
}

}  // namespace
}  // namespace sawdust::testing

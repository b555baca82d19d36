/*
 * Covers the two balances, coins shared by both campaigns and diamonds kept per campaign, from a
 * change through labels, achievements and saving to the next load. Coins live in two places, the
 * save record and a shared preference key, and several tests check which of them wins and when
 * each is written. A scene is built first and its balances are then changed through the Currencies
 * methods. Campaign changes are played out by building a second scene on the preferences the first
 * one left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "persistence/manager/save_manager.h"
#include "platform/temp_folder.h"
#include "progression/progression_scene.h"
#include "services/gpgs_ids.h"

namespace sawdust::testing {
namespace {

TEST(Currencies, OnlyIncomeCountsTowardTheAchievements) {
    struct Case {
        int coins;
        int diamonds;
        int64_t wealthy;
        int64_t gleaming;
    };
    // Income of 30 adds 30 steps, while spending 30 lowers the balance to 70 and adds none;
    // setting the starting 100 is not counted either.
    for (const Case c : {Case{30, 5, 30, 5}, Case{-30, -5, 0, 0}, Case{0, 0, 0, 0}}) {
        ProgressionScene f;
        f.Build();
        Currencies& currencies = f.scene->currencies;
        currencies.SetCoinAmount(100);
        currencies.SetDiamonds(100);
        currencies.AdjustCoins(c.coins);
        currencies.AdjustDiamonds(c.diamonds);
        EXPECT_EQ(currencies.coins, 100 + c.coins);
        EXPECT_EQ(currencies.diamonds, 100 + c.diamonds);
        EXPECT_EQ(f.Steps(GPGSIds::achievement_wealthy_craftsman), c.wealthy) << c.coins;
        EXPECT_EQ(f.Steps(GPGSIds::achievement_gleaming_rewards), c.gleaming) << c.diamonds;
    }
}

TEST(Currencies, ABalanceStopsAtItsTypesEndsInsteadOfWrappingAround) {
    ProgressionScene f;
    f.Build();
    Currencies& currencies = f.scene->currencies;
    currencies.SetCoinAmount(1 << 30);  // the most a record can hold
    currencies.SetDiamonds(1 << 30);
    // 2^30 plus the largest int is 3,221,225,470, beyond the limit of 2,147,483,647, so the sum
    // has to stop there; wrapped around, it would be negative.
    currencies.AdjustCoins(std::numeric_limits<int32_t>::max());
    currencies.AdjustDiamonds(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(currencies.coins, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(currencies.diamonds, std::numeric_limits<int32_t>::max());
}

TEST(Currencies, CoinsFollowThePlayerToTheOtherCampaignAndDiamondsStay) {
    ProgressionScene wood;
    // Diamonds are read from a key that carries the campaign's name, so this has to be set before
    // the scene is built.
    wood.platform.preferences.SetInt("WoodworkingUnusedDiamonds", 7);
    const Platform view = wood.platform.View();
    SaveManager manager(view);
    wood.Build(&manager);
    wood.scene->currencies.AdjustCoins(40);
    EXPECT_EQ(wood.scene->currencies.diamonds, 7);
    // The shared balance is written with the save that holds what the coins paid for.
    EXPECT_EQ(wood.platform.preferences.GetInt("Coins"), 0);
    manager.Save();
    EXPECT_EQ(wood.platform.preferences.GetInt("Coins"), 40);

    ProgressionScene metal;
    metal.data.scene = "Blacksmithing";
    // The second scene has its own preferences, and copying this one key imitates the shared
    // storage; the diamonds stay behind and read 0.
    metal.platform.preferences.SetInt("Coins", wood.platform.preferences.GetInt("Coins"));
    metal.Build();
    EXPECT_EQ(metal.scene->currencies.coins, 40);
    EXPECT_EQ(metal.scene->currencies.diamonds, 0);
}

TEST(Currencies, ALevelGainedWhileTheCampaignLoadsKeepsTheSharedCoins) {
    // The load levels up a stored surplus before the balances are loaded; the save of that
    // level-up must not put the new scene's blank balances under the shared key or in the record.
    fixtures::TempFolder folder;
    ProgressionScene wood;
    CampaignData metal = wood.data;
    metal.scene = "Blacksmithing";
    const Platform view = wood.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    {
        CampaignScene scene(wood.data, view, &manager);
        scene.Start();
        scene.currencies.AdjustCoins(2);
        scene.currencies.AdjustDiamonds(3);
        // Writing the field directly levels nothing up, so the record is saved with one point more
        // than the threshold and the level-up is left to a later load.
        scene.exp.currentExp = scene.exp.maxExp + 1;
        manager.SaveAll();
    }
    {
        CampaignScene scene(metal, view, &manager);
        scene.Start();
        // The other campaign finds the 2 coins under the shared key, and its own save must leave
        // them there.
        EXPECT_EQ(scene.currencies.coins, 2);
        manager.SaveAll();
    }
    // Back in the first campaign, the load meets the stored surplus and levels up. The checks
    // below show that neither coins nor diamonds were overwritten with zero on the way.
    CampaignScene scene(wood.data, view, &manager);
    scene.Start();
    EXPECT_EQ(scene.exp.playerLevel, 1) << "the surplus was levelled up by the load";
    EXPECT_EQ(scene.currencies.coins, 2);
    EXPECT_EQ(wood.platform.preferences.GetInt("Coins"), 2);
    EXPECT_EQ(scene.currencies.diamonds, 3);
}

TEST(Currencies, TheSharedKeyWinsOverTheRecordUnlessItIsMissing) {
    struct Case {
        int record;
        std::optional<int> key;
        int coins;
    };
    // With 300 in the record and 500 under the key, 500 is loaded; without a key the 300 of the
    // record counts. Afterwards record and key hold the same number again.
    for (const Case c : {Case{300, 500, 500}, Case{300, 300, 300}, Case{300, std::nullopt, 300}}) {
        ProgressionScene f;
        f.Build();
        SaveState& record = f.scene->context.saveManager->state;
        record.coins = c.record;
        record.diamonds = 9;
        f.platform.preferences.DeleteKey("Coins");
        if (c.key) f.platform.preferences.SetInt("Coins", *c.key);
        // Loaded a second time by hand, since the build has already loaded once, before the record
        // and the key were changed.
        f.scene->currencies.LoadData();
        EXPECT_EQ(f.scene->currencies.coins, c.coins);
        EXPECT_EQ(record.coins, c.coins);
        EXPECT_EQ(f.platform.preferences.GetInt("Coins"), c.coins);
        EXPECT_EQ(f.scene->currencies.diamonds, 9);
    }
}

TEST(Currencies, LabelsShowNoNegativeBalanceAndFreezeDuringAPrestige) {
    ProgressionScene f;
    f.Build();
    Currencies& currencies = f.scene->currencies;
    currencies.AdjustCoins(-5);
    currencies.AdjustDiamonds(-3);
    EXPECT_EQ(currencies.Display().coinsText, "0");
    EXPECT_EQ(currencies.Display().diamondsText, "0");
    // The coin balance itself is held at zero, not just its label; a hidden debt of 5 would turn
    // the later 12 into 7.
    EXPECT_EQ(currencies.coins, 0);

    f.scene->context.prestigeOverride = true;
    // The 12 coins are added to the balance at once, but the label keeps its old text until the
    // override ends and the labels are refreshed.
    currencies.AdjustCoins(12);
    EXPECT_EQ(currencies.Display().coinsText, "0");
    f.scene->context.prestigeOverride = false;
    currencies.UpdateCurrencies();
    EXPECT_EQ(currencies.Display().coinsText, "12");
}

TEST(Currencies, DeveloperModeWritesNoCoinsKey) {
    ProgressionScene f;
    f.Build();
    // Removed after the build, so a key found at the end could come only from the adjustment.
    f.platform.preferences.DeleteKey("Coins");
    f.scene->context.devOverride = true;
    f.scene->currencies.AdjustCoins(10);
    EXPECT_FALSE(f.platform.preferences.HasKey("Coins"));
}

}  // namespace
}  // namespace sawdust::testing

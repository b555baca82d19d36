/*
 * Covers what coins buy: ranks and their prices, the timed boost, the quest completer and the
 * diamond mine, along with refusals, refunds of older stored ranks and repair of stored boosts.
 * ShopScene only fills the configuration, and each test calls Build once its data and preferences
 * are ready. Building again with the same save manager acts as a restart, and moving the platform
 * clock in between makes time pass while the game is closed. Pointers and references into the old
 * scene end at each rebuild.
 */
#include <gtest/gtest.h>

#include "core/scene_fixture.h"
#include "persistence/manager/save_manager.h"
#include "platform/diagnostics.h"
#include "platform/temp_folder.h"
#include "ui/tagged_text.h"

namespace sawdust {
namespace {

using testing::SceneFixture;

struct ShopScene : SceneFixture {
    ShopScene() {
        auto item = [](const char* type, int unlockCost, int cost = 0, int power = 0) {
            CoinPurchaseConfig c;
            c.upgradeType = type;
            c.section = "equipment";
            c.unlockCost = unlockCost;
            c.cost = cost;
            c.upgradePower = power;
            return c;
        };
        data.shop = {item("Stash", 20),       item("Trinket", 30),        item("Charm", 40),
                     item("Equipment", 100),  item("Quest", 150),         item("Mine", 200),
                     item("Boost", 0, 10, 2), item("Overtime", 0, 15, 30)};
    }
    // Looks the item up in the current scene on every call, so it stays usable after a rebuild.
    // The type must be in the shop list, as the result is dereferenced unchecked.
    CoinPurchases& Item(const char* type) { return *scene->FindShopItem(type); }
    int32_t& coins() { return scene->currencies.coins; }
};

TEST(CoinShop, RanksArePricedByLevelAndDescribeTheirStrength) {
    ShopScene f;
    f.Build();
    CoinPurchases& stash = f.Item("Stash");
    f.coins() = 100000;
    stash.BuyPremiumUpgrade();
    EXPECT_TRUE(stash.isUnlocked);
    EXPECT_EQ(f.coins(), 100000 - 20) << "the unlock";
    // Unlocking gives no rank, so this is the price of the first one. The prices in this test all
    // fit (5 + ranks owned) x (level + 1): 5 at none, 20 at fifteen, then 21 x 2 = 42 at sixteen,
    // where level 1 begins.
    EXPECT_EQ(stash.cost, 5);
    for (int i = 0; i < 15; ++i) stash.BuyPremiumUpgrade();
    EXPECT_EQ(stash.cost, 20) << "the sixteenth rank";
    stash.BuyPremiumUpgrade();
    EXPECT_EQ(stash.level, 1);
    EXPECT_EQ(stash.rank, 0);
    EXPECT_EQ(stash.cost, 42);
    EXPECT_EQ(ui::TaggedText(stash.Description()),
              "<#ffffff>Increases the Stash of all objects by </color>80<#ffffff> and increases "
              "contribution value by </color>40%<#ffffff>.");
    // SetRank takes the total number of ranks, not the rank within a level. 79 is level 4 with 15
    // ranks, one short of the cap of 80, and costs 84 x 5 = 420.
    stash.SetRank(79);
    EXPECT_EQ(stash.cost, 420);
    stash.BuyPremiumUpgrade();
    EXPECT_EQ(stash.CostText(), "MAXIMUM");
    // Plenty of coins remain, so the refusal that follows comes from the cap and not from the
    // balance.
    const int32_t atCap = f.coins();
    stash.BuyPremiumUpgrade();
    EXPECT_EQ(f.coins(), atCap) << "nothing is bought at the cap";
    EXPECT_EQ(stash.upgradeCounter, 80);

    CoinPurchases& charm = f.Item("Charm");
    charm.isUnlocked = true;
    charm.SetRank(1);
    EXPECT_EQ(ui::TaggedText(charm.Description()),
              "<#ffffff>Crafting an object grants </color>3.2%<#ffffff> Luck until its next Lucky "
              "craft. Max </color>1<#ffffff> stack.");
}

TEST(CoinShop, TooFewCoinsBuyNothing) {
    ShopScene f;
    f.Build();
    for (const char* type : {"Stash", "Quest", "Boost", "Overtime"}) {
        // Four coins are below each price tried here, the lowest being 10 for the boost. A refusal
        // must leave both the balance and the unlocked flag alone.
        f.coins() = 4;
        f.Item(type).BuyPremiumUpgrade();
        EXPECT_EQ(f.coins(), 4) << type;
        EXPECT_FALSE(f.Item(type).isUnlocked) << type;
    }
    EXPECT_FALSE(f.scene->boosts.isActive);
}

TEST(CoinShop, ABoostShortensCyclesAndCannotBeBoughtTwice) {
    ShopScene f;
    f.Build();
    f.coins() = 100;
    CraftedObject& log = f["Log"];
    const float before = log.craftTimer;
    f.Item("Boost").BuyPremiumUpgrade();
    EXPECT_TRUE(f.scene->boosts.isActive);
    EXPECT_EQ(f.scene->boosts.boostAmount, 2);
    // The factor of 2 halves the craft timer at the purchase itself, with no frame in between.
    EXPECT_FLOAT_EQ(log.craftTimer, before / 2);
    EXPECT_EQ(f.coins(), 90);
    EXPECT_FALSE(f.Item("Boost").CheckIfUpgradeAvailable());
    // The 90 coins left would pay for another boost, so it is the running one that blocks the
    // purchase.
    f.Item("Boost").BuyPremiumUpgrade();
    EXPECT_EQ(f.coins(), 90);
}

TEST(CoinShop, ACoinGainBringsTheShopMarkerBackOnceSomethingIsAffordable) {
    ShopScene f;
    f.Build();
    // True means that the player has already seen the marker. Gaining coins clears it only when
    // the new balance can buy something.
    f.scene->currencies.checkedShopNotification = true;
    f.scene->currencies.AdjustCoins(5);
    EXPECT_TRUE(f.scene->currencies.checkedShopNotification) << "nothing costs 5 or less";
    f.scene->currencies.AdjustCoins(10);
    EXPECT_FALSE(f.scene->currencies.checkedShopNotification) << "the boost costs 10";
}

// An older install kept the per-tier items' ranks under tier keys; a campaign without a save file
// reads them once, deletes them and refunds them as the record's retired ranks are refunded.
TEST(CoinShop, TheOlderStoresTierRanksAreReadOnceRangeCheckedAndRefunded) {
    fixtures::TempFolder folder;
    ShopScene f;
    auto retired = [](const char* type, const char* tier, const char* category) {
        CoinPurchaseConfig c;
        c.upgradeType = type;
        c.tierType = tier;
        c.categoryType = category;
        return c;
    };
    // Entries carry both a tier and a category because the older keys use either:
    // Tier1WoodworkingStash is formed from the tier, OakStash from the category.
    f.data.retiredShop = {retired("Stash", "Tier1", "Pine"), retired("Stash", "Tier2", "Oak"),
                          retired("Trinket", "Tier1", "Pine"), retired("Charm", "Tier1", "Pine"),
                          retired("Equipment", "Tier1", "Pine")};
    MemoryPreferenceStore& prefs = f.platform.preferences;
    prefs.SetInt("Tier1WoodworkingStash", 2);        // 5 x 3 + 5 x 2 = 25 coins
    prefs.SetInt("OakStash", 1);                     // the still older key: 5 + 5 = 10 coins
    prefs.SetInt("Tier1WoodworkingTrinket", -4);     // damaged: nothing
    prefs.SetInt("Tier1WoodworkingEquipment", 900);  // beyond the 20 ranks ever sold
    const Platform view = f.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    // The folder is still empty, so loading falls back to the preferences, which the assertion
    // below confirms.
    f.Build(&manager);
    ASSERT_EQ(manager.LastSource(), SaveManager::Source::Preferences);

    // Equipment rank 20: 5 x 20 x 21 / 2 + 20 x 20 = 1450 coins.
    EXPECT_EQ(f.coins(), 25 + 10 + 1450);
    // Tier2WoodworkingStash and Tier1WoodworkingCharm were never written. For them this checks
    // that loading leaves no new key behind.
    for (const char* key :
         {"Tier1WoodworkingStash", "Tier2WoodworkingStash", "OakStash", "Tier1WoodworkingTrinket",
          "Tier1WoodworkingCharm", "Tier1WoodworkingEquipment"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    for (CoinPurchases* item : f.scene->registry.coinUpgrades) {
        // The registry can hold empty slots, so null is skipped.
        if (!item) continue;
        EXPECT_EQ(item->upgradeCounter, 0) << item->tierType << item->upgradeType;
    }
    EXPECT_EQ(f.Item("Stash").upgradeCounter, 0) << "the shop's own item reads no tier key";
    // Saves the refunded balance. The next Build must find it there and not add the refund again.
    manager.SaveAll();

    f.Build(&manager);
    EXPECT_EQ(f.coins(), 25 + 10 + 1450) << "paid once";
}

// A stored boost is one the shop sells: at most its length, and no boost at all for a factor it
// does not sell.
TEST(CoinShop, AStoredBoostIsOneTheShopSells) {
    struct Case {
        float timer;
        int amount;
        float expectedTimer;
        int expectedAmount;
    };
    // A valid boost is kept, an overlong timer is cut to 300 s, and a factor of 1 << 30 or 0 drops
    // the boost altogether, leaving timer 0 and the neutral factor 1.
    const Case cases[] = {
        {120, 2, 120, 2}, {1e15f, 2, 300, 2}, {1e15f, 1 << 30, 0, 1}, {60, 0, 0, 1}};
    for (const Case& c : cases) {
        fixtures::TempFolder folder;
        ShopScene f;
        const Platform view = f.platform.View();
        SaveManager manager(view, DataFolder(folder.path()));
        f.Build(&manager);
        manager.Save();
        // A copy is altered and written to the file, while the manager's own state keeps the good
        // values. The case therefore depends on Build reading the file again.
        SaveState record = manager.state;
        record.boostTimer = c.timer;
        record.boostAmount = c.amount;
        // Write's result tests true on failure, hence the false assertion.
        ASSERT_FALSE(manager.File()->Write("Woodworking", record));
        f.Build(&manager);
        const Boosts& boosts = f.scene->boosts;
        EXPECT_NEAR(boosts.boostTimer, c.expectedTimer, 1) << c.timer << " s at " << c.amount;
        EXPECT_EQ(boosts.boostAmount, c.expectedAmount) << c.timer << " s at " << c.amount;
        EXPECT_EQ(boosts.isActive, c.expectedTimer > 0) << c.timer << " s at " << c.amount;
    }
}

TEST(QuestCompleterAndMine, UnlockedFeaturesCoolDownAndSurviveARestart) {
    fixtures::TempFolder folder;
    ShopScene f;
    const Platform view = f.platform.View();
    SaveManager manager(view, DataFolder(folder.path()));
    f.Build(&manager);
    UpgradeManager* upgrades = &f.scene->upgradeManager;
    EXPECT_FALSE(upgrades->ClaimDiamondMine()) << "locked";
    f.coins() = 1000;
    f.Item("Quest").BuyPremiumUpgrade();
    f.Item("Mine").BuyPremiumUpgrade();
    EXPECT_TRUE(upgrades->isQuestCompleterActive);
    EXPECT_FALSE(f.Item("Quest").CheckIfUpgradeAvailable()) << "done: no second unlock";
    f.scene->exp.playerLevel = f.scene->exp.maxLevelAchieved = 9;
    EXPECT_FALSE(upgrades->UseQuestCompleter()) << "below level 10";
    // The best level decides here, not the current one: 10 and 1 pass, where 9 and 9 did not.
    f.scene->exp.maxLevelAchieved = 10;
    f.scene->exp.playerLevel = 1;
    EXPECT_TRUE(upgrades->UseQuestCompleter()) << "after a prestige the best level counts";
    EXPECT_FALSE(upgrades->UseQuestCompleter());
    EXPECT_TRUE(upgrades->ClaimDiamondMine());
    EXPECT_FALSE(upgrades->ClaimDiamondMine());
    EXPECT_EQ(f.scene->currencies.diamonds, 5);
    manager.SaveAll();

    // Nineteen hours outlast the quest completer's 4 hours but leave one of the mine's 20.
    f.platform.clock.Advance(19 * 3600.0);
    f.Build(&manager);
    // The rebuild replaced the scene, so the pointer has to be taken again.
    upgrades = &f.scene->upgradeManager;
    EXPECT_TRUE(upgrades->isDiamondMineActive);
    EXPECT_LE(upgrades->questCompleterTimer, 0) << "4 hours have passed";
    f.scene->exp.maxLevelAchieved = 10;  // this small campaign has no level cap to keep it
    EXPECT_TRUE(upgrades->UseQuestCompleter());
    // A frame of no length brings the timer text up to date without using up any of the wait.
    f.scene->Frame(0);
    EXPECT_EQ(upgrades->diamondMine.timerText, "1h");
    EXPECT_FALSE(upgrades->ClaimDiamondMine());
    manager.SaveAll();

    f.platform.clock.Advance(-7 * 86400.0);
    std::vector<std::string> log;
    // The sink captures the local log by reference, so it must be removed before the test ends.
    // Lines that do not mention a timer are ignored.
    SetDiagnosticSink([&](const std::string& line) {
        if (line.find("Timer") != std::string::npos) log.push_back(line);
    });
    f.Build(&manager);
    SetDiagnosticSink(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{}) << "an ended cooldown is saved as the game reads it";
    EXPECT_NEAR(f.scene->upgradeManager.diamondMineTimer, 3600, 1)
        << "a clock set back neither gives the reward early nor lengthens the wait";
    manager.SaveAll();
    // One second more than the remaining hour, so the second claim succeeds and brings the
    // diamonds from 5 to 10.
    f.platform.clock.Advance(3601);
    f.Build(&manager);
    EXPECT_TRUE(f.scene->upgradeManager.ClaimDiamondMine());
    EXPECT_EQ(f.scene->currencies.diamonds, 10);
}

}  // namespace
}  // namespace sawdust

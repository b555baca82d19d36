/*
 * Saves a storehouse, loads it back and compares what the load rebuilt with what went in. Two
 * tests go through a real save folder with Restarted, which plays one session, ends it and starts
 * a second on the same folder. Three others put values straight into the save record or the
 * preference store and let the storehouse read them, and the last one only saves. Order matters:
 * preferences must be in place before the build, while the record is edited after it and needs a
 * LoadData call of its own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/temp_folder.h"
#include "storehouse/storehouse_scene.h"

namespace sawdust::testing {
namespace {

// Plays `before` on a storehouse with its scrapyard open and a save folder of its own, saves all
// and quits; `away` seconds later the storehouse starts again on the same folder.
struct Restarted {
    template <class Play>
    explicit Restarted(Play before, std::optional<double> away = std::nullopt) {
        {
            SaveManager first(view, DataFolder(root.path()));
            f.BuildStorehouse(&first);
            f.ReachScrapLevel();
            before(f);
            first.SaveAll();
            // The scene was built with a pointer to `first`, so it has to go before the block ends
            // and destroys that manager.
            f.scene.reset();
        }
        if (away) f.platform.clock.Advance(*away);
        manager.emplace(view, DataFolder(root.path()));
        f.BuildStorehouse(&*manager);
    }

    fixtures::TempFolder root;
    StorehouseScene f;
    // Made from `f.platform`, so it must stay below `f`: members are initialized in the order they
    // are declared.
    const Platform view = f.platform.View();
    std::optional<SaveManager> manager;
};

TEST(StorehousePersistence, ProgressScrapAndRanksSurviveARestart) {
    Restarted r([](StorehouseScene& f) {
        Storehouse& house = f.House();
        f.Stock("Table", 2500);
        house.ContributeResources(&f["Table"]);
        house.upgradeRanks[4] = 2;
        // Set after the contribution, which earns scrap of its own and would otherwise change the
        // amount.
        house.scrap = 6'000'000'000;  // beyond 32 bits
    });
    StorehouseScene& f = r.f;
    ASSERT_EQ(r.manager->LastSource(), SaveManager::Source::File);
    const Storehouse& house = f.House();
    // Of the 2500 experience, 1000 pays for rank 1; the 1500 left falls short of the next
    // threshold, 1000 x 1.05 + 750 = 1800.
    EXPECT_EQ(house.GetRank(), 1);
    EXPECT_EQ(house.GetExp(), 1500);
    EXPECT_EQ(house.storehouseMaxExp, 1800);
    EXPECT_EQ(house.GetMaxStash(), 10);
    EXPECT_EQ(house.GetScrapyardUpgradeRank(4), 2);
    // The objects take the stash bonus and the contribution rank at load.
    EXPECT_EQ(f["Log"].storehouseStash, 10);
    EXPECT_EQ(f["Table"].scrapyardContributionValuePercent, 2);
    EXPECT_EQ(house.GetScrap(), 6'000'000'000);  // no time passed, nothing decayed
}

TEST(StorehousePersistence, ScrapDecaysForTheTimeAway) {
    struct Case {
        double secondsAway;
        int64_t scrapAfter;
    };
    // Only whole seconds count, so 90.9 s costs 90 x 6 = 540 and not 545.4. A million seconds
    // would cost 6,000,000, far more than the 10,000 held, and the scrap stops at 0.
    const Case cases[] = {
        {90, 10'000 - 540},  // level 3 with upgrade 6 at rank 4 decays 6 a second
        {90.9, 10'000 - 540},
        {-3600, 10'000},  // a clock set back takes nothing and gives nothing
        {1e6, 0},
    };
    for (const Case& c : cases) {
        Restarted r(
            [](StorehouseScene& f) {
                f.House().storehouseLevel = 3;
                f.House().upgradeRanks[6] = 4;
                f.House().scrap = 10'000;
            },
            c.secondsAway);
        EXPECT_EQ(r.f.House().GetScrap(), c.scrapAfter) << c.secondsAway << " s away";
    }
}

TEST(StorehousePersistence, AThreeEntryRankListIsTheOlderLayout) {
    StorehouseScene f;
    f.BuildStorehouse();
    Storehouse& house = f.House();
    house.startingRanks = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    f.Record().scrapyardRanks = std::vector<int32_t>{4, 5, 6};
    house.LoadData();
    // The old entries 4, 5 and 6 land in slots 1, 3 and 4. The other slots come from
    // startingRanks, hence the 1 in slot 6.
    EXPECT_EQ(house.upgradeRanks, (std::array<int, 9>{0, 4, 0, 5, 6, 0, 1, 0, 0}));
    // Loading leaves nine zeros in the record; the converted ranks reach it with the SaveData call
    // below.
    EXPECT_EQ(f.Record().scrapyardRanks, std::vector<int32_t>(9, 0));
    house.SaveData();
    EXPECT_EQ(f.Record().scrapyardRanks, (std::vector<int32_t>{0, 4, 0, 5, 6, 0, 1, 0, 0}));
}

TEST(StorehousePersistence, ADamagedRecordLoadsAsAStorehouseThatStillWorks) {
    StorehouseScene f;
    f.BuildStorehouse();
    SaveState& record = f.Record();
    // A NaN would survive every addition and compare false with any threshold, so the storehouse
    // could never step again.
    record.storehouseExp = std::numeric_limits<float>::quiet_NaN();
    record.storehouseMaxExp = -50;
    record.storehouseRank = 99;
    record.storehouseLevel = -2;
    record.maxStash = -7;
    record.scrap = -1;
    record.scrapyardRanks = std::vector<int32_t>{-3, 2'000'000'000};
    Storehouse& house = f.House();
    house.LoadData();
    EXPECT_EQ(house.GetExp(), 0);
    EXPECT_EQ(house.storehouseMaxExp, house.defaultMaxExp);
    EXPECT_EQ(house.GetRank(), Storehouse::MAXRANK);
    EXPECT_EQ(house.GetLevel(), 0);
    EXPECT_EQ(house.GetMaxStash(), 0);
    EXPECT_EQ(house.GetScrap(), 0);
    EXPECT_EQ(house.upgradeRanks[0], 0);
    EXPECT_LT(house.upgradeRanks[1], 100);
    // The rank was cut to its maximum, so filling the default threshold once buys a level and not
    // another rank.
    house.AddStorehouseExp(1000);
    EXPECT_EQ(house.GetLevel(), 1);
}

TEST(StorehousePersistence, ThePreferencePathCopiesTheWorkshopKeysFirst) {
    StorehouseScene f;
    MemoryPreferenceStore& prefs = f.platform.preferences;
    prefs.SetFloat("WoodworkingWorkshopExp", 120);
    prefs.SetFloat("WoodworkingWorkshopMaxExp", 4000);
    prefs.SetInt("WoodworkingWorkshopRank", 7);
    prefs.SetInt("WoodworkingWorkshopLevel", 2);
    prefs.SetInt("WoodworkingStashAmount", 250);
    prefs.SetInt("WoodworkingScrap", 900);
    prefs.SetInt("WoodworkingScrapyard8", 3);
    f.BuildStorehouse();
    const Storehouse& house = f.House();
    EXPECT_EQ(house.GetExp(), 120);
    EXPECT_EQ(house.storehouseMaxExp, 4000);
    EXPECT_EQ(house.GetRank(), 7);
    EXPECT_EQ(house.GetLevel(), 2);
    EXPECT_EQ(house.GetMaxStash(), 250);
    EXPECT_EQ(house.GetScrap(), 900);
    EXPECT_EQ(house.GetScrapyardUpgradeRank(8), 3);
    EXPECT_EQ(prefs.GetInt("WoodworkingStorehouseRank"), 7);
    EXPECT_TRUE(prefs.HasKey("WoodworkingWorkshopExp"));
    EXPECT_EQ(f["Log"].storehouseStash, 250);
}

TEST(StorehousePersistence, APrestigeSaveLeavesTheRecordAlone) {
    StorehouseScene f;
    f.BuildStorehouse();
    f.Record().storehouseLevel = 0;
    f.House().storehouseLevel = 4;
    // The house still holds level 4 of the old run. Without this flag the save would write it over
    // the 0 already reset in the record.
    f.scene->context.prestigeOverride = true;
    f.House().SaveData();
    EXPECT_EQ(f.Record().storehouseLevel, 0);
}

}  // namespace
}  // namespace sawdust::testing

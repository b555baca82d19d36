#include <gtest/gtest.h>

#include "persistence/manager/played_workshop.h"
#include "persistence/manager/save_manager.h"
#include "platform/temp_folder.h"
#include "scene/campaign_scene.h"

namespace sawdust::testing {
namespace {

TEST(RestartRoundTrip, EveryMemberSurvivesASaveAndAStartOnTheSameFolder) {
    fixtures::TempFolder root;
    HeadlessPlatform platform;
    const Platform view = platform.View();
    const CampaignDataResult data = LoadCampaignData(SAWDUST_DATA_DIR "/woodworking.json");
    ASSERT_TRUE(data.data) << data.error.message;

    SaveState first;
    {
        SaveManager manager(view, DataFolder(root.path()));
        CampaignScene scene(*data.data, view, &manager);
        scene.Start();
        // Some play: hand-run and worker-run objects, ranks, goals, coins.
        PlayAWhile(scene, platform);
        scene.workerRows[0]->SetRank(2);
        scene.currencies.coins = 77;
        scene.currencies.diamonds = 5;
        // A record whose achievement count is 0 takes the best level at the next start; the
        // play above may already have gained a level, so give the record its count.
        manager.state.woodworkingAchievement = scene.exp.maxLevelAchieved;
        // Members no built manager writes yet must be carried as they are.
        manager.state.scrap = 5'000'000'000;
        manager.state.tutorialProgress = 7;
        manager.state.questType = std::vector<std::optional<std::string>>{"Speed", std::nullopt};
        manager.state.questObjective = std::vector<double>{1e12, 0.5};
        manager.state.storehouseLevel = 3;
        manager.state.hasOpenedShop = true;
        manager.Save();
        first = manager.state;
    }
    // The record holds real progress, so the comparison below means something.
    ASSERT_GT((*first.craftedObjects)[0], 0);
    ASSERT_EQ((*first.workerUpgrades)[0], 2);
    ASSERT_EQ(first.coins, 77);
    ASSERT_GT(first.exp + static_cast<float>(first.level), 0);
    {
        SaveManager manager(view, DataFolder(root.path()));
        CampaignScene scene(*data.data, view, &manager);
        scene.Start();
        ASSERT_EQ(manager.LastSource(), SaveManager::Source::File);
        manager.Save();
        SaveState second = manager.state;
        second.lastSaveTime = first.lastSaveTime;
        // Every write counts, so the next start can tell which write reached the file.
        EXPECT_EQ(second.saveCount, first.saveCount + 1);
        second.saveCount = first.saveCount;
        // A worker-run cycle starts again after a load by design; hand-run progress is kept.
        for (size_t i = 0; i < scene.registry.objects.size(); ++i) {
            if (scene.registry.objects[i]->workersHired > 0) {
                (*second.objectTimers)[i] = (*first.objectTimers)[i];
            }
        }
        EXPECT_EQ(Differences(first, second), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace sawdust::testing

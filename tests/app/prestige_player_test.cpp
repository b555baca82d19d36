// The scripted player through a whole prestige: a first run to level 12, the prestige, the claimed
// points spent, and a second run that reaches level 10 sooner than the first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include "app/sim/player.h"

namespace sawdust::sim {
namespace {

std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

TEST(PrestigePlayer, ASecondRunWithTheClaimedTalentsReachesLevelTenSooner) {
    // The prestige reloads from the save file, so this player saves to disk: memory-backed where
    // the machine has it, since every level-up and purchase syncs the file.
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path root =
        (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
        ("sawdust-prestige-" + std::to_string(::getpid()));
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } cleanup{root};
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.SetSaveFolder(root);
    // The test decides when to prestige.
    ScriptedPlayer player(driver, {.prestige = false});
    player.Start();
    const auto levelIs = [&](int level) {
        return [&player, level] { return player.Scene().exp.playerLevel >= level; };
    };
    const double first = player.PlayActive(6 * 3600.0, levelIs(10));
    ASSERT_EQ(player.Scene().exp.playerLevel, 10);
    player.PlayActive(6 * 3600.0, levelIs(12));
    const int unclaimed = player.Scene().talentManager.unclaimedTalents;
    EXPECT_EQ(unclaimed, 10 + 2 + 2);

    player.Do("prestige");
    CampaignScene& second = player.Scene();
    EXPECT_EQ(second.exp.playerLevel, 0);
    EXPECT_EQ(second.talentManager.unusedTalents, unclaimed);
    player.SpendTalentPoints();
    EXPECT_GT(second.exp.expMultiplier, 0);
    EXPECT_LT(player.Scene().talentManager.unusedTalents, unclaimed);

    const double again = player.PlayActive(first, levelIs(10));
    ASSERT_EQ(player.Scene().exp.playerLevel, 10);
    EXPECT_LT(again, first);
    std::cout << "level 10: first run " << first << " s, second run " << again << " s\n";
}

}  // namespace
}  // namespace sawdust::sim

// A scripted player through a whole prestige: a first run to level 12, the prestige, the claimed
// points spent, and a second run that reaches level 10 sooner than the first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

// A player who presses what the screen offers: taps every tile, buys every affordable worker,
// training and tool rank, completes the goals, and spends talent points on the experience and
// speed talents of every object. Reading the scene stands for looking at the screen.
class PrestigePlayer {
  public:
    explicit PrestigePlayer(Driver& driver) : driver_(driver) {}

    void Do(const std::string& line) { ASSERT_TRUE(driver_.RunLine(line, ++line_)) << line; }
    CampaignScene& Scene() { return driver_.RequireScene(); }

    // Plays until the level is reached; returns the simulated seconds it took.
    double PlayTo(int level, double limit) {
        double seconds = 0;
        while (Scene().exp.playerLevel < level && seconds < limit) {
            Turn();
            Do("advance " + std::to_string(kTurn) + " 10");
            seconds += kTurn;
        }
        return seconds;
    }

    void SpendPoints() {
        // The cheapest next rank of the talents that speed a run up, until none is affordable.
        for (bool bought = true; bought;) {
            bought = false;
            Talents* best = nullptr;
            for (const char* id : {"WW_AllExp", "WW_AllSpeed", "WW_AllPower", "WW_AllStash"}) {
                Talents* talent = Scene().FindTalent(id);
                if (!talent || talent->isLocked || talent->currentRank >= talent->maxRank) continue;
                if (talent->CheckCost() > Scene().talentManager.unusedTalents) continue;
                if (!best || talent->CheckCost() < best->CheckCost()) best = talent;
            }
            if (best) {
                Do("talent " + best->oldName);
                bought = true;
            }
        }
    }

  private:
    static constexpr double kTurn = 5;

    void Turn() {
        CampaignScene& scene = Scene();
        for (CraftedObject* object : scene.registry.objects) Do("tap " + object->node);
        for (CraftedObject* object : scene.registry.objects) {
            if (object->workerUpgrades && object->workerUpgrades->CheckIfUpgradeAvailable()) {
                Do("hire " + object->node);
            }
            if (object->trainingUpgrades && object->trainingUpgrades->CheckIfUpgradeAvailable()) {
                Do("train " + object->node);
            }
        }
        for (ToolUpgrades* tool : scene.registry.toolUpgrades) {
            if (tool->CheckIfUpgradeAvailable()) {
                std::string name = tool->toolName;
                std::erase(name, ' ');
                Do("tool " + name);
            }
        }
        Do("bulk goals");
        SpendPoints();
    }

    Driver& driver_;
    int line_ = 0;
};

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
    PrestigePlayer player(driver);
    player.Do("campaign Woodworking");
    player.Do("seed 11");
    const double first = player.PlayTo(10, 6 * 3600.0);
    ASSERT_EQ(player.Scene().exp.playerLevel, 10);
    player.PlayTo(12, 6 * 3600.0);
    const int unclaimed = player.Scene().talentManager.unclaimedTalents;
    EXPECT_EQ(unclaimed, 10 + 2 + 2);

    player.Do("prestige");
    CampaignScene& second = player.Scene();
    EXPECT_EQ(second.exp.playerLevel, 0);
    EXPECT_EQ(second.talentManager.unusedTalents, unclaimed);
    player.SpendPoints();
    EXPECT_GT(second.exp.expMultiplier, 0);
    EXPECT_LT(player.Scene().talentManager.unusedTalents, unclaimed);

    const double again = player.PlayTo(10, first);
    ASSERT_EQ(player.Scene().exp.playerLevel, 10);
    EXPECT_LT(again, first);
    std::cout << "level 10: first run " << first << " s, second run " << again << " s\n";
}

}  // namespace
}  // namespace sawdust::sim

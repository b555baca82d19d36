#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/sim/driver.h"

namespace sawdust::sim {
namespace {

std::ostream& Discard() {
    static std::ostream sink(nullptr);
    return sink;
}

// A player who only presses what the screen offers: taps every tile (unlocking, starting a hand
// cycle, or skipping time with the tool), buys every worker, training and tool rank as soon as
// it is affordable, completes the goals, and takes a full stash of a finished item to the
// storehouse. Reading the scene stands for looking at the screen.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(Driver& driver) : driver_(driver) {}

    void Play(double seconds, double turn) {
        Do("campaign Woodworking");
        Do("seed 11");
        for (double t = 0; t < seconds; t += turn) {
            Turn();
            Do("advance " + std::to_string(turn) + " 10");
        }
    }

    int Level() { return driver_.RequireScene().exp.playerLevel; }

  private:
    void Do(const std::string& line) { ASSERT_TRUE(driver_.RunLine(line, ++line_)) << line; }

    void Turn() {
        CampaignScene& scene = driver_.RequireScene();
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
            if (tool->CheckIfUpgradeAvailable()) Do("tool " + WithoutSpaces(tool->toolName));
        }
        if (scene.exp.maxLevelAchieved >= UpgradeManager::kCompleteAllGoalsLevel) {
            Do("bulk goals");
        } else {
            for (Goals* goal : scene.registry.goals) {
                if (goal->CheckIfGoalActivated() && !goal->isDiamond) CompleteGoal(scene, *goal);
            }
        }
        Contribute(scene);
    }

    void CompleteGoal(CampaignScene& scene, const Goals& goal) {
        for (CraftedObject* object : scene.registry.objects) {
            for (size_t slot = 0; slot < object->goals.size(); ++slot) {
                if (object->goals[slot] == &goal) {
                    Do("goal " + object->node + " " + std::to_string(slot));
                    return;
                }
            }
        }
        Do("goal " + std::string(Text(goal.objectType)));
    }

    void Contribute(CampaignScene& scene) {
        for (CraftedObject* object : scene.storehouse.PageObjects(0)) {
            if (object->isActive && object->createdObject >= object->maxStash) {
                Do("contribute " + object->node);
            }
        }
    }

    static std::string WithoutSpaces(std::string text) {
        std::erase(text, ' ');
        return text;
    }

    Driver& driver_;
    int line_ = 0;
};

TEST(ScriptedPlayer, EightHoursOfWoodworkingPassLevelSeventeen) {
    Driver driver(SAWDUST_DATA_DIR, Discard());
    driver.KeepInMemory();
    ScriptedPlayer player(driver);
    player.Play(8 * 3600, 5);
    EXPECT_GT(player.Level(), 17);
}

}  // namespace
}  // namespace sawdust::sim

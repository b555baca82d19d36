/*
 * Checks which material a tool rank is paid in, what it costs, what buying it changes and how the
 * row describes itself. Each test builds a fresh scene and works on the row attached to Log. Most
 * jump straight to a rank with SetRank and read the values that follow from it; the purchase test
 * goes through the lock and the stock instead.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "ui/tagged_text.h"

namespace sawdust::testing {
namespace {

// The index is the rank modulo five, plus six when the object is metal: rank 11 gives 1, and metal
// rank 9 gives 6 + 4 = 10.
TEST(ToolMaterial, RanksArePaidInTheFiveBasicMaterialsInTurn) {
    struct Case {
        bool metal;
        int rank;
        int material;
    };
    const Case cases[] = {{false, 0, 0},  {false, 4, 4}, {false, 5, 0}, {false, 11, 1},
                          {false, 20, 0}, {true, 2, 8},  {true, 0, 6},  {true, 9, 10}};
    ProgressionScene f;
    f.Build();
    ToolUpgrades& saw = *f["Log"].toolUpgrades;
    for (const Case& c : cases) {
        f["Log"].isMetal = c.metal;
        EXPECT_EQ(saw.GetMaterialIndex(c.rank), c.material) << c.metal << " rank " << c.rank;
    }
}

TEST(ToolCost, EachMaterialHasItsOwnCostTalent) {
    ProgressionScene f;
    f.Build();
    ToolUpgrades& saw = *f["Log"].toolUpgrades;
    // A talent rank takes a fifth off the price, so 20 units fall to 12 at talent rank 2. The
    // talent is raised before SetRank so that the price being checked includes it.
    f.scene->FindTalent("PlankToolCost")->currentRank = 2;
    saw.SetRank(1);
    EXPECT_EQ(saw.requiredObject, &f["Plank"]);
    EXPECT_FLOAT_EQ(saw.activateQuantity, 20 * 0.6f);
    f.scene->FindTalent("ChairToolCost")->currentRank = 1;
    saw.SetRank(2);
    EXPECT_EQ(saw.requiredObject, &f["Chair"]);
    EXPECT_FLOAT_EQ(saw.activateQuantity, 30 * 0.8f);
}

TEST(ToolBuy, ARankIsPaidInItsMaterialAndRaisesLuckAndToolPower) {
    ProgressionScene f;
    f.Build();
    CraftedObject& log = f["Log"];
    ToolUpgrades& saw = *log.toolUpgrades;
    EXPECT_EQ(saw.luckChance, 0);
    EXPECT_TRUE(saw.isLocked);
    log.TapObject();  // unlocking the first object unlocks the first tool row
    EXPECT_FALSE(saw.isLocked);
    log.createdObject = 25;
    // The first rank costs 10 Log, which is why 25 in stock leaves 15 below.
    ASSERT_TRUE(saw.CheckIfUpgradeAvailable());
    saw.UpgradeTool();
    EXPECT_EQ(log.createdObject, 15);
    EXPECT_EQ(saw.upgradeCounter, 1);
    EXPECT_EQ(saw.luckChance, 2);
    EXPECT_EQ(saw.requiredObject, &f["Plank"]);
    EXPECT_EQ(f.CampaignGoal("Upgrade").totalCounted, 1);
    EXPECT_FLOAT_EQ(log.GetToolPower(), 5.5f);
    // Locked or capped, it is never offered.
    f["Plank"].createdObject = 1000;
    // Plank, the material of the next rank, is now plentiful, so the lock alone can cause the
    // refusal.
    saw.isLocked = true;
    EXPECT_FALSE(saw.CheckIfUpgradeAvailable());
    saw.isLocked = false;
    saw.SetRank(20);
    EXPECT_EQ(saw.luckChance, 40);
    EXPECT_FALSE(saw.CheckIfUpgradeAvailable());
    EXPECT_EQ(saw.requiredObject, &log);
}

TEST(ToolTexts, TheFirstCampaignCountsToolPowerFromFive) {
    // Three ranks at 0.5% each make 1.5%, and the Woodworking text adds the starting 5. Luck is 2%
    // a rank in both.
    for (const auto& [scene, text] :
         {std::pair{"Woodworking",
                    "<#ffffff>Increases the Tool Power of your Hand Saw by </color>6.5%<#ffffff> "
                    "and the Luck of logs by </color>6%<#ffffff>."},
          std::pair{"Blacksmithing",
                    "<#ffffff>Increases the Tool Power of your Hand Saw by </color>1.5%<#ffffff> "
                    "and the Luck of logs by </color>6%<#ffffff>."}}) {
        ProgressionScene f;
        f.data.scene = scene;
        f.Build();
        ToolUpgrades& saw = *f["Log"].toolUpgrades;
        const auto description = [&saw] { return ui::TaggedText(saw.Display().description); };
        saw.SetRank(0);
        if (std::string(scene) == "Woodworking") {
            EXPECT_EQ(description(),
                      "<#ffffff>Unlocks tapping on Log to speed up production. Also increases "
                      "Luck of logs by </color>0%<#ffffff>.");
        }
        saw.SetRank(3);
        EXPECT_EQ(description(), text) << scene;
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_FALSE(saw.CheckIfEnhancementActive(slot));
            EXPECT_EQ(saw.CheckEnhancementValue(slot), 0);
        }
    }
}

}  // namespace
}  // namespace sawdust::testing

/*
 * Covers the worker and training rows: their price tables, what a purchase takes and gives, their
 * caps, and the exact text they show. Both kinds pay in the object's own stock, and both price
 * checks share one template that differs only in the row, the cost talent and the object's
 * counter. SetRank moves a row straight to the rank under test, while the Upgrade methods are
 * called where payment matters.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "ui/tagged_text.h"

namespace sawdust::testing {
namespace {

// A row's description as its window shows it.
std::string Described(const UpgradeRow& row) {
    // The result keeps the colour tags, so the comparisons below also check which words are
    // highlighted.
    return ui::TaggedText(row.Display().description);
}

struct PriceCase {
    int owned;
    int talentRank;
    float cost;
};

// Each case sets the row to `owned` ranks with its cost talent at `talentRank`; the row asks
// `cost` and the object counts `owned`.
template <class Row>
void ExpectPrices(ProgressionScene& f, Row& row, const char* costTalent, const int& counted,
                  const char* owning, std::initializer_list<PriceCase> cases) {
    for (const PriceCase& c : cases) {
        // The talent is set before the rank so that the price read below reflects both.
        f.scene->FindTalent(costTalent)->currentRank = c.talentRank;
        row.SetRank(c.owned);
        EXPECT_EQ(row.activateQuantity, c.cost)
            << c.owned << " " << owning << ", talent " << c.talentRank;
        EXPECT_EQ(counted, c.owned);
    }
}

TEST(WorkerCost, TheTablePricesEachHireAndTheTalentTakesAFifthPerRank) {
    ProgressionScene f;
    f.Build();
    // The talent cuts the table price by 20% per rank: 5 becomes 4, then 3. With one worker hired
    // the price is 25, and talent rank 3 brings it down to 10.
    ExpectPrices(f, *f["Log"].workerUpgrades, "WorkerCost", f["Log"].workersHired, "hired",
                 {{0, 0, 5}, {5, 0, 1000}, {19, 0, 1000000}, {0, 1, 4}, {0, 2, 3}, {1, 3, 10}});
}

TEST(WorkerHire, PaysInTheObjectAndMakesItsInputsDearer) {
    ProgressionScene f;
    f.Build();
    CraftedObject& plank = f["Plank"];
    WorkerUpgrades& row = *plank.workerUpgrades;
    plank.createdObject = 40;
    EXPECT_TRUE(row.CheckIfUpgradeAvailable());
    row.UpgradeWorker();
    row.UpgradeWorker();
    // The two hires cost 5 and 25 out of 40. The 10 left cannot meet the third price of 125, hence
    // the refusal at the end.
    EXPECT_EQ(plank.createdObject, 10);
    EXPECT_EQ(plank.workersHired, 2);
    EXPECT_EQ(row.activateQuantity, 125);
    // The first worker leaves the inputs unchanged and each further one adds 20%, so the second
    // raises this input from 2 to 2.4.
    EXPECT_FLOAT_EQ(plank.inputs[0].requiredQuantity, 2.4f);
    EXPECT_EQ(f.CampaignGoal("Upgrade").totalCounted, 2);
    EXPECT_EQ(f.scene->upgradeManager.upgradeCounter, 2);
    EXPECT_FALSE(row.CheckIfUpgradeAvailable());
}

TEST(WorkerHire, TheTwentiethWorkerEndsTheRow) {
    for (const char* node : {"Log", "Plank"}) {
        ProgressionScene f;
        f.Build();
        CraftedObject& object = f[node];
        WorkerUpgrades& row = *object.workerUpgrades;
        row.SetRank(19);
        // The last hire costs 1,000,000, so as much again remains. The later refusal is therefore
        // due to the cap and not to lack of stock.
        object.createdObject = 2e6f;
        row.UpgradeWorker();
        EXPECT_EQ(row.Display().costLine, "MAXIMUM UPGRADE");
        EXPECT_FALSE(row.Display().buyShown);
        EXPECT_TRUE(row.CheckIfMaxed());
        // Power counts the workers beyond the first, giving 19 for 20. The Plank text also gives
        // the rise in materials, 19 times 20%, or 380%.
        const std::string start = std::string("<#ffffff>Max amount of workers hired. Increases ") +
                                  node + " Power by </color>19";
        EXPECT_EQ(Described(row),
                  start + (std::string(node) == "Plank"
                               ? "<#ffffff> and materials required by </color>380%<#ffffff>."
                               : "<#ffffff>."));
        const float left = object.createdObject;
        row.UpgradeWorker();
        EXPECT_EQ(row.upgradeCounter, 20);
        EXPECT_EQ(object.createdObject, left);
        EXPECT_FALSE(row.CheckIfUpgradeAvailable());
    }
}

// A campaign may cap the workers lower: the capped text gives the dearer inputs at that cap.
TEST(WorkerHire, ALowerCapShowsItsOwnDearerInputs) {
    ProgressionScene f;
    f.Build();
    WorkerUpgrades& row = *f["Plank"].workerUpgrades;
    row.maxUpgrade = 10;
    row.SetRank(10);
    // Ten workers give 9 steps of 20%, or 180%. A text tied to the usual cap of 20 would still say
    // 380%.
    EXPECT_EQ(Described(row),
              "<#ffffff>Max amount of workers hired. Increases Plank Power by </color>9<#ffffff> "
              "and materials required by </color>180%<#ffffff>.");
}

TEST(WorkerTexts, TheCostLineShowsWhatIsOwnedUntilItIsAffordable) {
    ProgressionScene f;
    f.Build();
    CraftedObject& log = f["Log"];
    const WorkerUpgrades& row = *log.workerUpgrades;
    // The stock is rounded for display, so 3.6 reads as 4, and the buy button stays hidden until
    // the price is met.
    log.createdObject = 3.6f;
    EXPECT_EQ(row.Display().costLine, "4 / 5");
    EXPECT_FALSE(row.Display().buyShown);
    log.createdObject = 5;
    EXPECT_EQ(row.Display().costLine, "5 / 5");
    EXPECT_TRUE(row.Display().buyShown);
    log.workerUpgrades->SetRank(3);
    EXPECT_EQ(Described(row), "<#ffffff>Increases Log Power by </color>2<#ffffff>.");
}

TEST(TrainingCost, TheTablePricesEachRankAndTheTalentTakesAFifthPerRank) {
    ProgressionScene f;
    f.Build();
    ExpectPrices(f, *f["Log"].trainingUpgrades, "TrainingCost", f["Log"].trainingReceived, "bought",
                 {{0, 0, 15}, {4, 0, 750}, {14, 0, 125000}, {0, 1, 12}});
}

TEST(TrainingBuy, EachRankSpeedsTheObjectUpToTheCap) {
    ProgressionScene f;
    f.Build();
    CraftedObject& log = f["Log"];
    TrainingUpgrades& row = *log.trainingUpgrades;
    // At rank 0 the text announces what the first rank will bring, 0.1x; from then on it gives the
    // total so far, such as 0.3x at rank 3.
    row.SetRank(0);
    EXPECT_EQ(Described(row),
              "<#ffffff>Train your workers to craft Log faster. Increases Speed by "
              "</color>0.1x<#ffffff>.");
    log.createdObject = 20;
    row.UpgradeTraining();
    EXPECT_EQ(log.createdObject, 5);
    // Speed starts at 1 and gains 0.1 per rank.
    EXPECT_FLOAT_EQ(log.GetSpeed(), 1.1f);
    row.SetRank(3);
    EXPECT_EQ(Described(row), "<#ffffff>Increases Speed of Log by </color>0.3x<#ffffff>.");
    row.SetRank(15);
    // Stock far above any price in the table leaves the cap of 15 ranks as the only reason to
    // refuse.
    log.createdObject = 1e9f;
    EXPECT_FALSE(row.CheckIfUpgradeAvailable());
    EXPECT_EQ(Described(row),
              "<#ffffff>Max amount of training received. Increases Speed of Log by "
              "</color>1.5x<#ffffff>.");
}

}  // namespace
}  // namespace sawdust::testing

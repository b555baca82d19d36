/*
 * Tests the worker and training rows of an object: the price of the next rank, the purchase, its
 * effect on the object and the texts in the row's window. Both kinds are paid for in the object
 * they improve, and both stop at a cap, 20 workers or 15 training ranks. SetRank puts a row at a
 * given rank without payment and works out price and text again, so most tests start from it.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "support/stand_ins.h"

namespace sawdust::testing {
namespace {

// A row's texts, in its open window.
struct RowTexts : StandIns {
    // Bind the texts after Build, when the row exists. `row` is declared first because the Bind
    // calls below use it while the members are being initialised.
    explicit RowTexts(UpgradeRow& bound) : row(bound) {}

    UpgradeRow& row;
    Widget& window = Bind(row.window, WidgetKind::Panel, "window");
    Widget& cost = Bind(row.requiredQuantityText, WidgetKind::Text, "cost");
    Widget& description = Bind(row.upgradeDescription, WidgetKind::Text, "description");
    Widget& buy = Bind(row.activateButton, WidgetKind::Button, "buy");
};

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
        // Set before SetRank, which works out the price. Every case sets the talent, so none
        // inherits it from the case before.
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
    // The last case combines both: the second worker's 25 with three talent ranks is 25 x 0.4 =
    // 10.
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
    // The two hires cost 5 and 25, taken from the plank's own stock of 40. The remaining 10 are
    // far from the third price of 125.
    EXPECT_EQ(plank.createdObject, 10);
    EXPECT_EQ(plank.workersHired, 2);
    EXPECT_EQ(row.activateQuantity, 125);
    // Each worker after the first adds a fifth to the materials needed, so two workers turn 2 into
    // 2 x 1.2 = 2.4.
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
        RowTexts texts(row);
        // One worker short of the cap, where the price is 1,000,000. The stock of two million
        // leaves enough for another such hire, so only the cap can stop the second attempt.
        row.SetRank(19);
        object.createdObject = 2e6f;
        row.UpgradeWorker();
        EXPECT_EQ(texts.cost.text, "MAXIMUM UPGRADE");
        EXPECT_FALSE(texts.buy.active);
        const std::string start = std::string("<#ffffff>Max amount of workers hired. Increases ") +
                                  node + " Power by </color>19";
        // Power counts the workers after the first, hence 19 for 20 workers, and materials rise by
        // 19 x 20% = 380%. The text for Log leaves the materials out.
        EXPECT_EQ(texts.description.text,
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

TEST(WorkerTexts, TheCostLineShowsWhatIsOwnedUntilItIsAffordable) {
    ProgressionScene f;
    f.Build();
    CraftedObject& log = f["Log"];
    RowTexts texts(*log.workerUpgrades);
    texts.buy.active = false;
    // Shown rounded to 4, while the button goes by the exact stock and stays off until 5 are
    // there.
    log.createdObject = 3.6f;
    log.workerUpgrades->UpdateQuantityTextAndActivationButtons();
    EXPECT_EQ(texts.cost.text, "4 / 5");
    EXPECT_FALSE(texts.buy.active);
    log.createdObject = 5;
    log.workerUpgrades->UpdateQuantityTextAndActivationButtons();
    EXPECT_EQ(texts.cost.text, "5 / 5");
    EXPECT_TRUE(texts.buy.active);
    log.workerUpgrades->SetRank(3);
    EXPECT_EQ(texts.description.text, "<#ffffff>Increases Log Power by </color>2<#ffffff>.");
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
    RowTexts texts(row);
    // The widgets were attached after Build, so they stay blank until the next SetRank writes to
    // them.
    EXPECT_EQ(texts.description.text, "");
    row.SetRank(0);
    EXPECT_EQ(texts.description.text,
              "<#ffffff>Train your workers to craft Log faster. Increases Speed by "
              "</color>0.1x<#ffffff>.");
    log.createdObject = 20;
    row.UpgradeTraining();
    // The first rank costs 15 of the 20. Speed starts at 1 and gains 0.1 a rank, which makes 1.1
    // now and adds 1.5 at the cap.
    EXPECT_EQ(log.createdObject, 5);
    EXPECT_FLOAT_EQ(log.GetSpeed(), 1.1f);
    row.SetRank(3);
    EXPECT_EQ(texts.description.text, "<#ffffff>Increases Speed of Log by </color>0.3x<#ffffff>.");
    // All 15 ranks are bought, so the row refuses another whatever the stock, and the text changes
    // to its final form.
    row.SetRank(15);
    log.createdObject = 1e9f;
    EXPECT_FALSE(row.CheckIfUpgradeAvailable());
    EXPECT_EQ(texts.description.text,
              "<#ffffff>Max amount of training received. Increases Speed of Log by "
              "</color>1.5x<#ffffff>.");
}

}  // namespace
}  // namespace sawdust::testing

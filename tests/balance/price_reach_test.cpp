#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/shipped.h"
#include "balance/stash_reach.h"
#include "platform/platform.h"
#include "research/research_upgrades.h"
#include "scene/campaign_scene.h"

namespace sawdust::balance {
namespace {

// Every row of the shipped campaigns that is paid in an object's own units, checked against
// what that object's stash can reach. A failure names the campaign, the row and the numbers.

class ShippedCampaign : public ::testing::TestWithParam<const char*> {
  protected:
    const CampaignData& data = Shipped(GetParam());
    // Collects the faults and reports them together, so one run lists every wall.
    std::vector<std::string> faults;
    void Fault(const std::string& row, int rank, int cap, float price, const ObjectData& payer) {
        std::ostringstream line;
        line << data.scene << ": " << row << " rank " << rank << " (of " << cap << ") costs "
             << price << " " << payer.objectName << ", " << ReachOf(data, payer).Describe();
        faults.push_back(line.str());
    }
    void Report() {
        std::ostringstream all;
        for (const std::string& line : faults) all << "\n  " << line;
        EXPECT_TRUE(faults.empty()) << faults.size() << " out of reach:" << all.str();
    }
    bool Fits(float price, const ObjectData& payer) const {
        return price <= ReachOf(data, payer).Ceiling();
    }
    // Prices that rise with the rank: the first one out of reach is the row's wall.
    template <typename Price>
    void FirstWall(const std::string& row, int cap, const ObjectData& payer, Price price) {
        for (int rank = 0; rank < cap; ++rank) {
            if (!Fits(price(rank), payer)) return Fault(row, rank, cap, price(rank), payer);
        }
    }
};

TEST_P(ShippedCampaign, EveryHireAndTrainingRankFitsTheObjectsStash) {
    for (const ObjectData& object : data.objects) {
        FirstWall("Hire " + object.workerName, object.workerMaxUpgrade, object,
                  [this](int rank) { return data.workerCosts[static_cast<size_t>(rank)]; });
        FirstWall("Train " + object.objectName, object.trainingMaxUpgrade, object,
                  [this](int rank) { return data.trainingCosts[static_cast<size_t>(rank)]; });
    }
    Report();
}

TEST_P(ShippedCampaign, EveryResearchRankFitsTheObjectsStash) {
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& object = data.objects[i];
        const int row = static_cast<int>(i) + 1;
        FirstWall("Research " + object.objectName, object.research.researchMaxRank, object,
                  [row](int rank) {
                      return static_cast<float>(ResearchUpgrades::CostOf(false, row, rank));
                  });
    }
    Report();
}

TEST_P(ShippedCampaign, EveryToolRankFitsItsPayingMaterialsStash) {
    HeadlessPlatform platform;
    CampaignScene scene(data, platform.View());
    for (size_t row = 0; row < data.tools.size(); ++row) {
        const ToolData& tool = data.tools[row];
        const ToolUpgrades& upgrades = *scene.registry.toolUpgrades[row];
        for (int rank = 0; rank < tool.maxUpgrade; ++rank) {
            const ObjectData& payer =
                data.objects[static_cast<size_t>(upgrades.GetMaterialIndex(rank))];
            const float price = tool.defaultActivateQuantity[static_cast<size_t>(rank)];
            if (!Fits(price, payer))
                Fault("Upgrade " + tool.toolName, rank, tool.maxUpgrade, price, payer);
        }
    }
    Report();
}

// A consumer with its full crew asks 20 % more of every input per worker beyond the first; an
// input whose stash cannot hold that stops the consumer for good.
TEST_P(ShippedCampaign, EveryCycleAtAFullCrewFitsItsInputsStash) {
    for (const ObjectData& consumer : data.objects) {
        if (consumer.isTier1 && consumer.isPage1) continue;  // pays only to unlock
        const float surcharge = 1.0f + 0.2f * static_cast<float>(consumer.workerMaxUpgrade - 1);
        for (const InputSlotData& slot : consumer.inputs) {
            if (slot.defaultRequiredQuantity <= 0) continue;
            const ObjectData& input = *data.FindObject(slot.object);
            const float need = slot.defaultRequiredQuantity * surcharge;
            if (!Fits(need, input)) {
                faults.push_back(data.scene + ": a cycle of " + consumer.objectName + " with " +
                                 std::to_string(consumer.workerMaxUpgrade) + " workers needs " +
                                 std::to_string(need) + " " + input.objectName + ", " +
                                 ReachOf(data, input).Describe());
            }
        }
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(Balance, ShippedCampaign, ::testing::ValuesIn(kShippedFiles), CampaignOf);

}  // namespace
}  // namespace sawdust::balance

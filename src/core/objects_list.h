#pragma once

#include <vector>

namespace sawdust {

class CraftedObject;
class Goals;
class WorkerUpgrades;
class TrainingUpgrades;
class ToolUpgrades;
class ResearchUpgrades;
class CoinPurchases;
class EquipmentUpgrades;

// The campaign registry. Filled once by the scene builder and never reordered: index order is the
// order of every per-object array in the save record, and several rules count fixed ranges of it.
struct ObjectsList {
    std::vector<CraftedObject*> nonconsumables;
    std::vector<CraftedObject*> consumables;
    std::vector<CraftedObject*> objects;
    std::vector<CraftedObject*> page1;
    std::vector<CraftedObject*> page2;
    std::vector<Goals*> goals;
    std::vector<Goals*> diamondGoals;
    std::vector<WorkerUpgrades*> workerUpgrades;
    std::vector<TrainingUpgrades*> trainingUpgrades;
    std::vector<ToolUpgrades*> toolUpgrades;
    std::vector<ResearchUpgrades*> researchUpgrades;
    std::vector<ResearchUpgrades*> discoveryUpgrades;
    std::vector<CoinPurchases*> coinPurchases;
    std::vector<CoinPurchases*> coinUpgrades;
    std::vector<CoinPurchases*> newCoinUpgrades;
    std::vector<EquipmentUpgrades*> equipmentUpgrades;
    EquipmentUpgrades* newEquipmentUpgrade = nullptr;
};

}  // namespace sawdust

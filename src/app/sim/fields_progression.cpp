// Field tables of experience, currencies, talents points, goals, the upgrade rows and the upgrade
// manager.
#include "app/sim/fields.h"

namespace sawdust::sim {

const FieldTable<Exp>& ExpFields() {
    using E = Exp;
    static const FieldTable<E> table{{
        {"currentExp", &E::currentExp},
        {"offlineExp", &E::offlineExp},
        {"newOfflineExp", &E::newOfflineExp},
        {"maxExp", &E::maxExp},
        {"defaultMaxExp", &E::defaultMaxExp},
        {"expMultiplier", &E::expMultiplier},
        {"offlineAdExpMultiplier", &E::offlineAdExpMultiplier},
        {"playerLevel", &E::playerLevel},
        {"maxPlayerLevel", &E::maxPlayerLevel},
        {"maxLevelAchieved", &E::maxLevelAchieved},
        {"previousMaxLevelAchieved", &E::previousMaxLevelAchieved},
        {"woodworkingAchievement", &E::woodworkingAchievement},
        {"timeSinceLastOpenedGame", &E::timeSinceLastOpenedGame},
    }};
    return table;
}

const FieldTable<Currencies>& CurrenciesFields() {
    using C = Currencies;
    static const FieldTable<C> table{{
        {"coins", &C::coins},
        {"diamonds", &C::diamonds},
        {"checkedShopNotification", &C::checkedShopNotification},
    }};
    return table;
}

const FieldTable<TalentManager>& TalentManagerFields() {
    using T = TalentManager;
    static const FieldTable<T> table{{
        {"totalTalents", &T::totalTalents},
        {"unusedTalents", &T::unusedTalents},
        {"unclaimedTalents", &T::unclaimedTalents},
        {"unclaimedDiamonds", &T::unclaimedDiamonds},
        {"conversionCost", &T::conversionCost},
        {"resetAmount", &T::resetAmount},
    }};
    return table;
}

const FieldTable<UpgradeManager>& UpgradeManagerFields() {
    using U = UpgradeManager;
    static const FieldTable<U> table{{
        {"holdingButton", &U::holdingButton},
        {"upgradeReady", &U::upgradeReady},
        {"upgradeCounter", &U::upgradeCounter},
        {"goalsAvailable", &U::goalsAvailable},
        {"workerUpgradesAvailable", &U::workerUpgradesAvailable},
        {"trainingUpgradesAvailable", &U::trainingUpgradesAvailable},
        {"toolUpgradesAvailable", &U::toolUpgradesAvailable},
        {"researchUpgradesAvailable", &U::researchUpgradesAvailable},
        {"discoveryUpgradesAvailable", &U::discoveryUpgradesAvailable},
        {"timeHoldingButton", &U::timeHoldingButton},
        {"questCompleterTimer", &U::questCompleterTimer, Between(0, U::kQuestCompleterCooldown)},
        {"diamondMineTimer", &U::diamondMineTimer, Between(0, U::kDiamondMineCooldown)},
        {"isQuestCompleterActive", &U::isQuestCompleterActive},
        {"isDiamondMineActive", &U::isDiamondMineActive},
        {"upgradeType", &U::upgradeType},
    }};
    return table;
}

const FieldTable<Goals>& GoalFields() {
    using G = Goals;
    static const FieldTable<G> table = DescribedTable<G>({
        {"objectType", [](G& g) { return nlohmann::json(std::string(Text(g.objectType))); }},
    });
    return table;
}

const FieldTable<WorkerUpgrades>& WorkerFields() {
    static const FieldTable<WorkerUpgrades> table = DescribedTable<WorkerUpgrades>();
    return table;
}

const FieldTable<TrainingUpgrades>& TrainingFields() {
    static const FieldTable<TrainingUpgrades> table = DescribedTable<TrainingUpgrades>();
    return table;
}

const FieldTable<ToolUpgrades>& ToolFields() {
    using T = ToolUpgrades;
    static const FieldTable<T> table = DescribedTable<T>({
        {"requiredObject",
         [](T& t) {
             return nlohmann::json(t.requiredObject ? t.requiredObject->node : std::string());
         }},
    });
    return table;
}

}  // namespace sawdust::sim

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

// Rank, cap and price, which every row has.
template <typename R>
std::vector<Field<R>> RowFields() {
    return {
        {"upgradeCounter", &R::upgradeCounter},
        {"maxUpgrade", &R::maxUpgrade},
        {"activateQuantity", &R::activateQuantity},
        {"isLocked", &R::isLocked},
        {"isMaxed", &R::isMaxed},
    };
}

template <typename R>
std::vector<Field<R>> With(std::vector<Field<R>> fields, std::initializer_list<Field<R>> more) {
    fields.insert(fields.end(), more);
    return fields;
}

const FieldTable<WorkerUpgrades>& WorkerFields() {
    using W = WorkerUpgrades;
    static const FieldTable<W> table{
        With(RowFields<W>(), {
                                 {"workerName", &W::workerName},
                                 {"defaultActivateQuantity", &W::defaultActivateQuantity},
                                 {"d_WorkerCostTalent", &W::d_WorkerCostTalent},
                             })};
    return table;
}

const FieldTable<TrainingUpgrades>& TrainingFields() {
    using T = TrainingUpgrades;
    static const FieldTable<T> table{
        With(RowFields<T>(), {
                                 {"defaultActivateQuantity", &T::defaultActivateQuantity},
                                 {"d_TrainingCostTalent", &T::d_TrainingCostTalent},
                             })};
    return table;
}

const FieldTable<ToolUpgrades>& ToolFields() {
    using T = ToolUpgrades;
    static const FieldTable<T> table{
        With(RowFields<T>(),
             {
                 {"toolName", &T::toolName},
                 {"luckChance", &T::luckChance},
                 {"defaultLuckChance", &T::defaultLuckChance},
                 {"enhancementActive", &T::enhancementActive},
             }),
        {
            {"requiredObject",
             [](T& t) {
                 return nlohmann::json(t.requiredObject ? t.requiredObject->node : std::string());
             }},
        }};
    return table;
}

}  // namespace sawdust::sim

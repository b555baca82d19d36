// Field tables of experience, currencies, talents points, goals, the upgrade rows and the upgrade
// manager.
#include "app/sim/fields.h"

namespace sawdust::sim {

const FieldTable<Exp>& ExpFields() {
    // What is shown and settable, and within which bounds, is decided by Exp::Describe alone.
    static const FieldTable<Exp> table = DescribedTable<Exp>();
    return table;
}

const FieldTable<Currencies>& CurrenciesFields() {
    static const FieldTable<Currencies> table = DescribedTable<Currencies>();
    return table;
}

const FieldTable<TalentManager>& TalentManagerFields() {
    // Covers the manager's own fields; those of a single talent are in TalentFields.
    static const FieldTable<TalentManager> table = DescribedTable<TalentManager>();
    return table;
}

const FieldTable<UpgradeManager>& UpgradeManagerFields() {
    static const FieldTable<UpgradeManager> table = DescribedTable<UpgradeManager>();
    return table;
}

const FieldTable<Goals>& GoalFields() {
    using G = Goals;
    // Added as a query so that the category appears by its name and not as a number.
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
    // A tool without a required object shows an empty string there, so the key is present for
    // every tool. The loadout is shown whole, through a query, instead of entry by entry.
    static const FieldTable<T> table = DescribedTable<T>({
        {"requiredObject",
         [](T& t) {
             return nlohmann::json(t.requiredObject ? t.requiredObject->node : std::string());
         }},
        {"enhancementLoadout", [](T& t) { return nlohmann::json(t.enhancementLoadout); }},
    });
    return table;
}

}  // namespace sawdust::sim

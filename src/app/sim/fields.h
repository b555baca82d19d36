#pragma once

#include "app/sim/field_table.h"
#include "scene/campaign_scene.h"

namespace sawdust::sim {

// The field list of each class the driver shows and sets.
const FieldTable<CraftedObject>& ObjectFields();
// The scene controller with the navigator's open flags, shown as one manager as they always were.
const FieldTable<CampaignScene>& MainMenuFields();
const FieldTable<ObjectManager>& ObjectManagerFields();
const FieldTable<Exp>& ExpFields();
const FieldTable<Currencies>& CurrenciesFields();
const FieldTable<Ads>& AdsFields();
const FieldTable<Boosts>& BoostsFields();
const FieldTable<CoinPurchases>& CoinPurchasesFields();
const FieldTable<Storehouse>& StorehouseFields();
const FieldTable<TalentManager>& TalentManagerFields();
const FieldTable<FloatingText>& FloatingTextFields();
const FieldTable<UpgradeManager>& UpgradeManagerFields();
const FieldTable<QuestManager>& QuestManagerFields();
const FieldTable<ResearchManager>& ResearchManagerFields();  // research_commands.cpp
const FieldTable<ResearchUpgrades>& ResearchRowFields();     // research_commands.cpp
const FieldTable<Goals>& GoalFields();
const FieldTable<WorkerUpgrades>& WorkerFields();
const FieldTable<TrainingUpgrades>& TrainingFields();
const FieldTable<ToolUpgrades>& ToolFields();
const FieldTable<Talents>& TalentFields();
const FieldTable<Enhancements>& EnhancementsFields();    // enhancement_commands.cpp
const FieldTable<EquipmentUpgrades>& EquipmentFields();  // enhancement_commands.cpp
const FieldTable<Statistics>& StatisticsFields();        // statistics_commands.cpp
const FieldTable<Expertise>& ExpertisePanelFields();     // statistics_commands.cpp
// An object's seven expertise categories as the statistics window shows them.
nlohmann::json ObjectExpertiseJson(const CraftedObject& object);
const FieldTable<Tutorial>& TutorialFields();            // tutorial_commands.cpp

// A tool row by its name without spaces (progression_commands.cpp).
ToolUpgrades& RequireTool(CampaignScene& scene, const std::string& name);

// Fields the object's formulas read: setting one recomputes the stored results (input
// quantities, capacity, experience per unit, tool power). Other fields keep exactly what was set.
bool IsFormulaInput(const std::string& name);

}  // namespace sawdust::sim

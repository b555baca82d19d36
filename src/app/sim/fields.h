#pragma once

#include "app/sim/field_table.h"
#include "core/campaign_scene.h"

namespace sawdust::sim {

// The field list of each class the driver shows and sets.
const FieldTable<CraftedObject>& ObjectFields();
const FieldTable<MainMenu>& MainMenuFields();
const FieldTable<ObjectManager>& ObjectManagerFields();
const FieldTable<Exp>& ExpFields();
const FieldTable<Currencies>& CurrenciesFields();
const FieldTable<Ads>& AdsFields();
const FieldTable<Boosts>& BoostsFields();
const FieldTable<Storehouse>& StorehouseFields();
const FieldTable<TalentManager>& TalentManagerFields();
const FieldTable<FloatingText>& FloatingTextFields();
const FieldTable<UpgradeManager>& UpgradeManagerFields();
const FieldTable<QuestManager>& QuestManagerFields();
const FieldTable<ResearchManager>& ResearchManagerFields();
const FieldTable<ToolUpgrades>& ToolFields();
const FieldTable<Talents>& TalentFields();

// Fields that are results of the object's formulas: setting one keeps the value as set, setting
// any other field recomputes them.
bool IsDerivedObjectField(const std::string& name);

}  // namespace sawdust::sim

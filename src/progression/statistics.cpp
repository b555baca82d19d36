/*
 * Prepares everything the statistics page shows about one selected object: its stats, its inputs
 * or unlocking costs, and its rank in one expertise category. The browsing and action methods
 * change the selection, the category or the object and mostly raise a revision number. Display
 * then rebuilds the whole picture from the current state on each call. The expertise part is
 * driven by a table with one row per category, and browsing is limited to the objects the player's
 * best level has opened.
 */
#include "progression/statistics.h"

#include <algorithm>
#include <cmath>

#include "core/abbreviate_number.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/objects_list.h"
#include "progression/exp.h"

namespace sawdust {

namespace {

// One expertise category: the total it counts and the stat bonus each rank gives.
struct CategoryRule {
    const char* title;
    const char* counterName;
    const char* bonusLabel;
    double step;  // the bonus of one rank
    // Appended to the formatted bonus, so an empty unit leaves a bare number such as "+3".
    const char* unit;
    // Written out by hand rather than derived from step, so the two must be changed together.
    const char* nextBonus;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    float (*total)(const CraftedObject&);
};

// Category 0 counts what a consumable gave its consumers and what any other object gave the
// storehouse: each its own stash expertise.
constexpr CategoryRule kConsumedRule{
    "Consumable Expertise", "Consumed", "Stash: ", 20, "%", "+20%", [](const CraftedObject& o) {
        return o.totalConsumed;
    }};
// The position in this table is the category number. Category treats row 4, the experience row,
// specially by its index, so reordering the rows means updating that index too.
constexpr std::array<CategoryRule, kExpertiseCategoryCount> kCategories{{
    {"Storehouse Expertise", "Contributions", "Stash: ", 20, "%", "+20%",
     [](const CraftedObject& o) { return o.totalContributions; }},
    {"Luck Expertise", "Times Lucky", "Luck: ", 0.5, "%", "+.5%",
     [](const CraftedObject& o) { return static_cast<float>(o.totalLucky); }},
    {"Luck Power Expertise", "Lucky Crafts", "Luck Pwr: ", 1, "", "+1",
     [](const CraftedObject& o) { return o.totalLuckyCrafts; }},
    {"Speed Expertise", "Craft Cycles", "Speed: ", 0.05, "x", "+0.05x",
     [](const CraftedObject& o) { return o.totalCraftCycles; }},
    {"Experience Expertise", "Earned", "Exp: ", 20, "%", "+20%",
     [](const CraftedObject& o) { return o.totalExp; }},
    {"Power Expertise", "Produced", "Power: ", 1, "", "+1",
     [](const CraftedObject& o) { return o.totalCrafted; }},
    {"Tool Expertise", "Taps", "Tool Pwr: ", 0.25, "%", "+.25%",
     [](const CraftedObject& o) { return o.GetTotalSameToolTaps(); }},
}};

// Returns a reference to the constant itself, not a copy, because Category recognises the
// experience row by its address. An out-of-range category falls back to the nearest valid row.
const CategoryRule& RuleOf(const CraftedObject& object, int category) {
    if (category == 0 && object.isConsumable) return kConsumedRule;
    return kCategories[static_cast<size_t>(std::clamp(category, 0, kExpertiseCategoryCount - 1))];
}

std::string Whole(float value) {
    return AbbreviateNumber{}.Abbreviate(value);
}

}  // namespace

int Statistics::CheckRank(float totalAmount) {
    return CraftedObject::CheckRank(totalAmount);
}

float Statistics::GetNextRank(int rankValue) {
    // Each rank needs ten times the previous total: rank 0 aims for 1,000, rank 1 for 10,000 and
    // rank 2 for 100,000.
    return static_cast<float>(std::pow(10.0, rankValue + 3));
}

ExpertiseCategoryDisplay Statistics::Category(const CraftedObject& object, int category) {
    const CategoryRule& rule = RuleOf(object, category);
    ExpertiseCategoryDisplay shown;
    shown.title = rule.title;
    shown.counterName = rule.counterName;
    const float total = rule.total(object);
    // The rank comes from the unrounded total. For experience, 999.6 is shown as 1,000, yet the
    // rank is still judged on 999.6.
    shown.rank = CheckRank(total);
    // Experience is shown in whole points, so its bar is measured in them too; the rank is the
    // one the stat takes.
    shown.total = &rule == &kCategories[4] ? static_cast<float>(RoundToEven(total)) : total;
    shown.nextTotal = GetNextRank(shown.rank);
    // The clamp keeps the bar within its ends when the total lies outside the range up to the next
    // target.
    shown.fill = std::clamp(shown.total / shown.nextTotal, 0.0f, 1.0f);
    // Computed in double so 3 x 0.05 reads 0.15 rather than the float product's digits.
    const auto bonus = static_cast<float>(rule.step * shown.rank);
    shown.bonusLabel = rule.bonusLabel;
    shown.bonus = "+" + FormatGeneral(bonus) + rule.unit;
    shown.nextBonus = rule.nextBonus;
    shown.progressText = Whole(shown.total) + " / " + Whole(shown.nextTotal);
    return shown;
}

std::vector<CraftedObject*> Statistics::Browsable() const {
    if (!objects) return {};
    // Works on a copy, so trimming the list below leaves the shared object list untouched.
    std::vector<CraftedObject*> list = objects->objects;
    // Goes by the highest level achieved, not the current one, so a page once opened stays open
    // when the level drops. Without exp the page counts as closed.
    const bool secondPageClosed = !exp || exp->maxLevelAchieved < kSecondPageLevel;
    // The second-page objects are taken to be the last ones in the list. The size test keeps the
    // unsigned subtraction from wrapping and leaves a shorter list whole.
    if (secondPageClosed && list.size() > kSecondPageObjects) {
        list.resize(list.size() - kSecondPageObjects);
    }
    return list;
}

// Null is ignored, so the previous selection stays. Showing the object already selected still
// raises the revision.
void Statistics::Show(CraftedObject* object) {
    if (!object) return;
    referenceObject = object;
    ++revision;
}

// For the object already on the page only the revision rises, marking its values as changed.
void Statistics::SetValues(CraftedObject* object) {
    if (object != referenceObject) {
        Show(object);
    } else {
        ++revision;
    }
}

void Statistics::NextObject() {
    const std::vector<CraftedObject*> list = Browsable();
    if (list.empty()) return;
    const auto at = std::find(list.begin(), list.end(), referenceObject);
    // Wraps from the last object to the first. A selection that is not in the browsable list also
    // leads to the first, and testing for that beforehand keeps the iterator from stepping past
    // the end.
    Show(at == list.end() || at + 1 == list.end() ? list.front() : *(at + 1));
}

void Statistics::PreviousObject() {
    const std::vector<CraftedObject*> list = Browsable();
    if (list.empty()) return;
    const auto at = std::find(list.begin(), list.end(), referenceObject);
    // The mirror of NextObject: the first object, or one not in the list, leads to the last.
    Show(at == list.end() || at == list.begin() ? list.back() : *(at - 1));
}

void Statistics::NextCategory() {
    categories = (categories + 1) % kExpertiseCategoryCount;
    UpdateCategory();
}

void Statistics::PreviousCategory() {
    // Adding the count before the remainder keeps the result from going negative: from category 0,
    // -1 would stay -1 under % in C++, whereas this gives the last category.
    categories = (categories + kExpertiseCategoryCount - 1) % kExpertiseCategoryCount;
    UpdateCategory();
}

void Statistics::ActivateObject() {
    // An object that is already active is not activated again, though the revision rises either
    // way.
    if (referenceObject && !referenceObject->isActive) referenceObject->ActivateObject();
    ++revision;
}

void Statistics::TapObject() {
    if (referenceObject) referenceObject->TapObject();
    ++revision;
}

void Statistics::ToggleDescription(int number) {
    if (number < 0 || static_cast<size_t>(number) >= descriptions.size()) return;
    bool& shown = descriptions[static_cast<size_t>(number)];
    shown = !shown;
}

StatisticsDisplay Statistics::Display() const {
    StatisticsDisplay shown;
    CraftedObject* object = referenceObject;
    if (!object) return shown;
    shown.icon = object->childPosition;
    shown.name = object->GetName();
    shown.description = object->GetDescription();
    shown.active = object->isActive;
    shown.quantity = Whole(object->createdObject) + " / " + Whole(object->maxStash);
    shown.stash = FormatGeneral(object->GetStash());
    shown.luck = FormatGeneral(object->GetLuck()) + "%";
    shown.luckPower = FormatGeneral(object->GetLuckPower());
    shown.speed = FormatGeneral(object->GetSpeed()) + "x";
    shown.exp = AbbreviateNumber{}.AbbreviateSmall(object->GetExp());
    shown.power = std::to_string(object->GetPower());
    shown.toolPower = FormatGeneral(object->GetToolPower()) + "%";
    if (objects && object->toolUpgrades) {
        const auto& tools = objects->toolUpgrades;
        const auto at = std::find(tools.begin(), tools.end(), object->toolUpgrades);
        // The tool is identified by its position in the shared list; if it is not found there, the
        // field keeps its default.
        if (at != tools.end()) shown.tool = static_cast<int>(at - tools.begin());
    }
    // The inputs each cycle uses once unlocked, what unlocking it costs before.
    bool anyCost = false;
    // Starts true and is narrowed by each cost, so it means nothing without anyCost, which tells
    // whether there was a cost at all.
    bool allHeld = true;
    for (size_t i = 0; i < object->inputs.size(); ++i) {
        const InputSlot& input = object->inputs[i];
        const float quantity = shown.active ? input.requiredQuantity : input.activateQuantity;
        // Stops at the first unused slot instead of skipping it, so inputs must be filled from the
        // front. Writing the test as a negated comparison also stops on a NaN quantity.
        if (!input.dependantObject || !(quantity > 0)) break;
        StatisticsSlotDisplay& slot = shown.inputs[i];
        slot.shown = true;
        slot.icon = input.dependantObject->childPosition;
        // Only the text drops the fraction: a cost of 2.5 is shown as 2, while the check below
        // compares against the full 2.5.
        slot.quantity = Whole(std::trunc(quantity));
        slot.unlocked = input.dependantObject->isActive;
        if (!shown.active) {
            anyCost = true;
            allHeld = allHeld && input.dependantObject->createdObject >= input.activateQuantity;
        }
    }
    // An object with no unlocking cost is never offered here, even though allHeld is still true
    // for it.
    shown.canUnlock = !shown.active && anyCost && allHeld;
    // A second pass is needed because canUnlock is known only after all the costs have been
    // checked.
    for (StatisticsSlotDisplay& slot : shown.inputs)
        slot.activation = shown.canUnlock && slot.shown;
    shown.category = categories;
    shown.expertise = Category(*object, categories);
    const std::vector<CraftedObject*> list = Browsable();
    shown.browsable = static_cast<int>(list.size());
    const auto at = std::find(list.begin(), list.end(), object);
    // Positions count from 1, and 0 means the selected object is not among the browsable ones.
    shown.position = at == list.end() ? 0 : static_cast<int>(at - list.begin()) + 1;
    return shown;
}

}  // namespace sawdust

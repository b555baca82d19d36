/*
 * Walks a visitor through the object's fields, handing it a name and a way to reach each value,
 * and leaves it to the visitor what is done with them. The configuration comes first, then the
 * play values as State or Input, then the pointers to other parts of the game as Reference. No
 * object is touched here, so the visitor applies what it is given to an object of its own
 * choosing. Being a template, the body must be visible wherever Describe is called with a new
 * visitor type.
 */
#pragma once

// The one list of CraftedObject's fields beyond its configuration: what the driver shows and
// sets, which of them the formulas read, and the references the scene must wire.

#include "core/crafted_object.h"

namespace sawdust {

// V needs State and Input that take a member pointer with or without a bound, a State that also
// takes a callable, and Reference. A field added to the class stays unknown to visitors until it
// is listed.
template <typename V>
void CraftedObject::Describe(V& v) {
    using O = CraftedObject;
    // One lower bound of zero, shared by the lines that pass it; the flags and the temporary buffs
    // are described without a bound.
    const FieldBound count = AtLeast(0);
    ObjectConfig::Describe(v);
    v.State("childPosition", &O::childPosition, count);

    v.State("createdObject", &O::createdObject, count);
    v.Input("workersHired", &O::workersHired, count);
    v.Input("trainingReceived", &O::trainingReceived, count);
    // SetMaxStash recomputes this from the inputs, so a value set here lasts only until its next
    // run.
    v.State("maxStash", &O::maxStash, count);
    v.Input("storehouseStash", &O::storehouseStash, count);
    v.State("amount", &O::amount);
    v.State("isActive", &O::isActive);
    v.State("isReady", &O::isReady);
    v.State("isHidden", &O::isHidden);

    v.State("updateTimer", &O::updateTimer, count);
    v.State("craftTimer", &O::craftTimer, count);
    v.State("boostTimer", &O::boostTimer, count);
    v.State("modifiedTimer", &O::modifiedTimer, count);
    v.State("checkedTimers", &O::checkedTimers);
    // Rewritten by SetExpValues, which GetExp and GetContributionValue call before they use it.
    v.State("expPer", &O::expPer);

    // The input slots keep their numbered names.
    static constexpr const char* kRequired[] = {"requiredQuantity1", "requiredQuantity2",
                                                "requiredQuantity3"};
    static constexpr const char* kActivate[] = {"activateQuantity1", "activateQuantity2",
                                                "activateQuantity3"};
    // A member pointer cannot name a field inside an array element, so a lambda takes its place.
    // It captures i by value, to stay valid after the loop has moved on, and returns a reference
    // so that the slot itself can be written.
    for (size_t i = 0; i < 3; ++i) {
        v.State(
            kRequired[i], [i](O& o) -> float& { return o.inputs[i].requiredQuantity; }, count);
    }
    // A second loop keeps the three required quantities together, ahead of the activation ones.
    for (size_t i = 0; i < 3; ++i) {
        v.State(
            kActivate[i], [i](O& o) -> float& { return o.inputs[i].activateQuantity; }, count);
    }

    v.State("toolTalentRank", &O::toolTalentRank, count);
    v.Input("researchRank", &O::researchRank, count);
    v.Input("discoveryRank", &O::discoveryRank, count);
    v.Input("scrapyardStash", &O::scrapyardStash, count);
    v.Input("scrapyardStashPercent", &O::scrapyardStashPercent, count);
    v.Input("scrapyardContributionValuePercent", &O::scrapyardContributionValuePercent, count);
    v.Input("stashUpgrade", &O::stashUpgrade, count);
    v.Input("charmUpgrade", &O::charmUpgrade, count);
    v.Input("trinketUpgrade", &O::trinketUpgrade, count);
    v.State("toolPower", &O::toolPower);

    v.State("tapCounter", &O::tapCounter, count);
    v.State("autoTapCounter", &O::autoTapCounter, count);

    v.State("charmLuck", &O::charmLuck);
    v.State("charmStacks", &O::charmStacks, count);
    v.State("diamondLuck", &O::diamondLuck);
    v.State("diamondLuckPower", &O::diamondLuckPower);
    v.State("diamondSpeed", &O::diamondSpeed);
    v.State("diamondExp", &O::diamondExp);
    v.State("diamondPower", &O::diamondPower);
    v.State("diamondToolPower", &O::diamondToolPower);
    v.Input("diamondMultiplier", &O::diamondMultiplier);
    v.State("diamondMaterialsRequired", &O::diamondMaterialsRequired);
    v.Input("diamondMaterialsReduction", &O::diamondMaterialsReduction);
    v.State("diamondLuckTalent", &O::diamondLuckTalent);
    v.State("diamondLuckPowerTalent", &O::diamondLuckPowerTalent);
    v.State("diamondSpeedTalent", &O::diamondSpeedTalent);
    v.State("diamondExpTalent", &O::diamondExpTalent);
    v.State("diamondFlatExpTalent", &O::diamondFlatExpTalent);
    v.State("diamondPowerTalent", &O::diamondPowerTalent);
    v.State("tempPowerBuff", &O::tempPowerBuff);
    v.State("tempLuckBuff", &O::tempLuckBuff);
    v.State("tempLuckPowerBuff", &O::tempLuckPowerBuff);
    v.State("tempSuccessChanceBuff", &O::tempSuccessChanceBuff);
    v.State("tempBuffDuration", &O::tempBuffDuration);
    v.State("tempToolPower", &O::tempToolPower);
    v.State("tempTempAmountProduced", &O::tempTempAmountProduced);
    v.State("tempTempSuccessChance", &O::tempTempSuccessChance);
    v.State("tempTempBonusStats", &O::tempTempBonusStats);
    v.State("diamondToolCounter", &O::diamondToolCounter);
    v.State("preventSuccessfulTaps", &O::preventSuccessfulTaps);
    // Both proc flags are one-shot: SetMaxTimer clears each as it applies its cut to the cycle.
    v.State("hasTrinketProcced", &O::hasTrinketProcced);
    v.State("hasEnhancementProcced", &O::hasEnhancementProcced);

    v.Input("totalExp", &O::totalExp, count);
    v.Input("totalCrafted", &O::totalCrafted, count);
    v.Input("totalCraftCycles", &O::totalCraftCycles, count);
    v.Input("totalTaps", &O::totalTaps, count);
    v.State("totalTimeSkipped", &O::totalTimeSkipped, count);
    v.Input("totalLucky", &O::totalLucky, count);
    v.Input("totalLuckyCrafts", &O::totalLuckyCrafts, count);
    v.Input("totalContributions", &O::totalContributions, count);
    v.Input("totalConsumed", &O::totalConsumed, count);

    // Several of these are tested for null before use, but the LoadPrefs steps dereference
    // platform unchecked, so it must be wired before they run.
    v.Reference("platform", &O::platform);
    v.Reference("context", &O::context);
    v.Reference("objectManager", &O::objectManager);
    v.Reference("upgradeManager", &O::upgradeManager);
    v.Reference("workerUpgrades", &O::workerUpgrades);
    v.Reference("toolUpgrades", &O::toolUpgrades);
    v.Reference("trainingUpgrades", &O::trainingUpgrades);
    v.Reference("researchUpgrades", &O::researchUpgrades);
    v.Reference("discoveryUpgrades", &O::discoveryUpgrades);
    v.Reference("storehouseUpgrades", &O::storehouseUpgrades);
    v.Reference("statistics", &O::statistics);
    v.Reference("exp", &O::exp);
    v.Reference("adBonus", &O::adBonus);
    v.Reference("ads", &O::ads);
    v.Reference("boostBonus", &O::boostBonus);
    v.Reference("floatingText", &O::floatingText);
    v.Reference("objects", &O::objects);
    v.Reference("questManager", &O::questManager);
    v.Reference("enhancements", &O::enhancements);
    v.Reference("toolTalent", &O::toolTalent);
}

}  // namespace sawdust

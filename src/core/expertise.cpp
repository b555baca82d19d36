/*
 * Tracks one panel's running total against a target that grows tenfold with each activation. Start
 * restores the counter and total, derives the target and folds in offline progress; later
 * additions go through AddToTotalCounted. Each change of total or target must be followed by
 * UpdateQuantityTextAndActivationButtons, which sets the flag that Activate relies on.
 */
#include "core/expertise.h"

#include <cmath>

#include "core/abbreviate_number.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/saved_fields.h"

namespace sawdust {

void Expertise::Start(PreferenceStore& prefs) {
    LoadPrefs(prefs);
    SetRequiredAmount(prefs);
    UpdateDescription();
    CheckOfflineProgress();
}

void Expertise::LoadPrefs(PreferenceStore& prefs) {
    // The counter is stored under the bare node key, so that key marks a saved panel; otherwise
    // the current values are stored.
    if (prefs.HasKey(node)) {
        LoadFieldPrefs(*this, prefs, node);
    } else {
        SavePrefs(prefs);
    }
}

void Expertise::SavePrefs(PreferenceStore& prefs) const {
    SaveFieldPrefs(*this, prefs, node);
}

void Expertise::SetRequiredAmount(PreferenceStore& prefs) {
    // Counter 2 asks for 100 * 10^2 = 10000.
    activateQuantity = static_cast<float>(100 * std::pow(10.0, expertiseCounter));
    prefs.SetInt(node, expertiseCounter);
}

void Expertise::UpdateDescription() {
    const std::string object = requiredObject ? requiredObject->objectName : std::string();
    description_ = action + " " + AbbreviateNumber{}.Abbreviate(activateQuantity) + " " + object;
}

void Expertise::UpdateQuantityTextAndActivationButtons() {
    // Past the target the text stops at the target, while totalCounted keeps the excess.
    if (totalCounted >= activateQuantity) {
        const std::string asked = FormatGeneral(activateQuantity);
        requiredQuantity_ = asked + " / " + asked;
        activateShown_ = true;
    } else {
        const AbbreviateNumber abb;
        requiredQuantity_ = abb.Abbreviate(totalCounted) + " / " + abb.Abbreviate(activateQuantity);
        activateShown_ = false;
    }
}

void Expertise::AddToTotalCounted(float amount) {
    totalCounted += amount;
    UpdateQuantityTextAndActivationButtons();
}

void Expertise::CheckOfflineProgress() {
    totalCounted += offlineCounted;
    // Cleared so that a second call adds nothing.
    offlineCounted = 0;
    UpdateQuantityTextAndActivationButtons();
}

void Expertise::Keep(PreferenceStore& prefs) const {
    if (context && context->devOverride) return;
    SavePrefs(prefs);
}

void Expertise::Activate(PreferenceStore& prefs) {
    if (!activateShown_ || expertiseCounter >= kMaxCounter) return;
    // The total is not reset: 12000 counted against 1000 also meets the next target of 10000, so
    // the button stays shown.
    ++expertiseCounter;
    SetRequiredAmount(prefs);
    UpdateDescription();
    UpdateQuantityTextAndActivationButtons();
    Keep(prefs);
}

ExpertiseDisplay Expertise::Display() const {
    return {description_, requiredQuantity_, activateShown_, tabShown_};
}

}  // namespace sawdust

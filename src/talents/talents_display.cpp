// The texts of one talent's row: stars, description, price, unlock level and experience bonus.
#include <string>

#include "core/number_format.h"
#include "platform/widget_setters.h"
#include "platform/widgets.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"

namespace sawdust {

void Talents::UpdateTexts() {
    UpdateStars();
    UpdateDescription();
    UpdateCostText();
    UpdateUnlockText();
    UpdateBonusText();
}

void Talents::UpdateStars() {
    if (rankStars) {
        // Fills the star strip by the share of ranks bought: 3 of 5 gives 0.6. The casts avoid
        // integer division, and a maxRank of 0 gives an empty strip instead of a division by zero.
        rankStars->fillAmount =
            maxRank > 0 ? static_cast<float>(currentRank) / static_cast<float>(maxRank) : 0;
    }
}

// Builds the sentence from the flags in a fixed priority: percent before factor, and
// hasAdvancedDesc before hasAdvancedDescWithNumber, which repeats the number at the end. With
// powerPerRank 1.2 and rank 3 the value is 3.6.
std::string Talents::DescriptionText() const {
    // Rank 0 previews the first rank.
    const float v =
        currentRank == 0 ? powerPerRank : powerPerRank * static_cast<float>(currentRank);
    std::string number = FormatGeneral(v);
    // Only this percent form is rounded, so 3.6 reads as 4%. The rank 0 preview skips it and keeps
    // its fraction.
    if (hasPercent && hasAdvancedDesc && currentRank >= 1) number = std::to_string(RoundToEven(v));
    const std::string& d = defaultDesc;
    const std::string& a = advancedDesc;
    if (hasPercent) {
        if (hasAdvancedDesc) return d + " " + number + "% " + a + ".";
        if (hasAdvancedDescWithNumber) return d + " " + number + "% " + a + " " + number + ".";
        return d + " " + number + "%.";
    }
    if (hasFactor) {
        if (hasAdvancedDesc) return d + " " + number + "x " + a + ".";
        return d + " " + number + "x.";
    }
    if (hasAdvancedDesc) return d + " " + number + " " + a + ".";
    if (hasAdvancedDescWithNumber) return d + " " + number + " " + a + " " + number + ".";
    return d + " " + number + ".";
}

void Talents::UpdateDescription() {
    SetText(descriptionText, DescriptionText());
}

void Talents::UpdateCostText() {
    if (currentRank < maxRank) {
        SetText(talentCostText, std::to_string(CheckCost()));
        if (upgradeIcon && talentManager) upgradeIcon->spriteId = talentManager->defaultIcon;
        // Overrides the default icon set just above for diamond talents.
        if (upgradeIcon && isDiamond && talentManager) {
            upgradeIcon->spriteId = talentManager->diamondIcon;
        }
        return;
    }
    SetText(talentCostText, "MAXIMUM");
    // The icons come from the manager; without it the text still changes to the maximum but the
    // icon stays.
    if (!talentManager) return;
    if (isDiamond) {
        if (upgradeIcon) upgradeIcon->spriteId = talentManager->d_thumbsUpIcon;
        if (diamondMaxedButton) diamondMaxedButton->active = true;
    } else if (upgradeIcon) {
        upgradeIcon->spriteId = talentManager->thumbsUpIcon;
    }
}

void Talents::UpdateUnlockText() {
    SetText(requiredLevelText, std::to_string(requiredLevel));
}

void Talents::UpdateBonusText() {
    // No decimals are lost, since the bonus is a whole number: rank 4 reads +12% for an ordinary
    // talent and +20% for a diamond one.
    SetText(bonusExpText, "+" + FormatFixed(GetBonusExp(), 0) + "%");
}

}  // namespace sawdust

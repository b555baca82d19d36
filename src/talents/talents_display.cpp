// What one talent's row shows: stars, description, price, unlock level and experience bonus.
#include <string>

#include "core/number_format.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"

namespace sawdust {

// Builds defaultDesc, the number with its "%" or "x", then the optional second text. hasPercent is
// tested before hasFactor, so a talent with both shows a percentage. With powerPerRank 2 and rank
// 3 the number is 6; at rank 0 it is 2.
std::string Talents::DescriptionText() const {
    // Rank 0 previews the first rank.
    const float v =
        currentRank == 0 ? powerPerRank : powerPerRank * static_cast<float>(currentRank);
    std::string number = FormatGeneral(v);
    // From rank 1 on, a percentage followed by a second text goes through RoundToEven; the rank 0
    // preview keeps FormatGeneral's text.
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

TalentDisplay Talents::Display() const {
    TalentDisplay shown;
    shown.listed = listed;
    shown.locked = isLocked;
    shown.requiredLevel = requiredLevel;
    // The test keeps a maxRank of 0 from dividing by zero; rank 3 of 10 fills 0.3.
    shown.rankFill =
        maxRank > 0 ? static_cast<float>(currentRank) / static_cast<float>(maxRank) : 0;
    shown.description = DescriptionText();
    // Taken from the ranks, not from isMaxed, so it does not depend on when that flag was last
    // updated.
    shown.maxed = currentRank >= maxRank;
    shown.cost = CheckCost();
    if (talentManager) {
        const TalentManager& m = *talentManager;
        shown.costIcon = shown.maxed ? (isDiamond ? m.d_thumbsUpIcon : m.thumbsUpIcon)
                                     : (isDiamond ? m.diamondIcon : m.defaultIcon);
    }
    shown.buyShown = CanBuy();
    shown.diamondMaxed = isDiamond && shown.maxed;
    shown.bonus = GetBonusExp();
    return shown;
}

}  // namespace sawdust

// The goal's row: counter, description, reward and durations.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/campaign_context.h"
#include "platform/widgets.h"
#include "progression/goals.h"

namespace sawdust {

void Goals::UpdateQuantityTextAndActivationButtons() {
    if (!window || !context || !context->CheckIfActive(window)) return;
    if (goalRank >= maxRank) {
        if (requiredQuantityFrame) requiredQuantityFrame->active = false;
        return;
    }
    const std::string target = hasTime ? GetAbbreviatedTime(2) : abb.Abbreviate(activateQuantity);
    const bool reached = totalCounted >= activateQuantity;
    // A reached goal shows its target on both sides.
    const std::string counter =
        reached ? target : (hasTime ? GetAbbreviatedTime(1) : abb.Abbreviate(totalCounted));
    if (requiredQuantityText) requiredQuantityText->text = counter + " / " + target;
    if (activateButton && (reached || activateButton->active)) activateButton->active = reached;
}

void Goals::UpdateDescription() {
    if (!descriptionText) return;
    if (goalRank >= maxRank) {
        descriptionText->text = "Goal Complete";
        if (upgradeIcon) upgradeIcon->spriteId = thumbsUpIcon;
        return;
    }
    const std::string target = hasTime ? GetAbbreviatedTime(2) : abb.Abbreviate(activateQuantity);
    descriptionText->text =
        "<#ffffff>" + description1 + " </color>" + target + "<#ffffff> " + description2;
}

void Goals::UpdateCoinRewardText() {
    if (goalRank < maxRank) {
        if (coinRewardText) coinRewardText->text = "+" + std::to_string(goalRank + 1);
    } else if (coinRewardFrame) {
        coinRewardFrame->active = false;
    }
    if (rankStars) {
        rankStars->fillAmount =
            maxRank > 0 ? static_cast<float>(goalRank) / static_cast<float>(maxRank) : 1;
    }
}

std::string Goals::GetAbbreviatedTime(int returnString) const {
    const float value = returnString == 1 ? totalCounted : activateQuantity;
    const auto total = static_cast<int64_t>(std::max(0.0f, std::trunc(value)));
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    const auto part = [](int64_t amount, const char* unit) {
        return std::to_string(amount) + unit;
    };
    if (days > 0) {
        std::string text = part(days, "d");
        if (hours > 0) {
            text += " " + part(hours, "h");
            if (minutes > 0) text += " " + part(minutes, "m");
        }
        return text;
    }
    if (hours > 0) {
        std::string text = part(hours, "h");
        if (minutes > 0) {
            text += " " + part(minutes, "m");
            if (seconds > 0) text += " " + part(seconds, "s");
        }
        return text;
    }
    if (minutes > 0) return part(minutes, "m") + (seconds > 0 ? " " + part(seconds, "s") : "");
    if (seconds == 0 && returnString == 2) return "";
    return part(seconds, "s");
}

}  // namespace sawdust

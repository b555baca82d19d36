#include "upgrades/upgrade_row.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "talents/talents.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

bool Shows(const Widget* widget) {
    return widget && widget->active;
}

}  // namespace

void UpgradeRow::ShowPair(Widget* first, Widget* second, bool shown) {
    if (first) first->active = shown;
    if (second) second->active = shown;
}

void UpgradeRow::SetCounters() {
    if (upgradeCounters && maxUpgrade > 0) {
        upgradeCounters->fillAmount =
            static_cast<float>(upgradeCounter) / static_cast<float>(maxUpgrade);
    }
}

void UpgradeRow::ActivateButtons() {
    if (Shows(activateButton) && Shows(activateRequired)) return;
    ShowPair(activateButton, activateRequired, true);
}

void UpgradeRow::DeactivateButtons() {
    if (isMaxed || (!Shows(activateButton) && !Shows(activateRequired))) return;
    ShowPair(activateButton, activateRequired, false);
}

void UpgradeRow::ToggleDescription() {
    isDescOpen = !isDescOpen;
    if (descWindow) descWindow->active = isDescOpen;
    if (isLocked && inactiveDescWindow) inactiveDescWindow->active = isDescOpen;
}

void UpgradeRow::CloseDescription() {
    isDescOpen = false;
    if (descWindow) descWindow->active = false;
}

bool UpgradeRow::IsAffordable(const CraftedObject* payer) const {
    return payer && payer->createdObject >= activateQuantity;
}

void UpgradeRow::PayAndReport(CraftedObject& payer, QuestKind questKind) {
    if (upgradeManager) upgradeManager->IncreaseUpgradeCounter();
    payer.ConsumeObject(activateQuantity);
    if (goals) goals->AddToTotalCounted(GoalKind::Upgrade, 1);
    if (questManager) {
        questManager->ContributeToQuest("Upgrade", activateQuantity);
        questManager->ContributeToQuest(questKind, 1);
        questManager->ContributeToQuest("Purchase", 1);
    }
}

void UpgradeRow::PriceNextRank(float base, float talentRank) {
    if (upgradeCounter < maxUpgrade) {
        activateQuantity = base + base * talentRank * -0.2f;
    } else {
        upgradeCounter = maxUpgrade;
        if (upgradeIcon) upgradeIcon->spriteId = thumbsUpIcon;
    }
    UpdateQuantityTextAndActivationButtons();
}

int UpgradeRow::TalentRank(const Talents* talent) {
    return talent ? talent->currentRank : 0;
}

int UpgradeRow::LegacyRank(const std::string& key) const {
    const Platform* platform = context ? context->platform : nullptr;
    return platform
               ? ReadPref<int>(*platform->preferences, key, Between(0, std::max(maxUpgrade, 0)))
               : 0;
}

void UpgradeRow::RefreshUpgradeManager() {
    if (upgradeManager) upgradeManager->RefreshUpgrades();
}

void UpgradeRow::WriteCostLine(const CraftedObject* payer, bool affordable, bool wholeOwned,
                               bool markMaxed) {
    if (!window || !context || !context->CheckIfActive(window)) return;
    if (upgradeCounter >= maxUpgrade) {
        if (requiredQuantityText) requiredQuantityText->text = "MAXIMUM UPGRADE";
        if (!markMaxed) {
            DeactivateButtons();
        } else if (Shows(activateButton)) {
            // Hidden first, so the maxed flag does not keep them up.
            DeactivateButtons();
            isMaxed = true;
        }
        return;
    }
    const std::string cost = FormatGeneral(activateQuantity);
    if (affordable) {
        if (requiredQuantityText) requiredQuantityText->text = cost + " / " + cost;
        ActivateButtons();
        return;
    }
    const float owned = payer ? payer->createdObject : 0;
    if (requiredQuantityText) {
        requiredQuantityText->text =
            (wholeOwned ? FormatFixed(owned, 0) : FormatGeneral(owned)) + " / " + cost;
    }
    DeactivateButtons();
}

void UpgradeRow::SetTitleText(const std::string& text) {
    if (title) title->text = text;
}

void UpgradeRow::SetDescriptionText(const std::string& text) {
    if (upgradeDescription) upgradeDescription->text = text;
}

void UpgradeRow::ShowObjectIcons(const CraftedObject* object, const CraftedObject* payer) {
    if (icon && object && object->icon) icon->spriteId = object->icon->spriteId;
    if (requiredObjectIcon && payer && payer->icon) {
        requiredObjectIcon->spriteId = payer->icon->spriteId;
    }
}

void UpgradeRow::FollowObjectActivity() {
    const bool active = affectedObject && affectedObject->isActive;
    if (activeFrame) activeFrame->active = active;
    if (inactiveFrame) inactiveFrame->active = !active;
    isLocked = !active;
}

}  // namespace sawdust

/*
 * Ends a campaign's run in exchange for the talent points and diamonds it earned. The window's
 * controls lead to PrestigeGame, either directly or by way of a video, and CanPrestige guards each
 * step. PrestigeGame brings in the last contributions, raises the context's prestigeOverride,
 * clears the run's progress, claims the rewards, saves and asks for a reload. The order matters:
 * the override refuses a second prestige and also stops the storehouse from saving its old values
 * over the cleared record.
 */
#include "talents/prestige.h"

#include <cmath>
#include <string>

#include "ads/ads.h"
#include "core/campaign_context.h"
#include "core/number_format.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "persistence/manager/save_manager.h"
#include "persistence/save_state.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "storehouse/storehouse.h"
#include "talents/talent_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr int kLegacyQuestSlots = 3;
constexpr const char* kQuestKeySuffixes[] = {"Active", "QuestType", "QuestRarity", "QuestProgress",
                                             "QuestObjective"};

// The array keeps its length and only its values are cleared; an absent array stays absent.
template <typename T>
void Zero(SaveArray<T>& values) {
    if (values) std::fill(values->begin(), values->end(), T{});
}

}  // namespace

// Unclaimed talent points are required, so diamonds alone do not allow a prestige. Without a save
// manager the campaign counts as loaded.
bool Prestige::CanPrestige() const {
    if (!talents || !context || talents->unclaimedTalents <= 0 || context->prestigeOverride) {
        return false;
    }
    // Until the campaign has loaded there is no run to reset: a reset now would be overwritten.
    return !(context->saveManager && context->saveManager->isLoadingScene);
}

void Prestige::AskToPrestige() {
    if (CanPrestige()) PrestigeGame();
}

void Prestige::NoButton() {
    // On page 1 this control carries out the prestige; on other pages it closes the window.
    if (pageCounter == 1) {
        AskToPrestige();
    } else if (context) {
        context->DisablePrestigeWindow();
    }
}

void Prestige::WatchPrestigeVideo() {
    if (CanPrestige() && ads) ads->ShowAd(kVideoPlacement);
}

void Prestige::PrestigeGame() {
    // One prestige per scene, with something to claim, once the campaign has loaded.
    if (!CanPrestige()) return;
    // The contributions' experience may still raise the level, and with it the points claimed.
    if (storehouse) storehouse->ContributeResourcesForPrestige();
    // Raised only after the contributions, because Storehouse::SaveData does nothing once it is
    // set, and before the record is cleared.
    context->prestigeOverride = true;
    if (upgradeManager) upgradeManager->CompleteGoalsForPrestige();
    if (objectManager) {
        // Expertise outlasts the run, so it is stored before the objects are deactivated.
        objectManager->SaveObjectExpertise();
        objectManager->DeactivateObjects();
    }
    DeleteCampaignData();
    if (exp) exp->SetDefault();
    // Claiming also calls SaveGame, so the record has to be cleared by now.
    if (talents) talents->PrestigeTalentPoints();
    if (SaveManager* saver = context->saveManager) {
        saver->SaveAll();
        saver->SetPrestigeLoad();
    }
    UnlockAchievement(context->platform, GPGSIds::achievement_prestigious_woodworker);
    // The reload is only requested here. Until it happens the storehouse object still holds the
    // old run's values, as only its record was cleared.
    context->reloadRequested = true;
}

// Uses the context unchecked, relying on CanPrestige having passed in PrestigeGame. A missing
// record or preference store skips just its own part, and the goals are reset either way.
void Prestige::DeleteCampaignData() {
    SaveState* record = SaveRecord(context);
    const Platform* platform = context->platform;
    PreferenceStore* prefs = platform ? platform->preferences : nullptr;
    const std::string& scene = context->sceneName;
    if (record) {
        Zero(record->objectIsActive);
        Zero(record->objectTimers);
        Zero(record->craftedObjects);
        Zero(record->workerUpgrades);
        Zero(record->trainingUpgrades);
        Zero(record->toolUpgrades);
        record->storehouseExp = 0;
        // On the next load a 0 here makes the storehouse take its default limit. Scrap and
        // scrapyard ranks are left alone, since they survive a prestige.
        record->storehouseMaxExp = 0;
        record->storehouseRank = 0;
        record->storehouseLevel = 0;
        record->maxStash = 0;
    }
    if (objects) {
        for (Goals* goal : objects->goals) {
            if (prefs) {
                prefs->DeleteKey(goal->node);
                prefs->DeleteKey(goal->node + "Total");
            }
            goal->SetToDefault();
        }
    }
    if (!prefs) return;
    for (int slot = 0; slot < kLegacyQuestSlots; ++slot) {
        for (const char* suffix : kQuestKeySuffixes) {
            // Three slots with five suffixes make 15 keys, from Quest0Active to
            // Quest2QuestObjective, each behind the scene's name.
            prefs->DeleteKey(scene + "Quest" + std::to_string(slot) + suffix);
        }
    }
    prefs->DeleteKey(scene + "RequiredQuests");
    prefs->DeleteKey(scene + "CompletedQuests");
}

PrestigeDisplay Prestige::Display() const {
    PrestigeDisplay shown;
    if (talents) {
        shown.points = talents->unclaimedTalents;
        shown.diamonds = talents->unclaimedDiamonds;
    }
    if (exp) shown.bonus = exp->expMultiplier;
    shown.exactBonus = exactBonus_;
    return shown;
}

// Also drops the mark left by IncreaseExpMulti, so the bonus is no longer shown as raised by hand.
void Prestige::UpdateExpBonus() {
    if (exp) exp->UpdateExpMultiplier();
    exactBonus_ = false;
}

// Adds straight to the multiplier without touching any rank; the mark for exact display lasts
// until the next UpdateExpBonus.
void Prestige::IncreaseExpMulti(int amount) {
    if (!exp) return;
    exp->expMultiplier += static_cast<float>(amount);
    exactBonus_ = true;
}

}  // namespace sawdust

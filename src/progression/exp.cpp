// Experience, level-ups, the threshold table and what a level grants and reports.
#include "progression/exp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "platform/widget_setters.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "quests/quest_manager.h"
#include "services/game_reports.h"
#include "services/gpgs_ids.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// Threshold growth by the level just reached: the first divisor that divides it wins.
struct ThresholdStep {
    int divisor;
    float factor;
    float addend;
};
// Order matters, largest divisor first: level 150 divides by 75, 50, 25, 10 and 5 and must take
// the 75 row.
constexpr ThresholdStep kThresholdSteps[] = {
    {100, 2.0f, 5'000'000}, {75, 1.75f, 1'500'000}, {50, 1.5f, 750'000},
    {25, 1.25f, 150'000},   {10, 1.15f, 75'000},    {5, 1.1f, 25'000},
};
// The fallback when no row divides the level; its divisor is not tested.
constexpr ThresholdStep kOtherLevels{1, 1.05f, 1'500};

// Levels gated by the upgrade manager's unlocks end here.
constexpr int kLastButtonUnlockLevel = 125;
constexpr int kTalentMarkerLevel = 5;
constexpr int kWoodworkingBigStepLevel = 200;

}  // namespace

const Platform* Exp::GetPlatform() const {
    return context ? context->platform : nullptr;
}

void Exp::ReportQuest(QuestKind kind, double amount) {
    if (questManager) questManager->ContributeToQuest(kind, amount);
}

void Exp::AddExp(float amount) {
    if (amount <= 0) return;
    // The multiplier is a percentage: at 25, a gain of 100 adds 125.
    currentExp += amount * (1 + expMultiplier / 100);
    UpdateExpText();
    ReportQuest("GainExp", 1);
}

void Exp::AddPercentMaxExp(float amount) {
    // A share of the current threshold, without the multiplier: 10 at a maxExp of 2000 adds 200.
    currentExp += amount / 100 * maxExp;
    UpdateExpText();
    ReportQuest("GainExp", 1);
}

ExpDisplay Exp::Display() const {
    ExpDisplay d;
    d.levelText = std::to_string(playerLevel);
    if (playerLevel >= maxPlayerLevel) {
        d.levelColor = Color::Yellow();
        d.progressText = "Max Level";
        d.fill = 1;
        return d;
    }
    d.progressText = abb.Abbreviate(currentExp) + " / " + abb.Abbreviate(maxExp);
    // The guard avoids dividing by a zero threshold and shows a full bar instead.
    d.fill = maxExp > 0 ? currentExp / maxExp : 1;
    return d;
}

// Despite the name, this is where levels are gained. Each call climbs at most one level and then
// calls itself, until the experience left is below the threshold or the cap is reached.
void Exp::UpdateExpText() {
    if (playerLevel >= maxPlayerLevel) {
        // Experience keeps accumulating at the cap, but no level follows.
        playerLevel = maxPlayerLevel;
        return;
    }
    if (currentExp < maxExp) return;

    // The level rises first because the talent grant and the next threshold are both worked out
    // from the new level.
    playerLevel += 1;
    GrantTalentPoints();
    // The old threshold must be paid before IncreaseMaxExp replaces it; the surplus carries over.
    // From level 0 with 2500 of 1000, 1500 is left and the threshold becomes 1000 × 1.05 + 1500 =
    // 2550, so the climb stops at level 1.
    currentExp -= maxExp;
    IncreaseMaxExp();
    CheckMaxLevel();
    SaveGame(context);
    // Runs after CheckMaxLevel, since the marker depends on the best level reached.
    UpdateActivationButtons();
    // A large gain climbs several levels, each with every step above.
    UpdateExpText();
    // From here on the steps run once for each level gained, but after the recursion, so they see
    // the final level: a climb from 3 to 5 runs them twice, both times at level 5.
    if (talents) talents->UnlockTalents();
    if (goals) goals->AddToTotalCounted(GoalKind::Level, 1);
    ReportQuest("Level", 1);
    if (playerLevel <= kLastButtonUnlockLevel && upgrades) upgrades->CheckButtonUnlock();
    CheckAchievements();
}

void Exp::IncreaseMaxExp() {
    ThresholdStep step = kOtherLevels;
    for (const ThresholdStep& candidate : kThresholdSteps) {
        if (playerLevel % candidate.divisor == 0) {
            step = candidate;
            break;
        }
    }
    // Reaching level 10 with a threshold of 20000 gives 20000 × 1.15 + 75000 = 98000. Rounding
    // afterwards keeps the threshold a whole number.
    const float grown = maxExp * step.factor + step.addend;
    maxExp = std::nearbyint(grown);
}

void Exp::GrantTalentPoints() {
    if (!talents) return;
    // Integer division rounds up here: levels 1 to 10 grant one point each, 11 to 20 two each.
    talents->unclaimedTalents += (playerLevel + 9) / 10;
    // Each tenth level also grants diamonds, a tenth of the level: 3 at level 30.
    if (playerLevel % 10 == 0) talents->unclaimedDiamonds += playerLevel / 10;
}

void Exp::UpdateExpMultiplier() {
    if (talents) expMultiplier = talents->GetTotalBonusExp();
}

void Exp::CheckMaxLevel() {
    // Climbing again through levels already reached, as after SetDefault, counts nothing here.
    if (maxLevelAchieved >= playerLevel) return;
    IncrementAchievement(GetPlatform(), GPGSIds::achievement_master_woodworker, 1);
    maxLevelAchieved = playerLevel;
}

void Exp::CheckAchievements() {
    if (!context) return;
    if (context->sceneName == "Woodworking") {
        if (playerLevel > woodworkingAchievement) {
            const bool bigStep = playerLevel >= kWoodworkingBigStepLevel ||
                                 maxLevelAchieved >= kWoodworkingBigStepLevel;
            IncrementAchievement(GetPlatform(), GPGSIds::achievement_master_woodworker,
                                 bigStep ? kWoodworkingBigStepLevel : 1);
        }
        // The best level is sent, not the current one, which may be lower after a reset.
        ReportLeaderboardScore(GetPlatform(), GPGSIds::leaderboard_max_woodworking_level_achieved,
                               maxLevelAchieved);
    } else if (context->sceneName == "Blacksmithing") {
        ReportLeaderboardScore(GetPlatform(), GPGSIds::leaderboard_max_blacksmithing_level_achieved,
                               maxLevelAchieved);
    }
}

void Exp::SetAchievement() {
    const Platform* platform = GetPlatform();
    if (!context || context->sceneName != "Woodworking" || !platform) return;
    PreferenceStore& prefs = *platform->preferences;
    // The preference is handed over once: its value wins over the record, and deleting the key
    // sends later starts to the record.
    if (prefs.HasKey("WoodworkingAchievement")) {
        woodworkingAchievement = prefs.GetInt("WoodworkingAchievement");
        prefs.DeleteKey("WoodworkingAchievement");
    } else if (SaveState* record = SaveRecord(context)) {
        // Zero in the record means no value yet, so both the field and the record are seeded from
        // the best level.
        if (record->woodworkingAchievement != 0) {
            woodworkingAchievement = record->woodworkingAchievement;
        } else {
            woodworkingAchievement = record->woodworkingAchievement = maxLevelAchieved;
        }
    }
    IncrementAchievement(platform, GPGSIds::achievement_master_woodworker,
                         std::min(woodworkingAchievement, kWoodworkingBigStepLevel));
}

void Exp::UpdateActivationButtons() {
    if (!talents) return;
    for (const Talents* talent : talents->talents) {
        if (!talent) continue;
        const bool affordable = !talent->isMaxed && talent->CheckCost() <= talents->unusedTalents &&
                                maxLevelAchieved >= talent->requiredLevel;
        // previousMaxLevelAchieved is the best level as it stood at load, so this holds once the
        // player has passed it since then.
        const bool newRecord = playerLevel > previousMaxLevelAchieved;
        if ((affordable || newRecord) && maxLevelAchieved >= kTalentMarkerLevel) {
            talentMarker = true;
            // One qualifying talent is enough; going on would let the next one clear the marker.
            // With no talents in the list the marker keeps its last value.
            return;
        }
        talentMarker = false;
    }
}

// Resets the run but keeps maxLevelAchieved, which SaveData writes out again with the fresh
// values.
void Exp::SetDefault() {
    currentExp = 0;
    playerLevel = 0;
    maxExp = defaultMaxExp;
    SaveData();
}

void Exp::OnStart() {
    // Must come before the level-up check, which can raise maxLevelAchieved and compares levels
    // against woodworkingAchievement.
    SetAchievement();
    // Before the bonus is known, so a stored surplus levels up at load.
    UpdateExpText();
    UpdateExpMultiplier();
}

void Exp::SaveData() {
    if (!context || context->devOverride) return;
    if (SaveState* record = SaveRecord(context)) {
        SaveFields(*this, *record);
        // These three are copied by hand, as LoadData reads them back by hand after the described
        // fields.
        record->maxExp = maxExp;
        record->level = playerLevel;
        record->maxLevel = maxLevelAchieved;
    }
    if (const Platform* platform = GetPlatform()) {
        // The key is per scene, such as "WoodworkingMaxLevel", and LoadPrefs reads the same one.
        platform->preferences->SetInt(context->sceneName + "MaxLevel", maxLevelAchieved);
    }
}

void Exp::LoadData() {
    const SaveState* record = SaveRecord(context);
    if (!record) return;
    LoadFields(*this, *record);
    maxExp = record->maxExp;
    playerLevel = std::clamp(record->level, 0, maxPlayerLevel);
    maxLevelAchieved = std::clamp(record->maxLevel, 0, maxPlayerLevel);
    if (playerLevel != record->level || maxLevelAchieved != record->maxLevel) {
        LogDiagnostic("save record: level " + std::to_string(record->level) + ", maxLevel " +
                      std::to_string(record->maxLevel) + " clamped to the level cap");
    }
    // Written as a negation so that NaN, which fails every comparison, is reset along with zero
    // and negative values.
    if (!(maxExp > 0)) {
        // No level can need nothing to reach: the record is damaged, start the bar again.
        LogDiagnostic("save record: maxExp " + std::to_string(record->maxExp) + " reset");
        maxExp = defaultMaxExp;
        currentExp = 0;
    }
    // Taken before OnStart, so a level gained from stored surplus at load still counts as a new
    // record for the marker.
    previousMaxLevelAchieved = maxLevelAchieved;
    OnStart();
}

void Exp::LoadPrefs() {
    const Platform* platform = GetPlatform();
    if (!platform) return;
    const PreferenceStore& prefs = *platform->preferences;
    const std::string& scene = context->sceneName;
    LoadFieldPrefs(*this, prefs, scene);
    maxExp = ReadPref<float>(prefs, scene + "MaxExp", AtLeast(0));
    const FieldBound level = Between(0, maxPlayerLevel);
    playerLevel = ReadPref<int>(prefs, scene + "Level", level);
    maxLevelAchieved = ReadPref<int>(prefs, scene + "MaxLevel", level);
    previousMaxLevelAchieved = maxLevelAchieved;
    // A zero threshold marks a scene with nothing stored; the defaults are saved before OnStart
    // uses them.
    if (maxExp == 0) {
        // A new game.
        currentExp = 0;
        playerLevel = 0;
        maxExp = defaultMaxExp;
        SaveData();
    }
    OnStart();
}

}  // namespace sawdust

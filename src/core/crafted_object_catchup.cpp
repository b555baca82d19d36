// Time spent away turned into production: the catch-up after a load and the coin-shop overtime.
#include <algorithm>
#include <cmath>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/saved_fields.h"
#include "persistence/manager/save_manager.h"
#include "platform/platform.h"
#include "progression/exp.h"

namespace sawdust {

namespace {

float RoundToTenths(float value) {
    return static_cast<float>(std::nearbyint(value * 10.0) / 10);
}

}  // namespace

float CraftedObject::SavedProgress(bool hasSave) const {
    if (!hasSave) return ReadPref<float>(*platform->preferences, node + "Timer", AtLeast(0));
    if (!context || !context->saveManager) return 0;
    const SaveArray<float>& timers = context->saveManager->state.objectTimers;
    const auto index = static_cast<size_t>(childPosition);
    return timers && index < timers->size() ? (*timers)[index] : 0;
}

// Production made while away goes to the offline pools, never to the live counters.
void CraftedObject::ReportOfflineCycles(float units, float experience, float cycles,
                                        OfflineExp report) {
    if (report == OfflineExp::Always || experience > 0) {
        exp->offlineExp += experience;
        IncreaseExpertise(ExpertiseTotal::Exp, experience);
        ReportOfflineGoal(GoalSlot::Experience, "EarnExp", experience);
        ReportQuest("Exp", experience);
        if (report != OfflineExp::CraftingOnly) ReportQuest("EarnExp", experience);
    }
    ReportOfflineGoal(GoalSlot::Craft, "Power", units);
    ReportOfflineGoal(GoalSlot::Craft, "Speed", cycles);
    ReportQuest("Power", units);
    ReportQuest("Speed", cycles);
    IncreaseExpertise(ExpertiseTotal::Crafted, units);
    IncreaseExpertise(ExpertiseTotal::CraftCycles, cycles);
}

void CraftedObject::CheckTimers(bool hasSave) {
    if (!isActive || checkedTimers) return;
    const float away = context ? context->timeSinceLastOpenedGame : 0;
    const float cycle = craftTimer;
    const float capacity = maxStash;
    const float saved = SavedProgress(hasSave);
    const auto power = static_cast<float>(GetPower());

    if (DiamondTalent(6) >= 1) expPer *= 1 + 0.2f * static_cast<float>(DiamondTalent(6));

    const float wholeCycles = cycle > 0 ? std::trunc(away / cycle) : 0;
    // For the welcome-back line: what the workers made, and how long the stash then stood full.
    float made = 0;
    float fullFor = createdObject >= capacity ? away : -1;
    const auto fills = [&](float room) {
        made = std::max(0.0f, room);
        const float filling = power > 0 ? std::ceil(made / power) * cycle : away;
        fullFor = std::max(0.0f, away - filling);
    };
    if (away >= cycle * capacity && workersHired >= 1) {
        const float room = capacity - createdObject;
        ReportOfflineCycles(room, expPer * room, std::ceil(room / power), OfflineExp::Always);
        fills(room);
        createdObject = capacity;
        updateTimer = 0;
    } else if (wholeCycles >= 1 && workersHired >= 1) {
        const float output = wholeCycles * power;
        amount = output;
        if (createdObject + output >= capacity) {
            const float room = capacity - createdObject;
            ReportOfflineCycles(room, room * expPer, std::ceil(room / power),
                                OfflineExp::CraftingOnly);
            fills(room);
            createdObject = capacity;
            updateTimer = 0;
        } else {
            ReportOfflineCycles(output, expPer * output, wholeCycles, OfflineExp::Always);
            made = output;
            createdObject += output;
            // The running cycle continues from the seconds left over.
            updateTimer = away - wholeCycles * cycle;
        }
    } else if (workersHired == 0 && saved > 0 && saved != cycle && away + saved > 0) {
        // A hand-run cycle resumes; one that passed its length waits at its end and completes
        // on the next frame that has room in the stash.
        updateTimer = std::min(away + saved, cycle);
        isReady = true;
    }
    // A clock moved back past the saved progress restarts the cycle and pays nothing.
    if (away + saved < 0) {
        if (workersHired == 0) isReady = false;
        SetTimer();
        UpdateQuantityIfVisible();
    }
    if (workersHired >= 1 && context) context->awayReport.Add(made, fullFor);
    createdObject = RoundToTenths(createdObject);
    UpdateQuantityIfVisible();
    UpdateTimerIfVisible();
    checkedTimers = true;
}

void CraftedObject::ActivateOvertime(int overtimeMinutes) {
    if (!isActive) {
        SetTimer();
        return;
    }
    const float span = static_cast<float>(overtimeMinutes) * 60;
    const auto power = static_cast<float>(GetPower());
    const float wholeCycles = craftTimer > 0 ? std::trunc(span / craftTimer) : 0;
    const auto fill = [&](OfflineExp report) {
        const float room = maxStash - createdObject;
        ReportOfflineCycles(room, expPer * room, std::ceil(room / power), report);
        createdObject = maxStash;
        updateTimer = craftTimer;  // the cycle waits, full
    };
    if (span > craftTimer * maxStash && workersHired > 0 && createdObject < maxStash) {
        fill(OfflineExp::Always);
    } else if (workersHired > 0 && wholeCycles >= 1) {
        const float output = wholeCycles * power;
        if (createdObject + output > maxStash) {
            fill(OfflineExp::IfAny);
        } else {
            ReportOfflineCycles(output, expPer * output, wholeCycles, OfflineExp::Always);
            createdObject += output;
            updateTimer = 0;
        }
    } else if (isReady && createdObject < maxStash) {
        // Shorter than a cycle, or hand-run: the bought minutes count as progress of the running
        // cycle, and a cycle they complete pays at once.
        updateTimer += span;
        if (updateTimer >= craftTimer) {
            const float produced = std::min(power, maxStash - createdObject);
            ReportOfflineCycles(produced, expPer * produced, 1, OfflineExp::Always);
            createdObject += produced;
            updateTimer = 0;
            // As after any completed cycle: the next one pays its inputs or waits for a tap.
            isReady = false;
        }
    }
    createdObject = RoundToTenths(createdObject);
    UpdateQuantityIfVisible();
    UpdateTimerIfVisible();
}

}  // namespace sawdust

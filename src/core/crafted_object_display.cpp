// The object's tile: quantity, timer bar and countdown, and the statistics mirror.
#include <charconv>
#include <cmath>
#include <string_view>

#include "ads/ads.h"
#include "ads/boosts.h"
#include "core/abbreviate_number.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/number_format.h"
#include "progression/goals.h"
#include "progression/statistics.h"
#include "research/research_upgrades.h"
#include "storehouse/storehouse.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

namespace {

// Writes "1m 15.4s" or "9.0s" into `out`: minutes and seconds are the parts of the duration.
// From an hour on the tenths give way to the hours ("1h 2m 5s") and from a day to the days
// ("1d 3h 46m"): minutes alone would wrap and read as a short cycle.
// This runs for every shown tile on every frame and the text changes a tenth of a second at a
// time, so it is built on the stack and written only when it differs (said by the result).
bool WriteCountdown(std::string& out, float seconds) {
    const double clamped = std::max(0.0, static_cast<double>(seconds));
    const auto millis = static_cast<int64_t>(std::floor(clamped * 1000 + 0.5));
    const int64_t days = millis / 86'400'000;
    const int64_t hours = (millis / 3'600'000) % 24;
    const int64_t minutes = (millis / 60'000) % 60;
    const int64_t wholeSeconds = (millis / 1000) % 60;
    const int64_t tenths = (millis % 1000) / 100;
    char text[96];
    char* at = text;
    char* const end = text + sizeof text - 4;  // room for the separators
    const auto part = [&](int64_t value, char letter, bool last) {
        at = std::to_chars(at, end, value).ptr;
        *at++ = letter;
        if (!last) *at++ = ' ';
    };
    if (days > 0) {
        part(days, 'd', false);
        part(hours, 'h', false);
        part(minutes, 'm', true);
    } else if (hours > 0) {
        part(hours, 'h', false);
        part(minutes, 'm', false);
        part(wholeSeconds, 's', true);
    } else {
        if (minutes > 0 || clamped >= 60) part(minutes, 'm', false);
        at = std::to_chars(at, end, wholeSeconds).ptr;
        *at++ = '.';
        at = std::to_chars(at, end, tenths).ptr;
        *at++ = 's';
    }
    const std::string_view shown(text, static_cast<size_t>(at - text));
    if (out == shown) return false;
    out.assign(shown);
    return true;
}

// A full stash's timer on the boost's yellow bar: yellow text there would not read.
constexpr Color kTextOnYellowBar = Color::FromBytes(60, 40, 0);

}  // namespace

bool CraftedObject::IsWorkshopCovered() const {
    return context && context->IsWorkshopCovered();
}

void CraftedObject::SetTimerColors() {
    greenTimer = Color::FromBytes(0, 255, 50, 255);
    blueTimer = Color::FromBytes(0, 200, 255, 255);
    yellowTimer = Color::FromBytes(255, 255, 0, 255);
}

Color CraftedObject::CurrentBarColor() const {
    // A boost wins over the advertisement bonus.
    if (boostBonus && boostBonus->isActive) return yellowTimer;
    if (ads && ads->isActive) return blueTimer;
    return greenTimer;
}

void CraftedObject::UpdateQuantityText() {
    // Whole units as the tile holds them: a late-game stash of trillions reads "3.9T".
    tile.Set(tile.quantity, AbbreviateNumber{}.Abbreviate(createdObject));
    if (createdObject >= maxStash) {
        tile.Set(tile.quantityColor, Color::Yellow());
        tile.Set(tile.timerFill, 1.0f);
        tile.Set(tile.timerColor, CurrentBarColor());
    } else {
        tile.Set(tile.quantityColor, Color::White());
    }
    SetStatisticValues();
}

void CraftedObject::UpdateQuantityIfVisible() {
    if (!IsWorkshopCovered() && !isHidden) UpdateQuantityText();
}

void CraftedObject::ShowCountdown(float seconds) {
    if (WriteCountdown(tile.timerText, seconds)) tile.changed = true;
}

void CraftedObject::UpdateTimerText() {
    const auto clear = [this] {
        tile.Set(tile.timerFill, 0.0f);
        tile.Set(tile.timerText, std::string_view());
        triggerOnce = true;
    };
    if (isActive && !isHidden) {
        if (modifiedTimer > 1 || workersHired == 0) {
            tile.Set(tile.timerTextColor, Color::White());
            tile.Set(tile.timerColor, CurrentBarColor());
            if (!isReady) {
                ShowCountdown(craftTimer);
                tile.Set(tile.timerFill, 0.0f);
            } else {
                ShowCountdown(craftTimer - updateTimer);
                tile.Set(tile.timerFill, craftTimer > 0 ? updateTimer / craftTimer : 0.0f);
            }
            if (createdObject == maxStash) {
                // Past a minute the seconds alone are hard to read: the countdown's form.
                if (craftTimer < 60) {
                    tile.Set(tile.timerText, FormatFixed(craftTimer, 1) + "s");
                } else {
                    ShowCountdown(craftTimer);
                }
                tile.Set(tile.timerTextColor,
                         CurrentBarColor() == yellowTimer ? kTextOnYellowBar : yellowTimer);
                tile.Set(tile.timerFill, 1.0f);
            }
            triggerOnce = false;
        } else if (!triggerOnce) {
            // Cycles of a second or less show a rate instead of a flickering countdown.
            tile.Set(tile.timerFill, 1.0f);
            // A float rate: 1 / 0.8f is 1.25 there, a tie shown as 1.3.
            tile.Set(tile.timerText,
                     FormatFixed(static_cast<float>(GetPower()) / craftTimer, 1) + " / s");
            triggerOnce = true;
        }
        SetStatisticValues();
    } else if (isHidden) {
        if (!triggerOnce) {
            clear();
            SetStatisticValues();
        }
    } else {
        if (tile.timerFill != 0 && !triggerOnce) clear();
        SetStatisticValues();
    }
}

void CraftedObject::UpdateTimerIfVisible() {
    if (!IsWorkshopCovered() && !isHidden) UpdateTimerText();
}

// Redraws only the states that stand still. In particular, UpdateObjectTimer returns early on a
// full stash, so such a tile would otherwise keep old text or colours after a change.
void CraftedObject::RefreshTimerText() {
    if (!isHidden && (createdObject == maxStash || !isReady)) UpdateTimerText();
}

void CraftedObject::RefreshInfo() {
    // Clearing the mark first forces a rate that is already on show to be written again, for
    // example after power or speed has changed.
    triggerOnce = false;
    UpdateTimerIfVisible();
    UpdateQuantityIfVisible();
}

void CraftedObject::UpdateUpgradeText() {}

// The statistics window mirrors the reference object's tile display.
void CraftedObject::SetStatisticValues() {
    if (!context || !context->IsStatisticsOpen() || !statistics ||
        statistics->referenceObject != this) {
        return;
    }
    statistics->SetValues(this);
}

}  // namespace sawdust

// The tool-enhancement effect of each category, run by every tool tap once the tool's enhancement
// is unlocked: chance-based gifts, buffs and skips built from the nine slots of the loadout.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/campaign_context.h"
#include "core/category_rules.h"
#include "core/crafted_object.h"
#include "core/enhancement_effects.h"
#include "core/floating_text.h"
#include "core/number_format.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "progression/exp.h"
#include "upgrades/enhancements.h"
#include "upgrades/tool_upgrades.h"

namespace sawdust {

namespace {

// Doubling and tripling effects repeat on every tap of a long cycle; past these the numbers
// would overflow long before they could matter.
constexpr int kMaxMultiplier = 1024;
// Starting from 1, a power that doubles on each tap would pass this cap on the twentieth doubling,
// at 1,048,576.
constexpr int kMaxEffectPower = 1'000'000;
constexpr float kMaxEffectToolPower = 1000;

// Schedule cancels and invokes under this one name. If the two differed, an older wait would stay
// alive and end a newer buff early.
constexpr const char* kDeactivate = "DeactivateTemporaryBuffs";

// Both ends of the range are inclusive, and the list size stops the loop, so `last` may lie past
// the end. The default `except` matches no index.
int CountActive(const std::vector<CraftedObject*>& list, size_t first, size_t last,
                size_t except = SIZE_MAX) {
    int count = 0;
    for (size_t i = first; i <= last && i < list.size(); ++i) {
        if (i != except && list[i]->isActive) ++count;
    }
    return count;
}

int CountAll(const std::vector<CraftedObject*>& list) {
    // On an empty list size() - 1 would wrap to the largest size_t, so that case is answered
    // first.
    return list.empty() ? 0 : CountActive(list, 0, list.size() - 1);
}

}  // namespace

// One tap's view of the object and its tool's loadout.
struct EnhancementTap {
    // Held by reference for the length of one tap, so nothing that runs later may keep this
    // struct; Schedule captures the object's own pointer instead.
    CraftedObject& o;
    const ToolUpgrades& tool;
    float baseSkip;

    int E(int n) const { return tool.CheckEnhancementValue(n); }
    float F(int n) const { return static_cast<float>(E(n)); }
    bool A(int n) const { return tool.CheckIfEnhancementActive(n); }
    bool Chance(float x) const { return o.platform->random->Chance(x); }
    bool Percent(float x) const { return o.Draw100AtMost(x); }
    // An integer from `min` up to, not including, `maxExclusive`.
    int Draw(int min, int maxExclusive) const {
        return o.platform->random->Range(min, maxExclusive);
    }
    // Skips can push updateTimer past craftTimer, so the rest is floored at zero and shares of it
    // do not turn negative.
    float Left() const { return std::max(o.craftTimer - o.updateTimer, 0.0f); }
    // Dereferences without a check: Run has already returned when the object has no list.
    const ObjectsList& Registry() const { return *o.objects; }
    int Active(size_t first, size_t last, size_t except = SIZE_MAX) const {
        return o.objects ? CountActive(o.objects->objects, first, last, except) : 0;
    }
    // `n` counts from 1, so Input(1) is inputs[0]. The result may be null; Units and GiftWithExp
    // both check for that.
    CraftedObject* Input(int n) const {
        return o.inputs[static_cast<size_t>(n - 1)].dependantObject;
    }

    void Skip(float seconds) const {
        // Written as a negated comparison so that NaN is turned away along with zero and negative
        // values, before it can reach the timer and the totals.
        if (!(seconds > 0)) return;
        o.updateTimer += seconds;
        o.totalTimeSkipped += seconds;
        o.ReportGoal(GoalSlot::ToolTime, "SkipTime", seconds);
        o.ReportQuest("SkipTime", seconds);
    }
    // A gift of units; a formula that comes out at nothing or below gives nothing.
    static void Units(CraftedObject* to, int units) {
        if (to && units > 0) to->CreateObjectWithAmount(units);
    }
    void Gift(int units) const { Units(&o, units); }
    // A gift to another object earning it `bonus` more experience points per unit.
    static void GiftWithExp(CraftedObject* to, int units, int bonus) {
        if (!to) return;
        // The bonus must be in place, and GetExp run, before the units are created. Afterwards it
        // is taken back and GetExp runs again, so a bonus of 25 covers this gift and leaves
        // diamondExp as it was.
        to->diamondExp += bonus;
        to->GetExp();
        Units(to, units);
        to->diamondExp -= bonus;
        to->GetExp();
    }
    // Unlike the bonus in GiftWithExp, these points are not taken back here: they stay in
    // diamondExp after the tap.
    void AddExp(int points) const {
        o.diamondExp += points;
        o.GetExp();
    }
    void Multiply(int factor) const {
        // The cap is applied after each step, so the product stays small enough for an int: at
        // most 1024 times the next factor.
        o.diamondMultiplier = std::min(o.diamondMultiplier * factor, kMaxMultiplier);
    }
    void AddPower(int64_t amount) const {
        // `amount` is 64-bit, so the sum is formed in 64 bits and clamped before it is narrowed.
        // Doubling a power of 600,000 gives 1,000,000, not an overflow.
        o.diamondPower =
            static_cast<int>(std::clamp<int64_t>(o.diamondPower + amount, 0, kMaxEffectPower));
    }
    void AddToolPower(float amount) const {
        o.diamondToolPower = std::min(o.diamondToolPower + amount, kMaxEffectToolPower);
    }
    // The timed buffs end together; a new one restarts the wait.
    void Schedule(double seconds) const {
        Scheduler& scheduler = *o.platform->scheduler;
        // The latest call decides for all timed buffs, even when it is shorter: a 3 s buff set
        // just after a 7 s one ends both after 3 s.
        scheduler.Cancel(&o, kDeactivate);
        CraftedObject* object = &o;
        scheduler.Invoke(&o, kDeactivate, std::max(seconds, 0.0),
                         [object] { object->DeactivateTemporaryBuffs(); });
    }
    void Buff(int power, float seconds) const {
        // The buffs are assigned, not added, so a second Buff while one is running replaces its
        // values and restarts the wait instead of stacking.
        o.tempPowerBuff = power;
        if (A(2)) o.tempLuckPowerBuff = power;
        if (A(6)) o.tempSuccessChanceBuff = 10;
        Schedule(seconds);
        Fired("Power +" + std::to_string(power) + " for " + FormatGeneral(seconds) + " s", "buff",
              static_cast<float>(power));
    }
    // What the player sees of an effect that fired, and what tools hear of it.
    void Fired(const std::string& text, const char* kind, float amount) const {
        // The activity listener and the floating text are both optional, and each is told
        // independently of the other.
        if (o.platform->activity) o.platform->activity->OnEnhancementEffect(o.node, kind, amount);
        if (o.floatingText) o.floatingText->InitFloatingEffectText(&o, text);
    }
    void FiredGift(int units) const {
        if (units > 0) Fired("Gift +" + std::to_string(units), "gift", static_cast<float>(units));
    }
    void FiredSkip(float seconds) const {
        if (seconds > 0) Fired("Skip " + FormatFixed(seconds, 1) + " s", "skip", seconds);
    }
};

// Two gifts are possible on one tap: a counted one on the fifth tap after a reset, and one by
// chance. When the chance passes 100, the surplus becomes the chance of doubling the gift: g = 130
// leaves x = 30.
void EnhancementEffects::Wood(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // The upper bound is exclusive, so d runs from -1 to 3. With E(1) = 2 and E(4) = 1 the gift is
    // 3 to 7 units before doubling.
    const int d = t.Draw(-1, 4);
    int c = t.E(1) + d * t.E(4) + 2;
    float g = o.GetLuck() * t.F(3) + 30;
    if (t.A(0)) g += 5.0f * static_cast<float>(t.Active(0, 4));
    const float x = g - 100;
    const auto maybeDouble = [&] {
        // Works on `c` itself, so a doubling in the counted gift also carries into the gift by
        // chance further down.
        if (t.A(6) && g > 100 && t.Chance(static_cast<float>(std::nearbyint(x)))) c *= 2;
    };
    if (t.A(5)) {
        o.diamondToolCounter += 1;
        if (o.diamondToolCounter > 4) {
            o.diamondToolCounter = 0;
            maybeDouble();
            // An odd gift becomes even: 5 units turn into 8. It comes after the doubling, whose
            // result is even and so gains nothing here.
            if (c % 2 != 0 && t.A(7)) c += 3;
            t.Gift(c);
            t.AddPower(2 * t.E(2));
            t.FiredGift(c);
        }
    }
    if (t.Chance(static_cast<float>(std::nearbyint(g)))) {
        maybeDouble();
        const int units = c % 2 != 0 && t.A(7) ? c + 3 : c;
        t.Gift(units);
        t.AddPower(2 * t.E(2));
        t.FiredGift(units);
    } else if (t.A(8)) {
        o.diamondLuck += 5;
    }
}

// Gifts come by count, not by chance: the counter rises on each tap and a gift follows at the
// threshold. E(6) trades size for pace, taking 10 units off the gift and 2 taps off the wait.
void EnhancementEffects::Ore(EnhancementTap& t) {
    CraftedObject& o = t.o;
    const int threshold = 5 - t.E(0) - 2 * t.E(6);
    o.tapCounter = threshold;
    // With E(1) = 2 and E(6) = 0 this is 25 units; a successful luck roll makes it 28, and the
    // doubling after that 50 or 56.
    int a = 5 * t.E(1) - 10 * t.E(6) + 15;
    if (t.A(4) && t.Chance(o.GetLuck())) a = 5 * t.E(1) - 10 * t.E(6) + 18;
    if (t.A(7) && t.Percent(5)) a *= 2;
    // Lifts the counter to the threshold before the increment below, so the gift falls on this
    // same tap.
    if (t.A(3) && t.Percent(5)) o.diamondToolCounter = threshold;
    o.diamondToolCounter += 1;
    if (o.diamondToolCounter >= threshold) {
        // The points are added before the gift, so they are already in diamondExp when its units
        // are created.
        if (t.A(2)) t.AddExp(5);
        o.diamondLuckPower += a * t.E(5);
        t.Gift(a);
        o.diamondToolCounter = 0;
        t.FiredGift(a);
    }
    if (t.A(8)) t.Skip(0.05f * o.updateTimer);
}

void EnhancementEffects::Feathers(EnhancementTap& t) {
    CraftedObject& o = t.o;
    o.diamondLuck += t.F(5);
    // E(4) lowers the chance by 20 a step but adds 3 units to the gift and opens the doubling
    // roll.
    const float h = o.GetLuck() * (t.F(3) + 1) + 25 * t.F(6) + 15 * t.F(0) - 20 * t.F(4);
    if (t.Chance(h)) {
        // A higher chance also enlarges the gift: h = 60 with E(7) = 1 adds 3 units.
        const float x = h * 0.05f * t.F(7);
        int gift = 3 * t.E(4) + 2 * t.E(1) + 3;
        if (t.A(4) && t.Chance(o.GetLuck())) {
            gift = (gift + static_cast<int>(std::floor(x))) * 2;
        } else {
            gift += static_cast<int>(std::floor(x));
        }
        // The cost of E(6) is taken after the doubling, so it is not doubled. A base of 10 with x
        // = 3 gives 13 or, doubled, 26; with E(6) = 1 that leaves 10 or 23.
        const int units = gift - 3 * t.E(6);
        EnhancementTap::GiftWithExp(&o, units, 25 * t.E(2));
        t.FiredGift(units);
    } else if (t.A(8)) {
        t.AddPower(3);
    }
}

// Misses can store up a better chance and a larger gift. A success clears the stored chance but
// leaves the stored units, so later gifts keep what the misses added.
void EnhancementEffects::Firewood(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // Luck counts against the chance here when E(4) is above zero: with E(0) = 2, E(4) = 1, luck
    // 10 and nothing stored it is 30 + 50 - 10 = 70.
    float chance = o.tempTempSuccessChance + 15 * t.F(0) + 50 - o.GetLuck() * t.F(4);
    if (t.A(3)) chance += 2.0f * static_cast<float>(CountAll(t.Registry().nonconsumables));
    if (t.Chance(chance)) {
        o.tempTempSuccessChance = 0;
        if (t.A(2)) t.AddExp(1);
        const int a = t.E(1) + 5 * t.E(4) + o.tempTempAmountProduced + 2;
        if (t.A(5)) t.AddPower(a);
        if (t.A(8)) o.diamondLuck += 5;
        t.Gift(a);
        const int t0 = o.DiamondTalent(0);
        // Each level is worth 15 points: level 2 pays 30, and the same 30 goes to the expertise
        // total, the goal and both quest names.
        if (t0 >= 1) {
            const float gain = 15.0f * static_cast<float>(t0);
            o.exp->AddExp(gain);
            o.IncreaseExpertise(ExpertiseTotal::Exp, gain);
            o.ReportGoal(GoalSlot::Experience, "EarnExp", gain);
            o.ReportQuest("Exp", gain);
            o.ReportQuest("EarnExp", gain);
        }
        t.FiredGift(a);
    } else {
        if (t.A(6)) o.tempTempSuccessChance += 5;
        if (t.A(7)) o.tempTempAmountProduced += 1;
    }
}

void EnhancementEffects::Ingots(EnhancementTap& t) {
    CraftedObject& o = t.o;
    float chance = 15 * t.F(0) + 25;
    if (t.A(3)) chance += 5.0f * static_cast<float>(t.Active(6, 10));
    // Whole steps of 25 levels count, by integer division: level 60 gives 2 steps, or +10.
    if (t.A(6) && o.exp) chance += 5.0f * static_cast<float>(o.exp->playerLevel / 25);
    if (t.Chance(chance)) {
        if (t.A(7)) {
            o.diamondLuckPower += 3 * o.tempTempAmountProduced;
        } else {
            t.AddPower(o.tempTempAmountProduced + 2 * t.E(1) + 3);
        }
        if (t.A(2)) o.diamondLuck += 1;
        // Cleared only after one of the two branches above has spent the stored misses, as luck
        // power or as power.
        o.tempTempAmountProduced = 0;
        if (t.A(8)) EnhancementTap::GiftWithExp(t.Input(1), 2, 5);
        t.Fired("Power up", "power", 1);
    } else if (t.A(4)) {
        o.tempTempAmountProduced += 1;
    }
    // Counted apart from the chance above, so a miss moves this forward as well; the third tap
    // skips a tenth of the time already elapsed.
    if (t.A(5)) {
        o.tapCounter += 1;
        if (o.tapCounter > 2) {
            o.tapCounter = 0;
            t.Skip(0.1f * o.updateTimer);
        }
    }
}

void EnhancementEffects::Arrows(EnhancementTap& t) {
    CraftedObject& o = t.o;
    bool success = false;
    if (!o.preventSuccessfulTaps) {
        float chance = o.GetLuck() * t.F(3) + 10 * t.F(0) - 15 * t.F(3) + 15;
        // E(6) doubles the chance and halves the seconds skipped.
        if (t.A(6)) chance *= 2;
        success = t.Chance(chance);
    }
    if (success) {
        // A share of the time left: 40 s left with E(1) = 1 gives 10%, or 4 s.
        float s = t.Left() * (5 * t.F(1) + 5) * 0.01f;
        if (t.A(6)) s *= 0.5f;
        if (t.A(4)) t.Multiply(2);
        if (t.A(7)) {
            o.preventSuccessfulTaps = true;
            t.Multiply(3);
        }
        o.diamondLuck += 3 * t.F(8);
        // Read after both Multiply calls, so this tap's own factors count: 4 s at multiplier 1
        // becomes 8 s with A(4), and 24 s with A(7) as well.
        const float skipped = s * static_cast<float>(o.diamondMultiplier);
        o.updateTimer += skipped;
        o.totalTimeSkipped += skipped;
        if (t.A(2) && !t.Registry().consumables.empty()) {
            EnhancementTap::Units(t.Registry().consumables[0], 1);
        }
        // The goal and quest hear of `s` while the timer moved by the multiplied seconds, which is
        // why the steps of Skip are written out here.
        o.ReportGoal(GoalSlot::ToolTime, "SkipTime", s);
        o.ReportQuest("SkipTime", s);
        t.FiredSkip(skipped);
    } else if (t.A(5)) {
        const float s = t.Left() * 0.01f * static_cast<float>(o.diamondMultiplier);
        o.updateTimer += s;
        o.totalTimeSkipped += s;
    }
}

void EnhancementEffects::Bowstrings(EnhancementTap& t) {
    CraftedObject& o = t.o;
    float chance = 5 * t.F(0) - 5 * t.F(7) - 25 * t.F(4) + 10;
    if (t.A(6)) chance *= 2;
    if (t.Chance(chance)) {
        // Set outright, not multiplied up, so successes in a row do not compound it.
        o.diamondMultiplier = std::min(t.E(8) + 1, kMaxMultiplier);
        o.GetExp();
        t.AddPower(5 * t.E(2));
        // A share of the whole cycle, not of the time left: for a 60 s cycle with E(1) = 1 and
        // E(7) = 0 it is 70%, or 42 s.
        float s = o.craftTimer * (30 * t.F(7) + 20 * t.F(1) + 50) * 0.01f;
        if (t.A(6)) s *= 0.5f;
        // A skip past the end takes exactly the time left.
        const float skipped = std::min(s, t.Left());
        t.Skip(skipped);
        t.FiredSkip(skipped);
    } else {
        // Assigned, so repeated misses do not add up the tool power, whereas the experience on the
        // next line does grow.
        o.diamondToolPower = 10 * t.F(4);
        t.AddExp(5 * t.E(5));
    }
}

void EnhancementEffects::Coal(EnhancementTap& t) {
    CraftedObject& o = t.o;
    if (t.Chance(o.GetLuck() * t.F(3) + 15 * t.F(0) + 40)) {
        // Copied before the store is cleared. After three misses with E(4) = 1 it holds 1.5, so a
        // success with E(1) = 1 adds 4.5 luck.
        const float b = o.tempTempBonusStats;
        o.tempTempBonusStats = 0;
        if (t.A(8)) t.AddExp(5);
        t.AddPower(2 * t.E(2));
        o.diamondLuck += b + t.F(1) + 2;
        o.diamondLuckPower += 2 * t.E(7);
        if (t.A(5)) t.Gift(2 * t.E(5));
        t.Fired("Luck +" + FormatGeneral(b + t.F(1) + 2), "luck", b + t.F(1) + 2);
    } else {
        o.tempTempBonusStats += 0.5f * t.F(4);
    }
}

void EnhancementEffects::Bows(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // Luck gained from earlier successes raises this chance when E(6) is above zero, so successes
    // feed further ones.
    const float chance = o.tempTempSuccessChance + 50 + 15 * t.F(0) + o.GetToolPower() * t.F(3) +
                         o.diamondLuck * t.F(6) - 25 * t.F(7);
    if (t.Chance(chance)) {
        // Raised before the luck is worked out, so with E(4) = 1 each success is worth one more
        // than the last.
        o.tapCounter += t.E(4);
        const float luck = t.F(1) + 1.5f + 2.5f * t.F(7) + static_cast<float>(o.tapCounter);
        o.diamondLuck += luck;
        o.diamondLuckPower += t.E(2);
        o.tempTempSuccessChance = 0;
        t.Fired("Luck +" + FormatGeneral(luck), "luck", luck);
    } else if (t.A(5)) {
        t.AddToolPower(2);
    }
    if (t.A(8)) {
        o.diamondToolCounter += 1;
        if (o.diamondToolCounter >= 3) {
            // The counter is not reset here, so these bonuses repeat on each tap while it stands
            // at three or more. They follow the reset on success, so the +5 chance is kept for the
            // next tap.
            o.diamondLuck += 5;
            o.tempTempSuccessChance += 5;
        }
    }
}

void EnhancementEffects::Weapons(EnhancementTap& t) {
    CraftedObject& o = t.o;
    const int toolRank = t.tool.upgradeCounter;
    // Computed afresh on each tap, so the +5 added below lasts for this tap alone. With E(1) = 2,
    // E(4) = 1 and rank 10 it is 1 + 1 + 1 = 3.
    o.tempTempBonusStats = 0.5f * t.F(1) + 1 + 0.1f * t.F(4) * static_cast<float>(toolRank);
    float h = o.GetToolPower() * t.F(6) + 15 * t.F(0) + 50;
    if (t.A(3)) h += 5.0f * static_cast<float>(t.Active(12, 16));
    if (t.A(8)) {
        o.tapCounter += 1;
        // From the third tap the multiplier doubles whether or not the tap succeeds: starting at
        // 1, ten doublings reach the cap.
        if (o.tapCounter > 2) t.Multiply(2);
    }
    if (!o.preventSuccessfulTaps && t.Chance(h)) {
        if (t.A(7)) {
            o.preventSuccessfulTaps = true;
            o.tempTempBonusStats += 5;
        }
        const float bonus = o.tempTempBonusStats * static_cast<float>(o.diamondMultiplier);
        t.AddToolPower(bonus);
        if (t.A(5) && t.Percent(10)) {
            EnhancementTap::Units(t.Input(1), 2);
            EnhancementTap::Units(t.Input(2), 1);
        }
        if (t.A(2)) t.Skip(0.05f * o.updateTimer);
        t.Fired("Tool Power +" + FormatGeneral(bonus), "toolPower", bonus);
    }
}

void EnhancementEffects::Sheets(EnhancementTap& t) {
    CraftedObject& o = t.o;
    o.tempBuffDuration = 2 * t.F(4) - t.F(7) + 5;
    const int power = 3 * t.E(7) + 2 * t.E(1) + 3;
    if (t.A(8)) {
        o.diamondToolCounter += 1;
        if (o.diamondToolCounter > 4) {
            o.diamondToolCounter = 0;
            // The chance roll below may call Buff again on this tap; the values are the same, so
            // that only restarts the wait.
            t.Buff(power, o.tempBuffDuration);
        }
    }
    // Read after the counted buff, so the 10 points that Buff sets with A(6) already help this
    // roll, and later ones until the buff ends.
    float chance = static_cast<float>(o.tempSuccessChanceBuff) + 10 * t.F(0) + 15;
    if (t.A(3)) chance += static_cast<float>(t.Active(17, SIZE_MAX));
    if (t.Chance(chance)) {
        t.Buff(power, o.tempBuffDuration);
    } else if (t.A(5)) {
        t.Skip(0.2f * t.baseSkip);
    }
}

void EnhancementEffects::Lumber(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // From -2 to 7, as the upper bound is exclusive. With E(1) = 2, E(4) = 1 and E(6) = 0 the gift
    // is 3 to 12 units before doubling.
    const int e = t.Draw(-2, 8);
    o.diamondToolCounter += 1;
    if (t.A(5)) t.AddToolPower(2);
    int a = t.E(1) + e * t.E(4) - 2 * t.E(6) + 3;
    if (t.A(7) && t.Percent(5)) a *= 2;
    const int b = 5 - t.E(0) - 2 * t.E(6);
    // Comes after the increment and sets the threshold itself, which the `>=` below accepts, so
    // the gift falls on this tap.
    if (t.A(3) && t.Percent(5)) o.diamondToolCounter = b;
    if (o.diamondToolCounter >= b) {
        if (t.A(2)) t.Skip(0.25f * t.Left());
        EnhancementTap::GiftWithExp(&o, a, 15 * t.E(8));
        // Tool power built up by A(5) lasts until a gift and then starts again from zero.
        o.diamondToolPower = 0;
        o.diamondToolCounter = 0;
        t.FiredGift(a);
    }
}

void EnhancementEffects::Rivets(EnhancementTap& t) {
    CraftedObject& o = t.o;
    float c = 20;
    if (t.A(3)) c += 3.0f * static_cast<float>(t.Active(23, 27));
    if (t.A(0)) c += 0.5f * o.GetLuck() + 5;
    if (t.Chance(c)) {
        if (t.A(6)) {
            o.tempLuckBuff = 10;
            t.Schedule(5);
        }
        int b = t.E(1) + 3;
        if (t.A(4)) b += t.Draw(-1, 2);
        // Comes after the random part, so it works on the final number: with E(1) = 1 the draw
        // gives 3, 4 or 5, and the 4 becomes 7.
        if (b % 2 == 0 && t.A(7)) b += 3;
        if (t.A(2)) t.AddPower(b);
        t.Gift(b);
        t.FiredGift(b);
    } else if (t.A(5)) {
        t.Skip(0.1f * t.Left());
    }
}

void EnhancementEffects::Nails(EnhancementTap& t) {
    CraftedObject& o = t.o;
    float e = 5 * t.F(6) + 10 * t.F(0) + 15;
    if (t.A(3)) e += 0.5f * static_cast<float>(CountAll(t.Registry().objects));
    t.AddPower(t.E(6));
    if (t.A(4)) {
        // Adds the power to itself, E(6) included: 5 with E(6) = 1 becomes 6, then 12. AddPower's
        // cap is what bounds this over many taps.
        t.AddPower(o.diamondPower);
        e *= 0.5f;
    }
    if (t.Chance(e)) {
        // Replaces the power that earlier taps built up: E(1) = 2 gives 7 whatever it was. The
        // luck power and the gift below use this new value.
        o.diamondPower = 2 * t.E(1) + 3;
        if (t.A(7)) o.diamondLuckPower += o.diamondPower;
        if (t.A(2)) t.Gift(o.diamondPower);
        t.Fired("Power " + std::to_string(o.diamondPower), "power",
                static_cast<float>(o.diamondPower));
    } else {
        if (t.A(5)) t.AddExp(5);
        if (t.A(8)) t.AddToolPower(2);
    }
}

void EnhancementEffects::Plating(EnhancementTap& t) {
    CraftedObject& o = t.o;
    float f = t.F(3) * static_cast<float>(t.tool.upgradeCounter) +
              static_cast<float>(o.tempSuccessChanceBuff) - 5 * t.F(4) + 10;
    // Positions 17 to 25 without 22, so at most 8 points.
    if (t.A(0)) f += static_cast<float>(t.Active(17, 25, 22));
    if (t.Chance(f)) {
        o.diamondToolCounter = 0;
        int a = t.E(1) + 2 * t.E(4) + 2;
        if (t.A(7) && t.Percent(30)) a *= 2;
        const int bonus = 5 * t.E(2);
        if (t.A(8)) {
            EnhancementTap::GiftWithExp(t.Input(1), a - 1, bonus);
            EnhancementTap::GiftWithExp(t.Input(2), a - 1, bonus);
            if (t.A(5)) EnhancementTap::GiftWithExp(t.Input(3), a - 1, bonus);
        } else {
            // E(5) widens the draw: 0 gives input 1 alone, 1 gives inputs 1 and 2, 2 gives all
            // three. A larger draw matches no input, hence the range check.
            const int l = t.Draw(1, t.E(5) + 2);
            if (l >= 1 && l <= 3) EnhancementTap::GiftWithExp(t.Input(l), a, bonus);
        }
        t.Fired("Inputs +" + std::to_string(a), "inputGift", static_cast<float>(a));
    } else if (t.A(6)) {
        o.diamondToolCounter += 1;
        if (o.diamondToolCounter >= 3) {
            // A success resets the counter, so this takes three misses without one between.
            // Further misses set the buff again and restart its 3 s.
            o.tempSuccessChanceBuff = 25;
            t.Schedule(3);
        }
    }
}

void EnhancementEffects::Furniture(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // Drawn before the roll, on misses too; moving it into the branch would change the sequence of
    // random numbers.
    const int h = t.Draw(1, 101);
    if (t.Chance(o.GetToolPower() * t.F(3) + 10 * t.F(0) + 10 + 20 * t.F(6))) {
        float s = 0.5f * t.F(1) + 1 + (static_cast<float>(h) / 100) * t.F(4);
        if (t.A(7)) s *= 2;
        // The cost of E(6) comes after the doubling, then the cap at the time left. With E(1) = 2,
        // E(4) = 1 and h = 50 the skip is 2.5 s, doubled to 5 s, and 4.5 s with E(6) = 1.
        s = std::min(s - 0.5f * t.F(6), t.Left());
        t.Skip(s);
        if (t.A(5)) t.AddExp(5);
        t.FiredSkip(s);
    } else {
        if (t.A(2)) t.AddToolPower(3);
        t.Skip(std::min(t.A(7) ? 0.2f : 0.1f, t.Left()));
    }
}

void EnhancementEffects::Leather(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // Fixed before this tap can add to the stored amount, so the +2 below does not enlarge a gift
    // made on the same tap.
    const int a = t.E(1) + o.tempTempAmountProduced + 5 * t.E(7) + 3;
    o.diamondToolCounter += 1;
    if (t.A(6) && t.Percent(10)) o.diamondToolCounter += 1;
    if (t.A(4) && t.Percent(10)) o.tempTempAmountProduced += 2;
    const auto gift = [&] {
        o.diamondExp += 5 * t.E(2);
        t.Gift(a);
        o.tempTempAmountProduced = 0;
        if (t.A(8)) t.AddPower(a);
        t.FiredGift(a);
    };
    if (o.diamondToolCounter >= 2 * t.E(7) - t.E(3) + 5) {
        gift();
        o.diamondToolCounter = 0;
    }
    // Independent of the counter, so a tap that reached the count can give twice.
    if (t.A(0) && t.Percent(5)) gift();
    if (t.A(5)) t.Skip(0.05f * t.Left());
}

void EnhancementEffects::Fabric(EnhancementTap& t) {
    CraftedObject& o = t.o;
    // Worked out before tempToolPower is cleared. With E(1) = 2 and E(6) = 0 it starts at 1.0, and
    // four misses with E(4) = 1 bring it down to 0.8.
    float r = 0.25f * t.F(1) + 0.5f - 0.2f * t.F(6) - o.tempToolPower;
    if (t.A(7)) r += 0.01f * static_cast<float>(CountAll(t.Registry().objects));
    if (t.Chance(o.tempTempSuccessChance + 5 * t.F(0) + 10 * t.F(6) + 15)) {
        t.AddPower(2 * t.E(2));
        if (t.A(5)) t.Gift(3);
        // Reset before the extra tap, so that tap starts from the base chance: one extra tap per
        // success, not a chain that never ends.
        o.diamondToolCounter = 0;
        o.tempTempSuccessChance = 0;
        o.tempToolPower = 0;
        t.Fired("Extra tap", "extraTap", 1);
        if (r > 0) o.SpeedUp(r);
    } else {
        if (t.A(8)) t.AddToolPower(o.GetToolPower());
        if (t.A(3)) {
            o.diamondToolCounter += 1;
            if (o.diamondToolCounter > 2) {
                o.diamondToolCounter = 0;
                o.tempTempSuccessChance += 25;
            }
        }
        o.tempToolPower += 0.05f * t.F(4);
    }
}

void EnhancementEffects::Royalties(EnhancementTap& t) {
    CraftedObject& o = t.o;
    bool success = false;
    if (!o.preventSuccessfulTaps) {
        const float chance = 0.5f * t.F(3) * static_cast<float>(o.GetPower()) + 20 * t.F(0) + 30 +
                             10 * t.F(6) - 10 * t.F(7);
        success = t.Chance(chance);
    }
    if (success) {
        const float speed = 1.5f * t.F(6) + 3 * t.F(1) + 20 * t.F(4) + 5;
        // Successes add up, with E(1) = 2 alone giving 11 each. The text shows the capped total,
        // while the activity listener gets this tap's share.
        o.diamondSpeed += speed;
        t.AddPower(2 * t.E(7));
        o.hasEnhancementProcced = true;
        if (t.A(4)) o.preventSuccessfulTaps = true;
        if (t.A(8) && t.Percent(50)) t.AddExp(15);
        t.Fired("Next cycle -" +
                    FormatGeneral(std::min(o.diamondSpeed, CraftedObject::kMaxEnhancementCut)) +
                    "%",
                "speed", speed);
    } else if (t.A(2) && t.Percent(10)) {
        EnhancementTap::Units(t.Input(1), 3);
    }
    if (t.A(5)) {
        o.diamondToolCounter += 1;
        const auto& consumables = t.Registry().consumables;
        // The gift goes to the fourth consumable, so the list must hold more than three.
        if (o.diamondToolCounter >= 3 && consumables.size() > 3)
            EnhancementTap::Units(consumables[3], 1);
    }
}

void EnhancementEffects::Armor(EnhancementTap& t) {
    CraftedObject& o = t.o;
    if (t.A(5)) {
        o.diamondToolCounter += 1;
        if (o.diamondToolCounter >= 5) {
            for (int n = 1; n <= 3; ++n) EnhancementTap::Units(t.Input(n), 1);
        }
    }
    float d = 10 - 5 * t.F(7);
    if (t.A(0)) d += static_cast<float>(t.Draw(5, 10));
    // True when every listed object is active, tested by comparing the two counts.
    if (t.A(3) && CountAll(t.Registry().objects) == static_cast<int>(t.Registry().objects.size())) {
        d += 20;
    }
    if (!o.preventSuccessfulTaps && t.Chance(d)) {
        o.diamondMaterialsReduction += t.E(7) + 1;
        if (t.A(1) && t.Percent(30)) o.diamondMaterialsReduction += 1;
        if (t.A(4)) {
            o.preventSuccessfulTaps = true;
            // Doubles the whole reduction gathered so far, not just this tap's part: 3 becomes 6.
            o.diamondMaterialsReduction *= 2;
        }
        if (t.A(6) && t.Percent(50)) t.AddPower(5);
        // The cost check and the text follow the last change to the reduction, so both see the
        // final value.
        o.CheckRequiredCost();
        o.SetRequiredText();
        // Each point is shown as 20%: 3 points read 60%, and 5 or more read 100%.
        t.Fired("Inputs -" + std::to_string(std::min(20 * o.diamondMaterialsReduction, 100)) + "%",
                "reduction", static_cast<float>(o.diamondMaterialsReduction));
    } else {
        if (t.A(2) && t.Percent(10)) EnhancementTap::Units(t.Input(3), 3);
        if (t.A(8)) t.Skip(0.05f * t.Left());
    }
}

EnhancementEffects::Effect EnhancementEffects::Of(Category category) {
    // In the order of the categories.
    static constexpr std::array<Effect, kCategoryCount> kEffects = {
        &Wood,     &Lumber, &Furniture, &Feathers,  &Bowstrings, &Arrows, &Bows,
        &Firewood, &Fabric, &Leather,   &Royalties, &Ore,        &Coal,   &Ingots,
        &Sheets,   &Nails,  &Rivets,    &Plating,   &Weapons,    &Armor};
    // The category's number is the index, so a category added or moved in the enum needs the same
    // change in the table, or taps run another category's effect.
    return kEffects[static_cast<size_t>(category)];
}

void EnhancementEffects::Run(CraftedObject& object, float baseSkip) {
    ToolUpgrades* tool = object.toolUpgrades;
    // The effects use the platform and the object list without checks of their own, so a tap
    // lacking either ends here, before it is counted.
    if (!tool || !tool->IsEnhancementActive() || !object.platform || !object.objects) return;
    // Ranks grow with the taps of the object's own tool.
    if (object.enhancements) {
        object.enhancements->IncreaseTapCount(object.enhancements->ToolNumberOf(tool));
    }
    // A category without a tap effect still has its tap counted above.
    if (const auto effect = CategoryRules::Of(object.categoryType).toolTap) {
        EnhancementTap tap{object, *tool, baseSkip};
        effect(tap);
    }
}

}  // namespace sawdust

// The rules of each category: the hooks of the cycle and the values the stats read.
#include <array>

#include "core/category_rules.h"
#include "core/crafted_object.h"
#include "core/enhancement_effects.h"
#include "core/objects_list.h"
#include "progression/exp.h"

namespace sawdust {

namespace {

using Rules = CategoryRules;
using Stat = CategoryRules::GroupStat;
using Scale = CategoryRules::ContributionScale;

// Writes the six group fields together, so an entry cannot name a stat while keeping the default
// list or range.
void Group(Rules& r, Stat stat, std::vector<CraftedObject*> ObjectsList::*list, size_t first,
           size_t last, float factor, bool materials) {
    r.groupStat = stat;
    r.groupList = list;
    r.groupFirst = first;
    r.groupLast = last;
    r.groupFactor = factor;
    r.groupNeedsMaterials = materials;
}

// Covers the whole list through the same maximum bound as the header's default, and never asks for
// materials.
void GroupAll(Rules& r, Stat stat, std::vector<CraftedObject*> ObjectsList::*list, float factor) {
    Group(r, stat, list, 0, std::numeric_limits<size_t>::max(), factor, false);
}

}  // namespace

// A member of CraftedObject's friend, so that the hooks reach the object's own steps.
const CategoryRules& CategoryRules::Of(Category category) {
    // Built on the first call and then shared by every object of a category. The hooks are plain
    // function pointers that capture nothing, so state for one object must live in the object
    // passed in.
    static const std::array<Rules, kCategoryCount> table = [] {
        // Entries start from the header defaults, so a category sets just what differs; a hook
        // left out stays null and callers test for that.
        std::array<Rules, kCategoryCount> t{};
        const auto at = [&t](Category c) -> Rules& { return t[static_cast<size_t>(c)]; };
        using O = CraftedObject;
        using L = ObjectsList;

        Rules& wood = at(Category::Wood);
        wood.unlockExpInputs = 1;
        // The list is a pointer to member, so one shared table serves any ObjectsList. The bounds
        // are positions in that list, and reordering it changes which objects the talent counts.
        Group(wood, Stat::Exp, &L::objects, 0, 4, 1, false);
        wood.contributionScale = Scale::LevelTenths;

        Rules& lumber = at(Category::Lumber);
        // Each payment adds 3 per rank to the input, so rank 2 gives it 6. The bonus piles up over
        // several payments until the input completes a cycle of its own, where CreateObject zeroes
        // diamondLuck.
        lumber.paidInputs = [](O& o, O& last, int count) {
            if (count == 1) last.diamondLuck += static_cast<float>(o.DiamondTalent(0) * 3);
        };
        lumber.unlockExpInputs = 1;
        Group(lumber, Stat::Exp, &L::page2, 2, 6, 1, true);
        lumber.contributionScale = Scale::LevelTwentieths;

        Rules& furniture = at(Category::Furniture);
        // One draw at 5 % per rank decides for both inputs: at rank 3, a draw of 15 or less gives
        // two units of each.
        furniture.craft = [](O& o, int t0) {
            if (t0 >= 1 && o.Draw100AtMost(static_cast<float>(t0 * 5))) {
                for (size_t i = 0; i < 2; ++i) {
                    if (O* input = o.inputs[i].dependantObject) input->CreateObjectWithAmount(2);
                }
            }
        };
        // The input count is tested before the draw, so other recipes use up no random number. The
        // 10 power stays on the last input until its next completed craft.
        furniture.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 2 && o.Draw100AtMost(static_cast<float>(u1 * 5))) last.diamondPower += 10;
        };
        Group(furniture, Stat::LuckPower, &L::page2, 7, 11, 1, true);
        furniture.contributionScale = Scale::StorehouseLevel;

        Rules& feathers = at(Category::Feathers);
        // luckExp arrives as luck power times expPer and is scaled in place: rank 3 turns 10 into
        // 16.
        feathers.lucky = [](O&, int t0, float& luckExp) {
            if (t0 >= 1) luckExp *= 1 + 0.2f * static_cast<float>(t0);
        };
        feathers.unlockExpInputs = 1;
        GroupAll(feathers, Stat::Luck, &L::consumables, 1);

        Rules& bowstrings = at(Category::Bowstrings);
        // The rank sets the size of the bonus, not its 10 % chance. Adding to amount here lets the
        // extra units go through the stash limit with the rest of the craft.
        bowstrings.craft = [](O& o, int t0) {
            if (t0 >= 1 && o.Draw100AtMost(10)) o.amount += static_cast<float>(t0);
        };
        GroupAll(bowstrings, Stat::Speed, &L::nonconsumables, 0.01f);

        Rules& arrows = at(Category::Arrows);
        // A fixed 25 % chance to give back as many units of the second input as the rank. The draw
        // comes before the slot test, so an empty slot still uses up a random number.
        arrows.craft = [](O& o, int t0) {
            if (t0 >= 1 && o.Draw100AtMost(25) && o.inputs[1].dependantObject) {
                o.inputs[1].dependantObject->CreateObjectWithAmount(t0);
            }
        };
        // Pays what the consumed units of the second input are worth in experience: with expPer 4
        // and 3 required, 12. The chance is 10 % per rank of that input's talent.
        arrows.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 2 && o.Draw100AtMost(static_cast<float>(u1 * 10))) {
                o.exp->AddExp(last.expPer * o.inputs[1].requiredQuantity);
            }
        };
        arrows.unlockExpInputs = 2;
        Group(arrows, Stat::Power, &L::objects, 6, 10, 1, true);
        arrows.contributionScale = Scale::StorehouseLevel;

        Rules& bows = at(Category::Bows);
        // Needs no draw of its own, since CreateObject calls it for lucky crafts only. The luck
        // experience is left unchanged.
        bows.lucky = [](O& o, int t0, float&) {
            if (t0 >= 1 && o.inputs[2].dependantObject) {
                o.inputs[2].dependantObject->CreateObjectWithAmount(t0);
            }
        };
        bows.unlockExpInputs = 3;
        Group(bows, Stat::LuckPower, &L::objects, 12, 16, 1, true);
        bows.contributionScale = Scale::One;

        Rules& firewood = at(Category::Firewood);
        // A flat 5 experience per rank, 20 at rank 4, whatever the craft produced. It has to
        // report itself to the totals, goal and quests because CreateObject counts only its own
        // base experience there.
        firewood.craft = [](O& o, int t0) {
            if (t0 < 1) return;
            const float gain = static_cast<float>(t0 * 5);
            o.exp->AddExp(gain);
            o.IncreaseExpertise(ExpertiseTotal::Exp, gain);
            o.ReportGoal(GoalSlot::Experience, "EarnExp", gain);
            o.ReportQuest("Exp", gain);
            o.ReportQuest("EarnExp", gain);
        };
        GroupAll(firewood, Stat::Luck, &L::consumables, 1);

        Rules& fabric = at(Category::Fabric);
        fabric.craft = [](O& o, int t0) {
            // The draw happens even without the talent, which keeps the random sequence aligned.
            if (o.Draw100AtMost(static_cast<float>(t0 * 10))) o.amount += 3;
        };
        GroupAll(fabric, Stat::Speed, &L::nonconsumables, 0.01f);

        Rules& leather = at(Category::Leather);
        leather.craftExpTimesMultiplier = true;
        leather.drawsDoubleMultiplier = true;
        // Successful gifts add up until the next craft spends them: two of them raise the
        // multiplier from 1 to 3, that craft pays triple, and CreateObject then sets it back to 1
        // before its own doubling draw.
        leather.gift = [](O& o, int t0, float, float&) {
            if (t0 >= 1 && o.Draw100AtMost(static_cast<float>(t0 * 5))) o.diamondMultiplier += 1;
        };
        GroupAll(leather, Stat::Power, &L::consumables, 1);

        Rules& royalties = at(Category::Royalties);
        // The chance is 20 % per rank, and the gift is two units of the third input at any rank.
        royalties.lucky = [](O& o, int t0, float&) {
            if (o.Draw100AtMost(static_cast<float>(t0 * 20)) && o.inputs[2].dependantObject) {
                o.inputs[2].dependantObject->CreateObjectWithAmount(2);
            }
        };
        royalties.paidInputs = [](O& o, O& last, int count) {
            if (count == 3 &&
                o.Draw100AtMost(static_cast<float>(O::DiamondTalentOf(&last, 0) * 20))) {
                o.exp->AddExp(last.expPer * o.inputs[2].requiredQuantity);
            }
        };
        royalties.enhancementShortensCycle = true;
        Group(royalties, Stat::Luck, &L::page2, 12, 16, 1, true);
        royalties.contributionScale = Scale::One;

        Rules& ore = at(Category::Ore);
        ore.unlockGivesLuck = true;
        Group(ore, Stat::LuckPower, &L::objects, 0, 4, 1, false);
        ore.contributionScale = Scale::LevelTenths;

        Rules& coal = at(Category::Coal);
        coal.drawsDoubleMultiplier = true;
        GroupAll(coal, Stat::FlatExp, &L::nonconsumables, 1);

        Rules& ingots = at(Category::Ingots);
        // The refund is a fifth of the default quantity per rank, so a reduced cost does not
        // shrink it. The cast drops fractions: 5 units at rank 2 return 2, while 4 units at rank 1
        // come to 0.8 and return 0.
        ingots.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 2 && o.Draw100AtMost(25)) {
                last.CreateObjectWithAmount(static_cast<int>(o.inputs[1].defaultRequiredQuantity *
                                                             static_cast<float>(u1) * 0.2f));
            }
        };
        ingots.luck = Rules::Luck::FromInputs;
        Group(ingots, Stat::Speed, &L::objects, 6, 10, 0.05f, true);
        ingots.contributionScale = Scale::StorehouseLevel;

        Rules& sheets = at(Category::Sheets);
        // Certain rather than drawn: each payment adds the object's own rank to the input's power,
        // and the sum lasts until the input's next completed craft.
        sheets.paidInputs = [](O& o, O& last, int count) {
            if (count == 1) last.diamondPower += o.DiamondTalent(0);
        };
        Group(sheets, Stat::Speed, &L::page2, 2, 6, 0.05f, true);
        sheets.contributionScale = Scale::LevelTenths;

        Rules& nails = at(Category::Nails);
        // Rank 2 at power 5 gives 1000. GetPower is read again here, after CreateObject has zeroed
        // diamondPower, and the units lost to a full stash do not lower the result.
        nails.extraCraftExp = [](O& o, int t0) {
            return static_cast<float>(t0 * o.GetPower() * 100);
        };
        GroupAll(nails, Stat::Power, &L::consumables, 1);

        Rules& rivets = at(Category::Rivets);
        // Replaces the gain instead of adding to it: 5 units at expPer 2 are worth 10, and rank 2
        // makes that 30. Without the talent the gain passes through unchanged.
        rivets.gift = [](O& o, int t0, float units, float& gain) {
            if (t0 >= 1) gain = o.expPer * units * static_cast<float>(t0 + 1);
        };
        rivets.toolPowerDoublesWhenLucky = true;
        GroupAll(rivets, Stat::LuckPower, &L::nonconsumables, 1);

        Rules& plating = at(Category::Plating);
        // Rank 1 doubles the luck experience and rank 2 triples it.
        plating.lucky = [](O&, int t0, float& luckExp) {
            if (t0 >= 1) luckExp *= static_cast<float>(t0 + 1);
        };
        // At 5 % per rank, returns the whole units just paid for the third input. The cast matches
        // the truncation in PayInputs, so a cost of 2.5 takes 2 and returns 2.
        plating.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 3 && o.Draw100AtMost(static_cast<float>(u1 * 5))) {
                last.CreateObjectWithAmount(static_cast<int>(o.inputs[2].requiredQuantity));
            }
        };
        Group(plating, Stat::Luck, &L::page2, 7, 11, 1, true);
        plating.contributionScale = Scale::StorehouseLevel;

        Rules& weapons = at(Category::Weapons);
        weapons.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 3) {
                o.exp->AddExp(o.inputs[2].requiredQuantity * last.expPer *
                              static_cast<float>(o.DiamondTalent(1)) * 0.2f);
            } else if (count == 2 && o.Draw100AtMost(static_cast<float>(u1 * 5))) {
                // Returned units go through CreateObjectWithAmount, so they also earn the input's
                // experience and count as crafted.
                last.CreateObjectWithAmount(static_cast<int>(o.inputs[1].requiredQuantity));
            }
        };
        weapons.luck = Rules::Luck::FromToolPower;
        Group(weapons, Stat::Power, &L::objects, 12, 16, 1, true);
        weapons.contributionScale = Scale::One;

        Rules& armor = at(Category::Armor);
        // Here the chance is fixed at 10 % and the rank sets the size: 3 luck per rank, kept on
        // the third input until its next completed craft.
        armor.paidInputs = [](O& o, O& last, int count) {
            const int u1 = O::DiamondTalentOf(&last, 1);
            if (count == 3 && o.Draw100AtMost(10)) last.diamondLuck += static_cast<float>(u1 * 3);
        };
        // Makes StartObject drop the materials reduction after paying, so one reduction serves one
        // payment.
        armor.rechecksCostOnStart = true;
        armor.toolPowerShortensCycle = true;
        Group(armor, Stat::Exp, &L::page2, 12, 16, 1, true);
        armor.contributionScale = Scale::One;
        // Runs last and covers all categories, so a toolTap set in a block above would be
        // overwritten; tool tap effects belong in EnhancementEffects.
        for (size_t c = 0; c < kCategoryCount; ++c) {
            t[c].toolTap = EnhancementEffects::Of(static_cast<Category>(c));
        }
        return t;
    }();
    // The index is not checked, so the category must be below kCategoryCount.
    return table[static_cast<size_t>(category)];
}

}  // namespace sawdust

#pragma once

// What each category changes in an object's cycle, stats and unlocking: one entry per category,
// looked up by `CategoryRules::Of`. Hooks are empty for categories they do not concern.

#include <cstddef>
#include <limits>
#include <vector>

#include "core/categories.h"

namespace sawdust {

class CraftedObject;
struct ObjectsList;
struct EnhancementTap;

struct CategoryRules {
    // What a craft creates beyond its power, before the luck draw (the category's talent gifts).
    void (*craft)(CraftedObject& object, int talent) = nullptr;
    // On a lucky craft: scales the luck experience and makes what else the category makes.
    void (*lucky)(CraftedObject& object, int talent, float& luckExp) = nullptr;
    // Experience added to a craft's own.
    float (*extraCraftExp)(CraftedObject& object, int talent) = nullptr;
    // On units made by an effect (not a cycle): scales their experience.
    void (*gift)(CraftedObject& object, int talent, float units, float& gain) = nullptr;
    // What paying `count` inputs costs beyond the inputs, `last` being the last input paid. Runs
    // only once the inputs' or the object's talent allows it.
    void (*paidInputs)(CraftedObject& object, CraftedObject& last, int count) = nullptr;
    // What a tool tap adds once the tool's enhancement is unlocked (core/enhancement_effects.h).
    void (*toolTap)(EnhancementTap& tap) = nullptr;

    bool craftExpTimesMultiplier = false;    // a craft's experience is multiplied by the streak
    bool drawsDoubleMultiplier = false;      // a craft may double the next one's experience
    bool rechecksCostOnStart = false;        // starting a craft ends the materials reduction
    bool toolPowerShortensCycle = false;     // the cycle talent scales with the tool power
    bool enhancementShortensCycle = false;   // an enhancement proc shortens the next cycle
    bool toolPowerDoublesWhenLucky = false;  // enhancement 8 doubles tool power at 50 % luck
    bool unlockGivesLuck = false;            // the unlocking talent grants luck

    // Unlocking with this many inputs pays experience for the first input's talent.
    int unlockExpInputs = -1;

    enum class Luck { Standard, FromInputs, FromToolPower };
    Luck luck = Luck::Standard;

    // The diamond group talent: the stat it raises and the objects whose activity it counts.
    enum class GroupStat { None, Exp, FlatExp, Luck, LuckPower, Speed, Power };
    GroupStat groupStat = GroupStat::None;
    std::vector<CraftedObject*> ObjectsList::*groupList = nullptr;
    size_t groupFirst = 0;
    size_t groupLast = std::numeric_limits<size_t>::max();  // the whole list
    float groupFactor = 1;
    bool groupNeedsMaterials = false;

    // What scales the storehouse contribution bonus of the experience talent.
    enum class ContributionScale { None, LevelTenths, LevelTwentieths, StorehouseLevel, One };
    ContributionScale contributionScale = ContributionScale::None;

    static const CategoryRules& Of(Category category);
};

}  // namespace sawdust

#pragma once

// The categories' tool-enhancement effects (crafted_object_enhancement.cpp): each category's
// entry of the rules table points at one of them.

#include "core/categories.h"

namespace sawdust {

class CraftedObject;
struct EnhancementTap;  // one tap's view of the object and its tool's loadout

struct EnhancementEffects {
    using Effect = void (*)(EnhancementTap& tap);
    // Step 6 of a tool tap: counts the tap for the tool's enhancement ranks and runs the
    // category's effect, once the tool's enhancement is unlocked. `baseSkip` is the tap's own skip.
    static void Run(CraftedObject& object, float baseSkip);
    static Effect Of(Category category);

    static void Wood(EnhancementTap& t);
    static void Lumber(EnhancementTap& t);
    static void Furniture(EnhancementTap& t);
    static void Feathers(EnhancementTap& t);
    static void Bowstrings(EnhancementTap& t);
    static void Arrows(EnhancementTap& t);
    static void Bows(EnhancementTap& t);
    static void Firewood(EnhancementTap& t);
    static void Fabric(EnhancementTap& t);
    static void Leather(EnhancementTap& t);
    static void Royalties(EnhancementTap& t);
    static void Ore(EnhancementTap& t);
    static void Coal(EnhancementTap& t);
    static void Ingots(EnhancementTap& t);
    static void Sheets(EnhancementTap& t);
    static void Nails(EnhancementTap& t);
    static void Rivets(EnhancementTap& t);
    static void Plating(EnhancementTap& t);
    static void Weapons(EnhancementTap& t);
    static void Armor(EnhancementTap& t);
};

}  // namespace sawdust

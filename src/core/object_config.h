/*
 * Ties each configured value of an object to its key in the campaign file and to the rule it must
 * meet. A visitor handed to Describe meets the fields one after another and needs no list of its
 * own. A new field therefore takes both a member and a line in Describe; with the member alone, no
 * visitor would see it.
 */
#pragma once

#include <string>

#include "core/categories.h"
#include "core/field_description.h"

namespace sawdust {

// The configured values of one object, as the campaign file gives them. The loader reads them
// and `CraftedObject` holds them, both through the one list in Describe.
struct ObjectConfig {
    std::string node;  // scene-node name: prefixes the object's preference keys, no spaces
    std::string objectName;
    std::string objectType;
    Category categoryType = Category::Wood;
    std::string tierType;
    std::string pageType;
    std::string toolName1;
    std::string toolName2;
    std::string descText;
    int scrapValue = 0;
    bool isDependant = false;
    bool hasPrereq = false;
    bool isConsumable = false;
    bool isWood = false;
    bool isMetal = false;
    bool isGem = false;
    bool isTier1 = false;
    bool isTier2 = false;
    bool isTier3 = false;
    bool isPage1 = false;
    bool isPage2 = false;
    int basePower = 0;
    float maxTimer = 0;
    float defaultExpPer = 0;
    // The same 25 is the fallback in Describe. Change both together, or a config built in code
    // differs from one read without this key; maxTapCounter and its 1 are paired in the same way.
    float defaultMaxStash = 25;
    int toolRequirement = 0;
    int maxTapCounter = 1;

    // V must offer a Config call taking a key, a member pointer and a rule. The pointers name
    // fields, not an object, so the visitor chooses which config it reads or fills.
    template <typename V>
    static void Describe(V& v) {
        using C = ObjectConfig;
        // One rule shared by all the bool fields: a key left out means false, as in the member
        // initialisers.
        const Config<bool> flag = Optional(false);
        v.Config("node", &C::node, Config<std::string>{.text = TextRule::Identifier});
        v.Config("objectName", &C::objectName, Required<std::string>());
        v.Config("objectType", &C::objectType, Required<std::string>());
        v.Config("categoryType", &C::categoryType, Required<Category>());
        v.Config("tierType", &C::tierType, Config<std::string>{.text = TextRule::Identifier});
        // An empty text is accepted here and is also the fallback, whereas tierType above is given
        // no fallback.
        v.Config("pageType", &C::pageType,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("toolName1", &C::toolName1, Required<std::string>());
        v.Config("toolName2", &C::toolName2,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("descText", &C::descText, Required<std::string>());
        v.Config("scrapValue", &C::scrapValue, Optional(0, AtLeast(0)));
        v.Config("isDependant", &C::isDependant, flag);
        v.Config("hasPrereq", &C::hasPrereq, flag);
        v.Config("isConsumable", &C::isConsumable, flag);
        v.Config("isWood", &C::isWood, flag);
        v.Config("isMetal", &C::isMetal, flag);
        v.Config("isGem", &C::isGem, flag);
        v.Config("isTier1", &C::isTier1, flag);
        v.Config("isTier2", &C::isTier2, flag);
        v.Config("isTier3", &C::isTier3, flag);
        v.Config("isPage1", &C::isPage1, flag);
        v.Config("isPage2", &C::isPage2, flag);
        // The initial 0 of basePower and of maxTimer lies outside the ranges set here (at least 1,
        // above 0), so a default-built config does not meet its own rules until both are filled
        // in.
        v.Config("basePower", &C::basePower, Required<int>(AtLeast(1), true));
        v.Config("maxTimer", &C::maxTimer, Required<float>(Above(0), true));
        v.Config("defaultExpPer", &C::defaultExpPer, Required<float>(AtLeast(0), true));
        v.Config("defaultMaxStash", &C::defaultMaxStash, Optional(25.0f, AtLeast(1), true));
        v.Config("toolRequirement", &C::toolRequirement, Required<int>(AtLeast(0), true));
        v.Config("maxTapCounter", &C::maxTapCounter, Optional(1, AtLeast(1)));
    }
};

}  // namespace sawdust

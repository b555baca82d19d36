#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The configured values of one goal, as the campaign file gives them; read by the loader and
// held by `Goals` through the one list in Describe. The kind is read on its own: the loader
// checks it against the goal's slot.
struct GoalConfig {
    std::string node;  // the goal's own name, prefix of its preference keys
    bool isDiamond = false;
    bool hasTime = false;  // the counter is in seconds and shown as a duration
    int maxRank = 5;
    float defaultActivateQuantity = 0;  // target of rank 0
    float scaleFactor = 1;              // growth of the target at rank 1
    float decreaseAmount = 0;           // the growth shrinks by this much at each further rank
    std::string description1;           // the sentence around the target
    std::string description2;
    std::string oldName;  // legacy preference key, or empty

    template <typename V>
    static void Describe(V& v) {
        using G = GoalConfig;
        v.Config("isDiamond", &G::isDiamond, Optional(false));
        v.Config("hasTime", &G::hasTime, Optional(false));
        v.Config("maxRank", &G::maxRank, Optional(5, AtLeast(1)));
        v.Config("defaultActivateQuantity", &G::defaultActivateQuantity, Required<float>(Above(0)));
        v.Config("scaleFactor", &G::scaleFactor, Required<float>(Above(0)));
        v.Config("decreaseAmount", &G::decreaseAmount, Optional(0.0f, AtLeast(0)));
        v.Config("description1", &G::description1, Required<std::string>());
        v.Config("description2", &G::description2, Required<std::string>());
        v.Config("oldName", &G::oldName,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
    }
};

}  // namespace sawdust

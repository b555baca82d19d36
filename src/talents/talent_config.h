#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The configured values of one talent, as the campaign file gives them; read by the loader and
// held by `Talents` through the one list in Describe.
struct TalentConfig {
    std::string oldName;  // the talent's id, also its legacy preference name
    std::string defaultDesc;
    std::string advancedDesc;
    bool isDiamond = false;
    int maxRank = 1;
    int requiredLevel = 1;  // at most the campaign's level cap, checked by the loader
    float powerPerRank = 0;
    int talentCost = 1;
    bool hasPercent = false;
    bool hasFactor = false;
    bool hasAdvancedDesc = false;
    bool hasAdvancedDescWithNumber = false;

    template <typename V>
    static void Describe(V& v) {
        using T = TalentConfig;
        v.Config("id", &T::oldName, Config<std::string>{.text = TextRule::Identifier});
        v.Config("defaultDesc", &T::defaultDesc, Required<std::string>());
        v.Config("advancedDesc", &T::advancedDesc,
                 Config<std::string>{.fallback = "", .text = TextRule::MayBeEmpty});
        v.Config("isDiamond", &T::isDiamond, Optional(false));
        v.Config("maxRank", &T::maxRank, Required<int>(AtLeast(1)));
        v.Config("requiredLevel", &T::requiredLevel, Required<int>(AtLeast(0)));
        v.Config("powerPerRank", &T::powerPerRank, Required<float>(AtLeast(0)));
        v.Config("talentCost", &T::talentCost, Required<int>(AtLeast(1)));
        v.Config("hasPercent", &T::hasPercent, Optional(false));
        v.Config("hasFactor", &T::hasFactor, Optional(false));
        v.Config("hasAdvancedDesc", &T::hasAdvancedDesc, Optional(false));
        v.Config("hasAdvancedDescWithNumber", &T::hasAdvancedDescWithNumber, Optional(false));
    }
};

}  // namespace sawdust

#pragma once

#include "core/field_description.h"

namespace sawdust {

// The configured values of the campaign's storehouse, as the campaign file gives them under
// "storehouse"; read by the loader and held by `Storehouse` through the one list in Describe.
struct StorehouseConfig {
    int baseStash = 0;  // stash step: each rank adds baseStash x (level + 1) to every object

    template <typename V>
    static void Describe(V& v) {
        using S = StorehouseConfig;
        v.Config("baseStash", &S::baseStash, Required<int>(AtLeast(1)));
    }
};

}  // namespace sawdust

#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The configured part of one object's worker and training rows, as the object's campaign-file
// entry gives it; read by the loader through the one list in Describe. The rows take their noun
// and caps from it.
struct ObjectRowsConfig {
    // The worker and training cost tables end here.
    static constexpr int kMaxRowRank = 20;

    std::string workerName;  // noun of the worker in the hire row
    int workerMaxUpgrade = 20;
    int trainingMaxUpgrade = 15;

    template <typename V>
    static void Describe(V& v) {
        using C = ObjectRowsConfig;
        v.Config("workerName", &C::workerName, Config<std::string>{});
        v.Config("workerMaxUpgrade", &C::workerMaxUpgrade, Optional(20, Between(1, kMaxRowRank)));
        v.Config("trainingMaxUpgrade", &C::trainingMaxUpgrade,
                 Optional(15, Between(1, kMaxRowRank)));
    }
};

}  // namespace sawdust

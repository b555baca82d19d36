#pragma once

#include <string>

namespace sawdust {

// One goal of an object: a cumulative counter of one kind of activity with ranked targets.
class Goals {
public:
    void AddToTotalCounted(const std::string& typeOfObject, float amount);
    void AddToOfflineCounted(const std::string& typeOfObject, float amount);
    void UpdateQuantityTextAndActivationButtons();

    std::string objectType;
    bool isDiamond = false;
    int goalRank = 0;
    int maxRank = 5;
    float totalCounted = 0;
    float offlineCounted = 0;
};

}  // namespace sawdust

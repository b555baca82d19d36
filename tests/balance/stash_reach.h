#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "scene/campaign_data.h"

namespace sawdust::balance {

// How far an object's stash can grow in a first run, before any talent, coin-shop stash, or
// scrapyard upgrade: the stash is the base capacity plus the storehouse's flat bonus, raised
// 20 % per rank of the object's stash expertise. Every price paid in an object's units has to
// fit under that ceiling, or the row is a wall the player cannot climb.
//
// The horizon is two full storehouse levels (their 40 ranks and two level steps) and expertise
// rank 2 (10,000 units consumed or contributed): what a player who contributes full stashes
// reaches in the first day of active play, or the first three days of short visits.
inline constexpr int kStorehouseLevels = 2;
inline constexpr int kExpertiseRank = 2;
inline constexpr int kStorehouseRanksPerLevel = 20;

// The storehouse's flat stash bonus after `levels` full levels (their ranks and level steps).
inline float StorehouseStash(int baseStash, int levels) {
    float stash = 0;
    for (int level = 0; level < levels; ++level) {
        stash += static_cast<float>(kStorehouseRanksPerLevel * baseStash * (level + 1));
        stash += std::floor(static_cast<float>(baseStash * (level + 1) * 10));
    }
    return stash;
}

// Whether the object can earn its stash expertise at all. A finished item grows it through
// contributions; an ingredient only through "Consumed", which a two- or three-input consumer
// reports for its last input alone.
inline bool EarnsStashExpertise(const CampaignData& data, const ObjectData& object) {
    if (!object.isConsumable) return true;
    for (const ObjectData& consumer : data.objects) {
        const std::vector<InputSlotData>& inputs = consumer.inputs;
        size_t paid = 0;
        while (paid < inputs.size() && inputs[paid].defaultRequiredQuantity > 0) ++paid;
        if (paid >= 2 && inputs[paid - 1].object == object.node) return true;
    }
    return false;
}

struct StashReach {
    float base = 0;
    float storehouse = 0;
    int expertiseRank = 0;
    float Ceiling() const {
        return (base + storehouse) * (1.0f + 0.2f * static_cast<float>(expertiseRank));
    }
    std::string Describe() const {
        return "its stash reaches " + std::to_string(static_cast<long long>(Ceiling())) +
               " (base " + std::to_string(static_cast<long long>(base)) + ", storehouse +" +
               std::to_string(static_cast<long long>(storehouse)) + ", stash expertise rank " +
               std::to_string(expertiseRank) + ")";
    }
};

inline StashReach ReachOf(const CampaignData& data, const ObjectData& object) {
    return {object.defaultMaxStash, StorehouseStash(data.storehouse.baseStash, kStorehouseLevels),
            EarnsStashExpertise(data, object) ? kExpertiseRank : 0};
}

}  // namespace sawdust::balance

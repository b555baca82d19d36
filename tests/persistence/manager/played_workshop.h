#pragma once

#include <string>
#include <variant>
#include <vector>

#include "persistence/save_state.h"
#include "platform/platform.h"
#include "scene/campaign_scene.h"

namespace sawdust::testing {

// Names of the members that differ, compared as values (floats bit for bit through ==).
inline std::vector<std::string> Differences(const SaveState& a, const SaveState& b) {
    std::vector<std::string> names;
    for (const SaveMember& member : SaveMembers()) {
        const bool same =
            std::visit([&](auto pointer) { return a.*pointer == b.*pointer; }, member.pointer);
        if (!same) names.emplace_back(member.name);
    }
    return names;
}

// Thirty seconds of play on a started scene: the first object tapped whenever it is idle.
inline void PlayAWhile(CampaignScene& scene, HeadlessPlatform& platform) {
    CraftedObject& oak = *scene.registry.objects[0];
    oak.TapObject();
    for (int i = 0; i < 300; ++i) {
        platform.clock.Advance(0.1);
        scene.Frame(0.1f);
        if (!oak.isReady) oak.TapObject();
    }
}

}  // namespace sawdust::testing

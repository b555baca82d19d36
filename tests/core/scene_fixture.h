#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "scene/campaign_data.h"
#include "scene/campaign_scene.h"

namespace sawdust::testing {

// A small hand-made campaign: "Log" (raw, no inputs), "Plank" (one input: 2 logs), "Chair"
// (tier 2, two inputs), "Table" (tier 2, three inputs). Tests adjust the data before Build().
struct SceneFixture {
    SceneFixture();

    ObjectData& Object(const std::string& node);
    // Builds and starts the scene; `saveManager` (kept by the caller) loads it when given.
    CampaignScene& Build(SaveManager* saveManager = nullptr);
    // Builds the scene and taps `node` once, as a player starting its first cycle by hand.
    CraftedObject& BuildAndTap(const std::string& node);
    CraftedObject& operator[](const std::string& node) { return *scene->FindObject(node); }

    HeadlessPlatform platform;
    CampaignData data;
    std::unique_ptr<CampaignScene> scene;
};

}  // namespace sawdust::testing

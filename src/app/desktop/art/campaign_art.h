#pragma once

#include <string>
#include <vector>

#include "app/desktop/art/sprite_art.h"
#include "scene/campaign_data.h"

namespace sawdust::desktop {

// The icon subjects of one campaign: every object with its place among its category, and the
// tools in registry order.
CampaignArt ArtOf(const CampaignData& data);

// Both campaigns' art subjects from the data folder; a campaign whose file cannot be read is left
// out (its tiles then show plain squares).
std::vector<CampaignArt> LoadCampaignArt(const std::string& dataDir);

}  // namespace sawdust::desktop

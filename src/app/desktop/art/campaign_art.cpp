/*
 * Turns loaded campaign data into the subjects the icon painters need.
 */
#include "app/desktop/art/campaign_art.h"

#include <map>

#include "platform/sprite_ids.h"

namespace sawdust::desktop {

CampaignArt ArtOf(const CampaignData& data) {
    CampaignArt art;
    art.iconOffset = data.scene == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    std::map<Category, int> perCategory;
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        // The position counts through all objects, while the variant counts within the category:
        // operator[] starts it at 0 and the postfix step hands out 0, 1, 2 in data order.
        art.objects.push_back({o.node, std::string(Text(o.categoryType)), static_cast<int>(i),
                               perCategory[o.categoryType]++});
    }
    for (const ToolData& tool : data.tools) art.tools.push_back(tool.toolName);
    return art;
}

std::vector<CampaignArt> LoadCampaignArt(const std::string& dataDir) {
    std::vector<CampaignArt> campaigns;
    for (const char* file : {"woodworking.json", "blacksmithing.json"}) {
        const CampaignDataResult loaded = LoadCampaignData(dataDir + "/" + file);
        // Skipping a failed file shifts the later ones, so an index into the result does not
        // identify a campaign.
        if (loaded.data) campaigns.push_back(ArtOf(*loaded.data));
    }
    return campaigns;
}

}  // namespace sawdust::desktop

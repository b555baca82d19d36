#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "scene/campaign_data.h"

namespace sawdust::balance {

// The shipped campaign files, loaded once per test program through the real loader.
inline const CampaignData& Shipped(const std::string& file) {
    static std::map<std::string, CampaignData> loaded;  // entries stay put as files are added
    if (auto found = loaded.find(file); found != loaded.end()) return found->second;
    const char* dir = std::getenv("SAWDUST_DATA");
    CampaignDataResult result =
        LoadCampaignData(std::string(dir ? dir : SAWDUST_DATA_DIR) + "/" + file);
    if (!result.data) {
        ADD_FAILURE() << result.error.message;
        static const CampaignData empty;
        return empty;
    }
    return loaded.emplace(file, std::move(*result.data)).first->second;
}

inline constexpr const char* kShippedFiles[] = {"woodworking.json", "blacksmithing.json"};

inline std::string CampaignOf(const ::testing::TestParamInfo<const char*>& param) {
    return std::string(param.param) == "woodworking.json" ? "Woodworking" : "Blacksmithing";
}

}  // namespace sawdust::balance

#pragma once

// Internals of the campaign loader, shared by its translation units only.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "scene/campaign_data.h"

namespace sawdust::campaign_detail {

// Where a problem was found: the file and the entry inside it ("objects[5] (\"OakLog\")").
struct Where {
    std::string file;
    std::string entry;
};

// Thrown inside the loader only; ParseCampaignData turns it into a CampaignDataError.
struct DataError {
    std::string message;
};

// "file: entry: field \"name\": problem"; the entry or the field is left out when empty.
[[noreturn]] void Fail(const Where& where, const std::string& field, const std::string& problem);

std::string Quoted(const std::string& text);
std::string Label(const std::string& list, size_t index, const std::string& name = "");

// Builds the structures from the JSON document, checking keys and value types and ranges.
CampaignData ReadCampaign(const nlohmann::json& root, const std::string& file);

// Positions by name; building it rejects duplicate nodes, object names, tiers, talents and tools.
struct Lookup {
    std::map<std::string, size_t> objects;  // by node
    std::map<std::string, size_t> talents;  // by id
    std::map<std::string, size_t> tools;    // by toolName
};
Lookup BuildLookup(const CampaignData& data, const std::string& file);

// The rules that tie entries together: references, registry positions, pages, tools and goals.
void CheckObjects(const CampaignData& data, const Lookup& lookup, const std::string& file);
void CheckRegistry(const CampaignData& data, const Lookup& lookup, const std::string& file);
void CheckTools(const CampaignData& data, const Lookup& lookup, const std::string& file);
void CheckGoals(const CampaignData& data, const Lookup& lookup, const std::string& file);
// Each expertise panel counts a known object under a node of its own.
void CheckExpertise(const CampaignData& data, const Lookup& lookup, const std::string& file);
// The storehouse's pages (campaign_data_storehouse.cpp).
void CheckStorehouse(const CampaignData& data, const Lookup& lookup, const std::string& file);

}  // namespace sawdust::campaign_detail

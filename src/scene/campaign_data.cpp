#include "scene/campaign_data.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "scene/campaign_data_detail.h"

namespace sawdust {

namespace campaign_detail {

void Fail(const Where& where, const std::string& field, const std::string& problem) {
    std::string message = where.file + ": ";
    if (!where.entry.empty()) message += where.entry + ": ";
    if (!field.empty()) message += "field " + Quoted(field) + ": ";
    throw DataError{message + problem};
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Label(const std::string& list, size_t index, const std::string& name) {
    std::string label = list + "[" + std::to_string(index) + "]";
    if (!name.empty()) label += " (" + Quoted(name) + ")";
    return label;
}

}  // namespace campaign_detail

namespace {

CampaignDataResult Failure(std::string message) {
    return {std::nullopt, {std::move(message)}};
}

}  // namespace

// The pointer leads into the objects vector, so it lasts only while that vector is neither moved
// from, resized nor destroyed.
const ObjectData* CampaignData::FindObject(const std::string& node) const {
    for (const ObjectData& object : objects) {
        if (object.node == node) return &object;
    }
    return nullptr;
}

// A talent's id is its oldName field.
const TalentData* CampaignData::FindTalent(const std::string& id) const {
    for (const TalentData& talent : talents) {
        if (talent.oldName == id) return &talent;
    }
    return nullptr;
}

CampaignDataResult LoadCampaignData(const std::string& path) {
    try {
        // With an error code the folder test does not throw; if it fails, the path goes on to the
        // open below.
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) return Failure(path + ": is a folder");
        std::ifstream in(path, std::ios::binary);
        if (!in) return Failure(path + ": cannot open the file");
        std::ostringstream text;
        // An empty file yields an empty string here, which the parser then rejects as invalid
        // JSON.
        text << in.rdbuf();
        if (in.bad()) return Failure(path + ": cannot read the file");
        return ParseCampaignData(text.str(), path);
    } catch (const std::bad_alloc&) {
        return Failure(path + ": out of memory while reading the file");
    }
}

CampaignDataResult ParseCampaignData(const std::string& jsonText, const std::string& fileName) {
    using namespace campaign_detail;
    try {
        nlohmann::json root;
        try {
            root = nlohmann::json::parse(jsonText);
        } catch (const nlohmann::json::parse_error& e) {
            // what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
            const std::string what = e.what();
            const size_t start = what.find("] ");
            return Failure(fileName + ": not valid JSON: " +
                           (start == std::string::npos ? what : what.substr(start + 2)));
        }
        CampaignData data = ReadCampaign(root, fileName);
        const Lookup lookup = BuildLookup(data, fileName);
        CheckObjects(data, lookup, fileName);
        CheckRegistry(data, lookup, fileName);
        CheckTools(data, lookup, fileName);
        CheckGoals(data, lookup, fileName);
        CheckStorehouse(data, lookup, fileName);
        CheckExpertise(data, lookup, fileName);
        return {std::move(data), {}};
    } catch (const DataError& e) {
        return Failure(e.message);
    } catch (const std::exception& e) {
        // A loader fault, not a data fault; still reported rather than thrown.
        return Failure(fileName + ": " + e.what());
    }
}

}  // namespace sawdust

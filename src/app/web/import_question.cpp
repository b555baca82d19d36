/*
 * Works out which campaign a picked save file belongs to and describes, as JSON, what importing it
 * would replace. The caller names the campaign first, builds the SaveTransfer for it and then asks
 * the question with that transfer. The file is read and summarised before the current save is
 * looked up, so a file that fails either step ends early with a refusal.
 */
#include "app/web/import_question.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/campaign_context.h"

namespace sawdust::web {

namespace {

using nlohmann::json;

json ToJson(const desktop::SaveSummary& summary) {
    json savedAt = nullptr;
    // Zero ticks stay null. Otherwise the epoch's ticks come off and the rest is divided by the
    // ticks in a millisecond: 1.5 seconds past the epoch gives 1500.
    if (summary.savedAt.ticks > 0) {
        savedAt = (summary.savedAt.ticks - DateTime::kUnixEpochTicks) /
                  (DateTime::kTicksPerSecond / 1000);
    }
    return {{"level", summary.level}, {"bestLevel", summary.bestLevel}, {"savedAt", savedAt}};
}

std::string Refused(const char* why, const std::string& detail) {
    return json{{"refused", why}, {"detail", detail}}.dump();
}

std::string Lower(std::string text) {
    // Emscripten's libc++ has no std::ranges::transform.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string CampaignOfFile(const std::string& fileName, const std::string& shown) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    const std::string name = Lower(fileName.substr(fileName.find_last_of("/\\") + 1));
    for (const char* campaign : {kWoodworking, kBlacksmithing}) {
        if (name.starts_with(Lower(campaign))) return campaign;
    }
    return shown;
}

std::string ImportQuestion(const desktop::SaveTransfer& transfer, const std::string& path) {
    std::vector<uint8_t> bytes;
    const FileStatus status = desktop::ReadFileAt(path, bytes);
    if (!status.ok()) return Refused("unreadable", status.message);
    desktop::SaveSummary imported;
    std::string error;
    if (!desktop::SaveTransfer::Summarise(bytes, imported, error)) {
        return Refused("notSave", error);
    }
    json answer{
        {"campaign", transfer.Scene()}, {"imported", ToJson(imported)}, {"current", nullptr}};
    // No save here yet (a first visit) leaves nothing to lose.
    if (desktop::SaveSummary current; transfer.Current(current, error)) {
        answer["current"] = ToJson(current);
    }
    return answer.dump();
}

}  // namespace sawdust::web

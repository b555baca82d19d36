#include "app/web/import_question.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace sawdust::web {

namespace {

using nlohmann::json;

json ToJson(const desktop::SaveSummary& summary) {
    json savedAt = nullptr;
    if (summary.savedAt.ticks > 0) {
        savedAt = (summary.savedAt.ticks - DateTime::kUnixEpochTicks) /
                  (DateTime::kTicksPerSecond / 1000);
    }
    return {{"level", summary.level}, {"bestLevel", summary.bestLevel}, {"savedAt", savedAt}};
}

std::string Refused(const char* why, const std::string& detail) {
    return json{{"refused", why}, {"detail", detail}}.dump();
}

}  // namespace

std::string ImportQuestion(const desktop::SaveTransfer& transfer, const std::string& path) {
    std::vector<uint8_t> bytes;
    const FileStatus status = desktop::ReadFileAt(path, bytes);
    if (!status.ok()) return Refused("unreadable", status.message);
    desktop::SaveSummary imported;
    std::string error;
    if (!desktop::SaveTransfer::Summarise(bytes, imported, error)) {
        return Refused("notSave", error);
    }
    json answer{{"imported", ToJson(imported)}, {"current", nullptr}};
    // No save here yet (a first visit) leaves nothing to lose.
    if (desktop::SaveSummary current; transfer.Current(current, error)) {
        answer["current"] = ToJson(current);
    }
    return answer.dump();
}

}  // namespace sawdust::web

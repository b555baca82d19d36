/*
 * Keeps a cached preference store in one versioned JSON file in the data folder. The constructor
 * loads the file into the cache, and Write turns the whole cache back into text. ToJson and Put
 * mirror each other through a one-letter type tag, so a change to one needs the same change in the
 * other. Load fills a separate store first and takes it over only when every entry was accepted,
 * so a bad entry cannot leave the cache half loaded.
 */
#include "app/web/file_preferences.h"

#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/date_time.h"

namespace sawdust::web {

namespace {

using nlohmann::json;

// Load accepts this number alone, so raising it makes existing files count as damaged unless Load
// also learns the old layout.
constexpr int kVersion = 1;

// One value as {"i": 5}, {"f": 1.5} or {"s": "text"}, so a key keeps its type across a load.
json ToJson(const MemoryPreferenceStore::Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            // Each branch is compiled only for its own type, so a further value type needs a
            // branch here and a tag in Put.
            if constexpr (std::is_same_v<T, int32_t>) return {{"i", v}};
            if constexpr (std::is_same_v<T, float>) {
                // JSON has no NaN or infinities; they are kept by name.
                if (std::isnan(v)) return {{"f", "NaN"}};
                if (std::isinf(v)) return {{"f", v > 0 ? "Infinity" : "-Infinity"}};
                return {{"f", v}};
            }
            if constexpr (std::is_same_v<T, std::string>) return {{"s", v}};
        },
        value);
}

// False when the entry is not one this store writes.
bool Put(MemoryPreferenceStore& store, const std::string& key, const json& entry) {
    // Exactly one member is required, which makes begin() below valid and refuses an entry with
    // two tags.
    if (!entry.is_object() || entry.size() != 1) return false;
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == "i" && value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        // JSON integers can be wider than 32 bits: 3000000000 is above INT32_MAX, 2147483647, and
        // is refused rather than changed by the cast.
        if (number < INT32_MIN || number > INT32_MAX) return false;
        store.SetInt(key, static_cast<int32_t>(number));
    } else if (type == "f" && value.is_number()) {
        // is_number also accepts whole numbers, so {"f": 2} loads as the float 2.
        store.SetFloat(key, value.get<float>());
    } else if (type == "f" && value == "NaN") {
        store.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
    } else if (type == "f" && (value == "Infinity" || value == "-Infinity")) {
        const float infinity = std::numeric_limits<float>::infinity();
        store.SetFloat(key, value == "Infinity" ? infinity : -infinity);
    } else if (type == "s" && value.is_string()) {
        store.SetString(key, value.get<std::string>());
    } else {
        return false;
    }
    return true;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(DataFolder folder, const Clock& clock, Log log)
    : CachedPreferenceStore(std::move(folder), clock, kFileName, std::move(log)) {
    Load();
}

void FilePreferenceStore::Load() {
    std::vector<uint8_t> bytes;
    const FileStatus read = folder_.ReadFile(kFileName, bytes);
    // No file yet is the normal first start: the cache stays as constructed and nothing is logged.
    if (read.code == FileStatus::Code::NotFound) return;
    if (!read.ok()) {
        // Unreadable just now is not damage: keep the file and live in memory for the session.
        log_("preferences: " + read.message);
        unreadable_ = read.message;
        return;
    }
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // and so fails the next test.
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // The order matters: value() needs an object, and "values" must be known to exist before the
    // const document is indexed with it.
    bool good = document.is_object() && document.value("version", 0) == kVersion &&
                document.contains("values") && document["values"].is_object();
    MemoryPreferenceStore loaded;
    if (good) {
        for (const auto& [key, entry] : document["values"].items()) {
            if (!Put(loaded, key, entry)) {
                good = false;
                break;
            }
        }
    }
    if (good) {
        cache_ = std::move(loaded);
        return;
    }
    const std::string reason = std::string(kFileName) + " is damaged";
    // An empty name means there is no new place to report, so this message is skipped.
    if (const std::string aside = MoveAside(reason); !aside.empty()) {
        log_("preferences: " + reason + "; moved aside as " + aside);
    }
}

void FilePreferenceStore::Write() {
    json values = json::object();
    for (const auto& [key, value] : cache_.Values()) values[key] = ToJson(value);
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw and stop the write. Such a string does not come back byte for byte.
    const std::string text = json{{"version", kVersion}, {"values", values}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
    const FileStatus status =
        folder_.WriteFile(kFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    // written_ still holds the previous outcome here, so a run of failures is logged once, at its
    // start. It must be updated after this test.
    if (!status.ok() && written_) log_("preferences: " + status.message);
    written_ = status.ok();
    lastWriteError_ = status.message;
}

}  // namespace sawdust::web

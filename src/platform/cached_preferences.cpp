/*
 * Applies each change to the in-memory cache first and then calls the derived store's Changed or
 * ChangedAll, so those hooks find the new state already in place. Setting an equal value or
 * deleting an absent key stops before the hook, but only while AllWritten holds.
 */
#include "platform/cached_preferences.h"

#include <cstring>
#include <iostream>

namespace sawdust {

namespace {

// Bit for bit for floats, so NaN counts as unchanged and -0 as a change.
template <typename T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) return std::memcmp(&a, &b, sizeof a) == 0;
    return a == b;
}

}  // namespace

CachedPreferenceStore::CachedPreferenceStore(DataFolder folder, const Clock& clock,
                                             std::string fileName, PlatformLog log)
    : folder_(std::move(folder)),
      clock_(&clock),
      fileName_(std::move(fileName)),
      log_(std::move(log)) {
    // Later calls use log_ without a check, and calling an empty std::function throws.
    if (!log_) log_ = [](const std::string& line) { std::cerr << line << '\n'; };
}

template <typename T>
void CachedPreferenceStore::Set(const std::string& key, const T& value) {
    // Games set the same value often; only a change costs a write.
    const auto it = cache_.Values().find(key);
    // If storing 5 did not reach the disk, setting 5 again must still get to Changed, or the value
    // would stay unwritten.
    if (it != cache_.Values().end() && AllWritten()) {
        // Null when the key holds another type, so an int 1 replacing a float 1 counts as a
        // change.
        const T* old = std::get_if<T>(&it->second);
        if (old && Same(*old, value)) return;
    }
    if constexpr (std::is_same_v<T, int32_t>) cache_.SetInt(key, value);
    if constexpr (std::is_same_v<T, float>) cache_.SetFloat(key, value);
    if constexpr (std::is_same_v<T, std::string>) cache_.SetString(key, value);
    Changed(key);
}

void CachedPreferenceStore::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}
void CachedPreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void CachedPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void CachedPreferenceStore::DeleteKey(const std::string& key) {
    // An absent key may be a deletion not yet on disk, so it is skipped only when nothing is
    // waiting.
    if (!cache_.HasKey(key) && AllWritten()) return;
    cache_.DeleteKey(key);
    Changed(key);
}

void CachedPreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    ChangedAll();
}

std::string CachedPreferenceStore::MoveAside(const std::string& reason) {
    const std::string aside = folder_.AsideName(fileName_, *clock_);
    if (const FileStatus moved = folder_.Rename(fileName_, aside); !moved.ok()) {
        // The line carries both the reason for the move and the rename's own error, since the
        // empty result tells the caller neither.
        log_("preferences: " + reason + "; cannot move it aside: " + moved.message);
        return {};
    }
    return aside;
}

}  // namespace sawdust

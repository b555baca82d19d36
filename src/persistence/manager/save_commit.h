#pragma once

#include <optional>
#include <string_view>

#include "persistence/save_error.h"

namespace sawdust {

class PreferenceStore;
class SaveFile;
struct SaveState;

// A save lands in two places: the campaign's file, and the coin balance both campaigns share in
// the preference store. Each write is atomic, the pair is not, and a kill between the two would
// keep coins paid for nothing or an item bought for free. So a save that changes the balance
// first notes which file write carries it; the next start settles the balance by whether that
// write reached the file.
class SaveCommit {
  public:
    // The note: "<scene> <save count> <coins>".
    static constexpr const char* kNoteKey = "CoinsBeingSaved";

    // Either may be null: a manager without files, or a platform without a store.
    SaveCommit(const SaveFile* file, PreferenceStore* preferences)
        : file_(file), preferences_(preferences) {}

    // Writes `state`, its save count raised so that this write can be told from the last, then
    // the balance it holds. The file's error when it could not be written (the balance stays).
    [[nodiscard]] std::optional<SaveError> Write(std::string_view scene, SaveState& state) const;
    // At a start, before anything loads: the note of a save that a kill interrupted is settled
    // by the file that save was writing.
    void Settle() const;

  private:
    void WriteBalance(int32_t coins) const;

    const SaveFile* file_;
    PreferenceStore* preferences_;
};

}  // namespace sawdust

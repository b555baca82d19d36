/*
 * Carries a coin balance across two stores, the save file and the preferences. Write leaves a
 * note, writes the file, then the balance, and removes the note last. Settle compares a leftover
 * note with the file, so it has to run before another Write replaces that note.
 */
#include "persistence/manager/save_commit.h"

#include <sstream>
#include <string>

#include "persistence/save_file.h"
#include "platform/preferences.h"
#include "progression/currencies.h"

namespace sawdust {

namespace {

struct Note {
    std::string scene;
    int32_t saveCount = 0;
    int32_t coins = 0;
};

// Exactly three fields split by whitespace: "A 8 120" parses, "A 8" and "A 8 120 x" give nullopt.
// The scene must therefore be a single word.
std::optional<Note> ReadNote(const std::string& text) {
    std::istringstream in(text);
    Note note;
    if (!(in >> note.scene >> note.saveCount >> note.coins) || !(in >> std::ws).eof()) {
        return std::nullopt;
    }
    return note;
}

}  // namespace

std::optional<SaveError> SaveCommit::Write(std::string_view scene, SaveState& state) const {
    // Wraps rather than overflows on a record that came with a huge count.
    state.saveCount = static_cast<int32_t>(static_cast<uint32_t>(state.saveCount) + 1u);
    if (!file_) {
        WriteBalance(state.coins);
        return std::nullopt;
    }
    // Compared before the file write; a missing key counts as a change even at 0 coins.
    const bool balanceChanges =
        preferences_ && (!preferences_->HasKey(Currencies::kCoinsKey) ||
                         preferences_->GetInt(Currencies::kCoinsKey) != state.coins);
    if (balanceChanges) {
        preferences_->SetString(kNoteKey, std::string(scene) + " " +
                                              std::to_string(state.saveCount) + " " +
                                              std::to_string(state.coins));
    }
    if (auto error = file_->Write(scene, state)) return error;  // the note stays for the start
    if (balanceChanges) {
        WriteBalance(state.coins);
        preferences_->DeleteKey(kNoteKey);
    }
    return std::nullopt;
}

void SaveCommit::WriteBalance(int32_t coins) const {
    if (preferences_) preferences_->SetInt(Currencies::kCoinsKey, coins);
}

void SaveCommit::Settle() const {
    if (!preferences_ || !preferences_->HasKey(kNoteKey)) return;
    const std::optional<Note> note = ReadNote(preferences_->GetString(kNoteKey));
    if (note && file_) {
        // The write the note announced is in the file exactly when the file holds its count.
        const SaveResult<LoadedSave> saved = file_->Read(note->scene);
        // With a note of count 8, a file still at 7 leaves the balance alone. A backup proves
        // nothing about the main file's write.
        if (saved && !saved->fromBackup && saved->state.saveCount == note->saveCount &&
            saved->state.coins == note->coins) {
            WriteBalance(note->coins);
        }
    }
    // Dropped whatever the outcome, an unreadable note included, so it is settled once.
    preferences_->DeleteKey(kNoteKey);
}

}  // namespace sawdust

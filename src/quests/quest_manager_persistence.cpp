// The board in the save record and, for older installs, in per-slot preference keys.
#include <cmath>

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "progression/game_save.h"
#include "quests/quest_manager.h"

namespace sawdust {

namespace {

// The keys LoadSlotFromPrefs reads. A key added there has to be added here too, or it outlives its
// quest.
constexpr const char* kSlotKeySuffixes[] = {"Active", "QuestType", "QuestRarity", "QuestProgress",
                                            "QuestObjective"};

// Gives nothing when the list is absent or too short. For lists whose elements are optional
// themselves the result is nested, which is why callers unwrap type and rarity with two value_or
// calls.
template <typename T>
std::optional<T> Entry(const std::optional<std::vector<T>>& list, size_t index) {
    if (list && index < list->size()) return (*list)[index];
    return std::nullopt;
}

}  // namespace

// In the scene "Blacksmithing" position 2 gives "BlacksmithingQuest2", and its kind is stored
// under "BlacksmithingQuest2QuestType".
std::string QuestManager::SlotName(size_t position) const {
    return SceneName() + "Quest" + std::to_string(position);
}

bool QuestManager::LoadSlotFromPrefs(Quests& slot) {
    PreferenceStore* prefs = platform ? platform->preferences : nullptr;
    const std::string name = SlotName(static_cast<size_t>(slot.index));
    // The presence of the "Active" key marks a stored quest; its value is not read.
    if (!prefs || !prefs->HasKey(name + "Active")) return false;
    slot.questType = prefs->GetString(name + "QuestType");
    slot.questRarity = prefs->GetString(name + "QuestRarity");
    slot.questProgress = ReadPref<float>(*prefs, name + "QuestProgress", AtLeast(0));
    slot.questObjective = ReadPref<int32_t>(*prefs, name + "QuestObjective", AtLeast(0));
    slot.isActive = true;
    // An objective of 0 would make the quest finished at once, since IsFinished only asks for
    // objective <= progress.
    if (slot.LoadQuestInfo() && slot.questObjective > 0) return true;
    LogDiagnostic("quests: " + name + " holds no quest the game knows; a new one is drawn");
    slot.isActive = false;
    return false;
}

bool QuestManager::LoadSlotFromRecord(Quests& slot) {
    const SaveState* record = SaveRecord(context);
    const auto index = static_cast<size_t>(slot.index);
    if (!record || index >= kSlots) return false;
    // A missing list, a short list and a false flag all mean that there is no quest to restore.
    if (!Entry(record->questIsActive, index).value_or(false)) return false;
    slot.questType = Entry(record->questType, index).value_or(std::nullopt).value_or("");
    slot.questRarity = Entry(record->questRarity, index).value_or(std::nullopt).value_or("");
    slot.questProgress = Entry(record->questProgress, index).value_or(0);
    slot.questObjective = Entry(record->questObjective, index).value_or(0);
    slot.isActive = true;
    // A quest of no known kind, or with nothing to reach, would never count or pay for free.
    if (slot.LoadQuestInfo() && std::isfinite(slot.questObjective) && slot.questObjective > 0 &&
        std::isfinite(slot.questProgress)) {
        return true;
    }
    LogDiagnostic("quests: saved quest " + std::to_string(index) + " (" + slot.questType +
                  ") is not a quest the game knows; a new one is drawn");
    slot.isActive = false;
    // The same slot goes on to DrawInto, so rejected progress, which may not even be finite, is
    // not left in it.
    slot.questProgress = 0;
    return false;
}

void QuestManager::DeleteSlotPrefs(const std::string& name) {
    PreferenceStore* prefs = platform ? platform->preferences : nullptr;
    if (!prefs) return;
    for (const char* suffix : kSlotKeySuffixes) prefs->DeleteKey(name + suffix);
}

void QuestManager::ClearRecordEntry(size_t index) {
    // Under either override the saved quests stay as they are in the record.
    if (context && (context->devOverride || context->prestigeOverride)) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    // Each list is optional and may have its own length, so each is checked by itself.
    if (record->questIsActive && index < record->questIsActive->size())
        (*record->questIsActive)[index] = false;
    if (record->questType && index < record->questType->size()) (*record->questType)[index].reset();
    if (record->questRarity && index < record->questRarity->size())
        (*record->questRarity)[index].reset();
    if (record->questProgress && index < record->questProgress->size())
        (*record->questProgress)[index] = 0;
    if (record->questObjective && index < record->questObjective->size())
        (*record->questObjective)[index] = 0;
}

// Takes the quest out of the board, preferences and record, then refills the board. With three
// slots, removing position 0 moves 1 to 0 and 2 to 1, and the new quest joins at 2. The record
// entries of moved slots are brought up to date by the next SaveData.
void QuestManager::RemoveSlot(size_t position) {
    Quests& slot = *quests[position];
    slot.isActive = false;
    DeleteSlotPrefs(SlotName(position));
    // The entry is cleared before the erase, which destroys the slot that `slot` refers to.
    ClearRecordEntry(static_cast<size_t>(slot.index));
    quests.erase(quests.begin() + static_cast<std::ptrdiff_t>(position));
    // The slots behind move up and take the names of their new positions.
    for (size_t i = position; i < quests.size(); ++i) DeleteSlotPrefs(SlotName(i + 1));
    DeleteSlotPrefs(SlotName(2));
    // The refill wakes a slot at index 2, which looks in preferences and record first. If the old
    // entry were still there, the quest that just moved to position 1 would be restored a second
    // time.
    ClearRecordEntry(2);
    CheckRemainingQuests();
}

// Writes into lists that SaveData has already created with kSlots entries; it must not be called
// before that.
void QuestManager::SaveSlot(const Quests& slot) {
    SaveState* record = SaveRecord(context);
    const auto i = static_cast<size_t>(slot.index);
    if (!record || i >= kSlots) return;
    (*record->questIsActive)[i] = slot.isActive;
    (*record->questType)[i] = slot.questType;
    (*record->questRarity)[i] = slot.questRarity;
    (*record->questProgress)[i] = slot.questProgress;
    (*record->questObjective)[i] = slot.questObjective;
}

void QuestManager::SaveData() {
    if (!context || context->devOverride) return;
    SaveState* record = SaveRecord(context);
    if (!record) return;
    // The plain fields are saved at every level, the quest lists only once the board is open.
    SaveFields(*this, *record);
    if (BestLevel() < requiredLevel) return;
    // Starting from blank lists leaves no remains of earlier quests. It also means that a slot
    // added by the top-up below comes from preferences or a draw, not from the record.
    record->questIsActive = std::vector<bool>(kSlots, false);
    record->questType = std::vector<std::optional<std::string>>(kSlots);
    record->questRarity = std::vector<std::optional<std::string>>(kSlots);
    record->questProgress = std::vector<float>(kSlots, 0);
    record->questObjective = std::vector<double>(kSlots, 0);
    if (quests.size() < kSlots) CheckRemainingQuests();
    if (quests.empty()) return;
    // During a prestige the lists stay empty: the campaign restarts with new quests.
    if (context->prestigeOverride) return;
    for (const auto& slot : quests) SaveSlot(*slot);
}

// Restores the plain fields only. The quests stay in the record until LoadQuests fills the board
// and each new slot reads its own entry.
void QuestManager::LoadData() {
    CheckForTalents();
    if (const SaveState* record = SaveRecord(context)) LoadFields(*this, *record);
}

void QuestManager::LoadPrefs() {
    CheckForTalents();
    if (platform && platform->preferences)
        LoadFieldPrefs(*this, *platform->preferences, SceneName());
    // Filled right away, unlike in LoadData, so that the slots pick up their preference keys and
    // the SaveData call below carries them into the record.
    if (BestLevel() >= requiredLevel) InitiateQuests();
    SaveData();
}

}  // namespace sawdust

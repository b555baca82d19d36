#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/field_description.h"
#include "core/kinds.h"
#include "persistence/save_state.h"
#include "quests/quest_config.h"
#include "quests/quests.h"

namespace sawdust {

struct Platform;
class CampaignContext;
class Exp;
class Currencies;
class UpgradeManager;
class Storehouse;
class Goals;
class Talents;

// The quest board: every part of the game reports its activity here by kind, and the three
// slots count the events of their kinds. Opens at best level 10 and keeps its quests in the save
// record (quest_manager_persistence.cpp).
class QuestManager : public QuestBoardConfig {
  public:
    static constexpr size_t kSlots = 3;
    // Below this level, in the running and in the best level, the board hears nothing.
    static constexpr int kFirstCountedLevel = 10;

    QuestManager();
    ~QuestManager();

    void ContributeToQuest(QuestKind kind, double amount);
    void InitiateQuests();
    void LoadQuests();
    void CheckRemainingQuests();
    // A slot's reward was collected.
    void CompleteQuest();
    // The quest completer: every quest's progress to its objective, then the cooldown.
    void CompleteAllQuests();
    void RerollQuests();
    void CheckForTalents();
    int GetTotalCompletedQuests() const { return completedQuests; }

    // The player's controls on slot `index`: false when there is no such slot or, to collect,
    // its quest is not finished.
    bool CollectQuest(size_t index);
    bool RerollQuest(size_t index);
    // Any finished quest waits to be collected (the board's marker).
    bool AnyFinished() const;

    void SaveData();
    void LoadData();
    void LoadPrefs();

    // The values the objective formulas read.
    int PlayerLevel() const;
    int BestLevel() const;
    float LevelThreshold() const;
    int UnlockedObjects() const;
    int StorehouseLevel() const;
    int ScrapDecayRate() const;
    bool IsBlacksmithing() const;
    std::string SceneName() const;
    int RandomRange(int min, int maxExclusive) const;
    const std::vector<std::unique_ptr<Quests>>& Slots() const { return quests; }

    int completedQuests = 0;
    std::string lastQuestCompleted;
    std::string rerolledQuestQuality;
    int d_QuestObjectiveTalent = 0;
    int d_QuestRewardTalent = 0;
    bool isActive = false;

    const Platform* platform = nullptr;
    CampaignContext* context = nullptr;
    Exp* exp = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Storehouse* storehouse = nullptr;
    Goals* goals = nullptr;  // the campaign's "Quest" goal
    Talents* diamondTalents[2] = {nullptr, nullptr};

    template <typename V>
    static void Describe(V& v) {
        using Q = QuestManager;
        QuestBoardConfig::Describe(v);
        v.Saved("completedQuests", &Q::completedQuests, AtLeast(0),
                Slot(&SaveState::completedQuests, "CompletedQuests"));
        v.State("lastQuestCompleted", &Q::lastQuestCompleted);
        v.State("rerolledQuestQuality", &Q::rerolledQuestQuality);
        v.State("d_QuestObjectiveTalent", &Q::d_QuestObjectiveTalent, AtLeast(0));
        v.State("d_QuestRewardTalent", &Q::d_QuestRewardTalent, AtLeast(0));
        v.State("isActive", &Q::isActive);
        v.Reference("context", &Q::context);
        v.Reference("exp", &Q::exp);
        v.Reference("currencies", &Q::currencies);
        v.Reference("upgradeManager", &Q::upgradeManager);
        v.Reference("storehouse", &Q::storehouse);
        v.Reference("goals", &Q::goals);
    }

  private:
    // A new slot at the end of the board, woken up: restored or drawn.
    void AddSlot();
    void WakeSlot(Quests& slot);
    bool LoadSlotFromPrefs(Quests& slot);
    bool LoadSlotFromRecord(Quests& slot);
    // Draws into the slot, replacing it by new draws while they are rerolled.
    void DrawInto(size_t position);
    void RemoveSlot(size_t position);
    void Rename();
    void DeleteSlotPrefs(const std::string& name);
    void ClearRecordEntry(size_t index);
    void SaveSlot(const Quests& slot);
    std::string SlotName(size_t position) const;

    std::vector<std::unique_ptr<Quests>> quests;
};

}  // namespace sawdust

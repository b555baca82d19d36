#pragma once

#include "core/kinds.h"

namespace sawdust {

struct Platform;

// The quest board: every part of the game reports its activity here by kind.
class QuestManager {
  public:
    void ContributeToQuest(QuestKind kind, double amount);
    void InitiateQuests();
    // Fills every quest slot's progress to its objective (the quest completer).
    void CompleteAllQuests();
    void CheckForTalents();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    const Platform* platform = nullptr;
};

}  // namespace sawdust

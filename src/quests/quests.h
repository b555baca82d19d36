#pragma once

#include <optional>
#include <string>

#include "core/kinds.h"
#include "platform/widgets.h"
#include "quests/quest_tables.h"

namespace sawdust {

class QuestManager;

// What a slot shows: its look, texts, bar and icon. Built on demand from the slot's state, so
// the many events of a frame cost no text formatting.
struct QuestDisplay {
    QuestLook look = QuestLook::Ordinary;
    Color color = Color::White();  // description and icon background
    std::string description;
    std::string progressText;
    float fill = 0;
    int icon = 0;
    bool finished = false;
    bool rerollShown = false;
};

// One quest of the board: a kind (the event it counts), a rarity, an objective and the progress.
class Quests {
  public:
    // Draws a new quest. Returns false when the draw or a repeat check asks for a reroll; the
    // board then replaces this slot by a fresh draw of the same rarity.
    bool InitiateQuest();
    // After endless rerolls: a plain quest of craft cycles.
    void InitiateFallback();
    void SetRarity();
    // Applies a stored rarity; an unknown one reads as "Common".
    void LoadRarity();
    // Applies a stored kind: false when it names no kind.
    bool LoadQuestInfo();
    bool IsFinished() const { return isActive && questObjective <= questProgress; }
    QuestDisplay Display() const;
    // The reward the finished quest pays, as its description shows it.
    std::string RewardText() const;

    std::string Name() const;

    std::optional<QuestEvent> kind;  // questType, once it names a kind
    std::string questType;
    std::string questRarity;
    float questProgress = 0;
    double questObjective = 0;
    int expMultiplier = 1;
    float objMultiplier = 1;
    Color rarityColor = Color::White();
    QuestLook look = QuestLook::Ordinary;
    bool rerollShown = false;
    bool isActive = false;
    bool isReady = false;
    int index = 0;

    QuestManager* questManager = nullptr;

  private:
    // The kind and objective for draw `a`; false to reroll.
    bool DrawKind(int a);
    void ApplyRarity(const QuestRarity& rarity);
    void ForceRarity(const char* rarity);
    bool RepeatChecksPass() const;
};

}  // namespace sawdust

/*
 * Counts game events towards the quests on the board, pays out finished ones and refills the freed
 * slots. Events arrive in ContributeToQuest, which fills an empty board on first use and adds to
 * the slots of the matching kind. A new slot is restored from preferences or the save record and
 * drawn only when neither gives a quest. Collecting and rerolling both go through RemoveSlot,
 * which refills the board itself, so whatever the next draw should know is set before that call
 * and SaveGame comes after it.
 */
#include "quests/quest_manager.h"

#include <cmath>

#include "core/campaign_context.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "progression/game_save.h"
#include "progression/goals.h"
#include "storehouse/storehouse.h"
#include "talents/talents.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// Consecutive rerolls of one draw before it settles on a plain quest; real draws never get near.
constexpr int kMaxDraws = 10'000;

}  // namespace

QuestManager::QuestManager() = default;
QuestManager::~QuestManager() = default;

int QuestManager::PlayerLevel() const {
    return exp ? exp->playerLevel : 0;
}
int QuestManager::BestLevel() const {
    return exp ? exp->maxLevelAchieved : 0;
}
float QuestManager::LevelThreshold() const {
    return exp ? exp->maxExp : 0;
}
int QuestManager::UnlockedObjects() const {
    return upgradeManager ? upgradeManager->GetAmountUnlocked() : 0;
}
int QuestManager::StorehouseLevel() const {
    return storehouse ? storehouse->storehouseLevel : 0;
}
int QuestManager::ScrapDecayRate() const {
    return storehouse ? storehouse->GetDecayRate() : 0;
}
bool QuestManager::IsBlacksmithing() const {
    return SceneName() == "Blacksmithing";
}
std::string QuestManager::SceneName() const {
    return context ? context->sceneName : std::string();
}
// Without a random source the result is `min`, so draws still work but always pick the lowest
// value.
int QuestManager::RandomRange(int min, int maxExclusive) const {
    return platform && platform->random ? platform->random->Range(min, maxExclusive) : min;
}

void QuestManager::ContributeToQuest(QuestKind kind, double amount) {
    // The platform hears of the event before the level check, so activity below level 10 is
    // reported although no quest counts it.
    if (platform && platform->activity) platform->activity->OnQuestEvent(kind.Text(), amount);
    if (PlayerLevel() < kFirstCountedLevel && BestLevel() < kFirstCountedLevel) return;
    if (quests.empty()) LoadQuests();
    for (const auto& slot : quests) {
        // Progress is not capped: the quest shows as complete from its objective on.
        if (slot->isActive && slot->kind == kind.kind) {
            slot->questProgress += static_cast<float>(amount);
        }
    }
}

void QuestManager::LoadQuests() {
    if (BestLevel() >= requiredLevel) InitiateQuests();
}

void QuestManager::InitiateQuests() {
    // The board is filled here only once; later gaps are closed by CheckRemainingQuests directly.
    if (isActive) return;
    CheckRemainingQuests();
    isActive = true;
}

void QuestManager::CheckRemainingQuests() {
    while (quests.size() < kSlots) AddSlot();
    // Removing a slot shifts those behind it, and `index` selects the record entry a slot is saved
    // to, so it has to follow the position again.
    for (size_t i = 0; i < quests.size(); ++i) quests[i]->index = static_cast<int>(i);
}

void QuestManager::AddSlot() {
    auto slot = std::make_unique<Quests>();
    slot->questManager = this;
    slot->index = static_cast<int>(quests.size());
    quests.push_back(std::move(slot));
    // The slot is woken only after it is in the vector, because DrawInto looks it up there by its
    // index.
    WakeSlot(*quests.back());
}

void QuestManager::WakeSlot(Quests& slot) {
    if (LoadSlotFromPrefs(slot) || LoadSlotFromRecord(slot)) return;
    DrawInto(static_cast<size_t>(slot.index));
}

void QuestManager::DrawInto(size_t position) {
    Quests& slot = *quests[position];
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        if (slot.InitiateQuest()) return;
        // A rerolled draw keeps its rarity for the next one.
        rerolledQuestQuality = slot.questRarity;
    }
    // The fallback ends the chain of rerolls, so the kept rarity must not leak into a later draw.
    rerolledQuestQuality.clear();
    slot.InitiateFallback();
}

void QuestManager::CompleteQuest() {
    if (goals) goals->AddToTotalCounted(GoalKind::Quest, 1);
    // Counted before CheckForUpgrades, so that check already sees the new total.
    completedQuests += 1;
    if (upgradeManager) upgradeManager->CheckForUpgrades();
}

bool QuestManager::CollectQuest(size_t position) {
    if (position >= quests.size() || !quests[position]->IsFinished()) return false;
    // The vector owns slots through unique_ptr, so this pointer stays valid when the board grows
    // or shifts.
    Quests* slot = quests[position].get();
    ContributeToQuest("Quest", 1);
    CompleteQuest();
    const int e = slot->expMultiplier;
    const int r = d_QuestRewardTalent;
    if (slot->questRarity == "Diamond") {
        if (currencies) currencies->AdjustDiamonds(r + 5);
    } else if (slot->questRarity == "Golden") {
        if (currencies) currencies->AdjustCoins(r + 5);
    } else if (exp) {
        // The same share that AddPercentMaxExp receives as a percentage: with e = 2 and r = 3 it
        // is 0.10 + 0.06 = 0.16, and 2 * (3 + 5) = 16 percent. It is worked out before the
        // experience is added, while maxExp still belongs to the current level.
        const double granted = static_cast<double>(exp->maxExp) * (0.05 * e + 0.01 * e * r);
        ContributeToQuest("QuestExp", granted);
        ContributeToQuest("EarnExp", granted);
        exp->AddPercentMaxExp(static_cast<float>(e * (r + 5)));
    }
    if (upgradeManager) upgradeManager->UpdateUpgradeText();
    lastQuestCompleted = slot->questType;
    slot->questRarity.clear();
    // The reward may have saved and topped the board up; the slot is found again by identity.
    for (size_t i = 0; i < quests.size(); ++i) {
        if (quests[i].get() == slot) {
            RemoveSlot(i);
            break;
        }
    }
    // Reward and board are written together, so neither can be had twice.
    SaveGame(context);
    return true;
}

bool QuestManager::RerollQuest(size_t position) {
    if (position >= quests.size() || quests[position]->IsFinished()) return false;
    // Stored before RemoveSlot, which draws the replacement and destroys this quest.
    rerolledQuestQuality = quests[position]->questRarity;
    RemoveSlot(position);
    SaveGame(context);
    return true;
}

void QuestManager::RerollQuests() {
    const size_t count = quests.size();
    for (size_t i = 0; i < count && !quests.empty(); ++i) {
        rerolledQuestQuality = quests.front()->questRarity;
        // The front is removed each time and its replacement joins at the end, so after `count`
        // rounds the old quests are gone and no new one was rerolled.
        RemoveSlot(0);
    }
    SaveGame(context);
}

void QuestManager::CompleteAllQuests() {
    if (BestLevel() < kFirstCountedLevel || !upgradeManager ||
        upgradeManager->questCompleterTimer > 0) {
        return;
    }
    for (const auto& slot : quests) {
        // The float progress must not fall short of a double objective it cannot hold.
        auto progress = static_cast<float>(slot->questObjective);
        if (static_cast<double>(progress) < slot->questObjective) {
            // An objective of 16777217 rounds to 16777216 as a float, which would leave the quest
            // unfinished; the next float, 16777218, reaches it.
            progress = std::nextafter(progress, INFINITY);
        }
        slot->questProgress = progress;
    }
    upgradeManager->SetQuestCompleterTimer();
}

// Copies the ranks, so a talent raised later has no effect on the board until this runs again. A
// missing talent counts as rank 0.
void QuestManager::CheckForTalents() {
    d_QuestObjectiveTalent = diamondTalents[0] ? diamondTalents[0]->currentRank : 0;
    d_QuestRewardTalent = diamondTalents[1] ? diamondTalents[1]->currentRank : 0;
}

bool QuestManager::AnyFinished() const {
    for (const auto& slot : quests) {
        if (slot->IsFinished()) return true;
    }
    return false;
}

}  // namespace sawdust

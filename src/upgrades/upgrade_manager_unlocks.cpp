// Rows revealed as objects become active, and buttons unlocked by the best level.
#include <array>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "progression/exp.h"
#include "quests/quest_manager.h"
#include "research/research_upgrades.h"
#include "storehouse/storehouse.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/training_upgrades.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_manager_lists.h"
#include "upgrades/worker_upgrades.h"

namespace sawdust {

using namespace upgrade_lists;

namespace {

// Which tool row each active registry object unlocks, and which row it reveals as a preview.
struct ToolUnlock {
    // Both ends are inclusive and the ranges run on without gaps or overlaps from 0 to 33, so an
    // object matches at most one entry. Object 5 matches only {5, 5}, and an object from 34 on
    // touches no tool row.
    size_t first, last;  // registry objects
    int unlockRow;
    int revealRow;  // -1: none
    // Also lists unlockRow itself, so an active object 17 shows row 5 even when none of objects 12
    // to 16, whose entry previews that row, is active.
    bool revealUnlocked;
};
constexpr std::array<ToolUnlock, 10> kToolUnlocks{{
    {0, 4, 0, -1, false},
    {5, 5, 1, -1, false},
    {6, 10, 2, 3, false},
    {11, 11, 3, 4, false},
    {12, 16, 4, 5, false},
    {17, 21, 5, 6, true},
    {22, 22, 6, 7, false},
    {23, 27, 7, 8, false},
    {28, 28, 8, 9, false},
    {29, 33, 9, -1, false},
}};

// Null for the -1 of "no preview" as well as for a row past the end of the list, so callers test
// the result before use.
ToolUpgrades* ToolRow(const ObjectsList& objects, int index) {
    // The campaigns have fewer tool rows than the table names: the missing ones are skipped.
    if (index < 0 || static_cast<size_t>(index) >= objects.toolUpgrades.size()) return nullptr;
    return objects.toolUpgrades[static_cast<size_t>(index)];
}

}  // namespace

void UpgradeManager::UnlockUpgrades() {
    UnlockWorkerUpgrades();
    UnlockTrainingUpgrades();
    UnlockToolUpgrades();
    UnlockResearchUpgrades();
    UnlockDiscoveryUpgrades();
}

void UpgradeManager::UnlockWorkerUpgrades() {
    // With 3, an active object's row that is still locked previews its locked successor only from
    // index 3 on: row 2 lists just itself, row 3 also lists row 4. Unlocked rows preview from
    // index 2 whatever is passed here.
    if (objects) RevealRows(objects->workerUpgrades, 3);
}

void UpgradeManager::UnlockTrainingUpgrades() {
    // With 2, locked and unlocked rows start previewing at the same index.
    if (objects) RevealRows(objects->trainingUpgrades, 2);
}

void UpgradeManager::UnlockResearchUpgrades() {
    if (objects) RevealRows(objects->researchUpgrades, 2);
}

void UpgradeManager::UnlockDiscoveryUpgrades() {
    if (objects) RevealRows(objects->discoveryUpgrades, 2);
}

void UpgradeManager::UnlockToolUpgrades() {
    if (!objects) return;
    for (size_t i = 0; i < objects->objects.size(); ++i) {
        if (!objects->objects[i]->isActive) continue;
        for (const ToolUnlock& entry : kToolUnlocks) {
            if (i < entry.first || i > entry.last) continue;
            ToolUpgrades* row = ToolRow(*objects, entry.unlockRow);
            // The lock test keeps repeated passes from running UnlockFrame on a row that is
            // already open.
            if (row && row->isLocked) row->UnlockFrame();
            if (row && entry.revealUnlocked) List(*row);
            ToolUpgrades* preview = ToolRow(*objects, entry.revealRow);
            // A preview is listed but not unlocked. An active object 6 opens row 2 and lists row
            // 3, which this pass opens only once object 11 is active.
            if (preview) List(*preview);
        }
    }
}

// Flags are only ever set here, so running the check again is harmless to them and a button once
// unlocked stays so.
void UpgradeManager::CheckButtonUnlock() {
    const int level = BestLevel();
    ButtonUnlocks& u = unlocks;
    if (level >= kCompleteAllGoalsLevel) u.completeAllGoals = true;
    if (level >= kUpgradeAllWorkersLevel) {
        // Runs on every check from this level on, not just when the level is first reached.
        if (questManager) questManager->InitiateQuests();
        u.upgradeAllWorkers = true;
    }
    if (level >= kUpgradeAllTrainingLevel) u.upgradeAllTraining = true;
    if (level >= kUpgradeAllToolsLevel) u.upgradeAllTools = true;
    if (level >= kCompleteAllDiamondGoalsLevel) {
        u.completeAllDiamondGoals = u.contributeAllResources = true;
        u.talentFilters = u.researchButtons = true;
    }
    if (level >= kSecondCampaignLevel && context && context->sceneName == "Woodworking") {
        u.blacksmithing = true;
    }
    if (level >= kSecondPageLevel) {
        UnlockPageButtons();
        UnlockStorehousePageButtons();
        u.enhancements = true;
    }
    if (level >= 100) u.discovery = true;
    if (level >= Storehouse::kScrapLevel) u.scrapyard = true;
}

void UpgradeManager::UnlockPageButtons() {
    unlocks.workshopPages = true;
}

void UpgradeManager::UnlockStorehousePageButtons() {
    unlocks.storehousePages = true;
}

// The level is tested besides the flag, so the answer is right even if CheckButtonUnlock has not
// run since the level was reached.
bool UpgradeManager::CheckEnhancementsUnlock() const {
    return unlocks.enhancements || BestLevel() >= kSecondPageLevel;
}

}  // namespace sawdust

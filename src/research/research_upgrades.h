#pragma once

#include <cstdint>
#include <string>

#include "research/research_config.h"

namespace sawdust {

class CampaignContext;
class TalentManager;
class ResearchManager;
class UpgradeManager;
class ObjectManager;
class QuestManager;
class Currencies;
class Goals;
class CraftedObject;
struct ObjectsList;

// What a research or discovery row shows.
struct ResearchRowDisplay {
    bool listed = false;  // the row is in its list
    bool locked = true;
    bool discovery = false;
    std::string objectName;
    int rank = 0;
    int maxRank = 1;
    float rankFill = 0;
    bool maxed = false;
    int32_t price = 0;  // units of the object, or diamonds
    float owned = 0;    // of what the price is paid in
    bool canPay = false;
    bool startShown = false;
    float duration = 0;  // of the next rank
};

// The research or the discovery row of one object. A research rank adds 100 % to the object's Exp
// and is paid in its units; a discovery rank adds 100 % to its Power and is paid in diamonds plus
// three research ranks of the partner, the research row at the same position. A purchase starts
// the campaign's one countdown; the rank rises when it ends.
class ResearchUpgrades {
  public:
    static constexpr int kMaxRankCap = ResearchConfig::kMaxRankCap;
    static constexpr int kPartnerRanksPerDiscovery = 3;

    // Price and duration of rank `rank` for the row at `reference` = its list index + 1.
    static int32_t CostOf(bool discovery, int reference, int rank);
    static int32_t DurationOf(bool discovery, int reference, int rank);

    void UpgradeResearch();
    void CompleteResearch();
    // Counts itself into the manager's research or discovery count when it can start now.
    bool CheckIfUpgradeAvailable();
    // The same test without counting.
    bool CanStart() const;
    void SetCost(int referenceCost);
    void SetMaxTimer(int referenceTime);
    // Restores a saved rank, kept within 0 and the cap.
    void SetRank(int value);
    int GetRank() const { return researchRank; }
    void ReduceRank(int value);
    bool CheckIfMaxed() const { return isMaxed; }
    bool CheckIfLocked() const { return isLocked; }
    bool CheckIfActive() const;
    void CheckActivation();
    // The research row this discovery row pays with; null for a research row.
    ResearchUpgrades* Partner() const;

    // What the row shows (research_upgrades_display.cpp).
    ResearchRowDisplay Display() const;
    void LoadPrefs();

    CampaignContext* context = nullptr;
    TalentManager* talentManager = nullptr;
    ResearchManager* researchManager = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ObjectManager* objectManager = nullptr;
    QuestManager* questManager = nullptr;
    Currencies* currencies = nullptr;
    Goals* goals = nullptr;  // the campaign's "Upgrade" goal
    ObjectsList* objects = nullptr;

    float researchTimer = 0;  // duration of the next rank
    bool isActive = false;    // this row's rank is being researched now
    CraftedObject* affectedObject = nullptr;

    int researchRank = 0;
    int maxRank = 10;
    int32_t researchCost = 0;  // units of the object, or diamonds for discovery

    bool isMaxed = false;
    bool isLocked = true;
    bool isDiscovery = false;
    bool listed = false;  // shown in its list: revealed by the objects, hidden while maxed

    template <typename V>
    static void Describe(V& v) {
        using R = ResearchUpgrades;
        v.State("researchRank", &R::researchRank, Between(0, kMaxRankCap));
        v.State("maxRank", &R::maxRank, Between(1, kMaxRankCap));
        v.State("researchCost", &R::researchCost, AtLeast(0));
        v.State("researchTimer", &R::researchTimer, AtLeast(0));
        v.State("isActive", &R::isActive);
        v.State("isMaxed", &R::isMaxed);
        v.State("isLocked", &R::isLocked);
        v.State("isDiscovery", &R::isDiscovery);
        v.Reference("context", &R::context);
        v.Reference("researchManager", &R::researchManager);
        v.Reference("upgradeManager", &R::upgradeManager);
        v.Reference("questManager", &R::questManager);
        v.Reference("currencies", &R::currencies);
        v.Reference("goals", &R::goals);
        v.Reference("objects", &R::objects);
        v.Reference("affectedObject", &R::affectedObject);
    }

  private:
    bool NothingRuns() const;
    bool Affordable() const;
    void RefreshObject();
    void SaveGame() const;
};

}  // namespace sawdust

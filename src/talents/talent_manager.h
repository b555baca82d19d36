#pragma once

#include <array>
#include <vector>

#include "core/field_description.h"
#include "persistence/save_state.h"
#include "platform/sprite_ids.h"

namespace sawdust {

class Talents;
class Exp;
class Currencies;
class CampaignContext;
class QuestManager;
class Prestige;
class UpgradeManager;
struct ObjectsList;

// What the talents window and its questions show of the points.
struct TalentPointsDisplay {
    int unusedTalents = 0;
    int unclaimedTalents = 0;
    int totalTalents = 0;  // spent: what a reset refunds
    int resetCost = 0;
    int conversionCost = 0;
    int coins = 0;
    bool prestigeShown = false;  // something to claim
    bool resetShown = false;     // something to refund
    bool hidingMaxed = false;
    bool hidingNormal = false;
    bool hidingDiamond = false;
};

// Owns the campaign's talent lists and the talent points: spent, unused and earned by levels
// but not yet claimed. Points are claimed at a prestige; spent points can be refunded for coins
// and spare ones converted into coins. The list's filters live in talent_manager_rows.cpp.
class TalentManager {
  public:
    // A talent's row shows as a preview this many levels before it unlocks.
    static constexpr int kPreviewLevels = 5;
    static constexpr float kRowHeight = 375;

    void SubtractTalentPoint(int talentCost);
    void RefundTalentPoint(int amount);
    void PrestigeTalentPoints();
    void ResetTalentPoints();
    void ConvertTalentPoints();
    int GetTalentResetCost() const;
    // The player's experience bonus in percent: 3 per ordinary rank, 5 per diamond rank.
    float GetTotalBonusExp() const;
    int GetTotalRank() const;
    int GetTotalDiamondRank() const;
    void CountTalentPoints();
    // The points the ordinary ranks hold: what a reset refunds.
    int SpentPoints() const;
    void CheckTalentActivation();
    void UnlockTalents();

    TalentPointsDisplay Display() const;

    // The list's filters.
    void HideMaxedTalents();
    void ShowMaxedTalents();
    void HideNormalTalents();
    void ShowNormalTalents();
    void HideDiamondTalents();
    void ShowDiamondTalents();
    void ShowIndividualTalents(Talents* talentToShow);
    // Whether a talent's row is in the list, from its lock, its rank and the filters.
    bool IsRowShown(const Talents& talent) const;
    // Every row's place in the list follows IsRowShown; the list's height follows the rows shown.
    void ShowRows();

    void OnStart();
    void SaveData();
    void SetDataLength();
    void LoadData();
    void LoadPrefs();

    std::vector<Talents*> talents;         // ordinary talents, in window order
    std::vector<Talents*> diamondTalents;  // diamond talents, in window order
    int totalTalents = 0;
    int unusedTalents = 0;
    int unclaimedTalents = 0;
    int unclaimedDiamonds = 0;
    int conversionCost = 0;
    int resetAmount = 0;
    bool isHidingMaxed = false;
    bool isHidingNormal = false;
    bool isHidingDiamond = false;
    float contentHeight = 0;  // the list's rows, kRowHeight each

    int thumbsUpIcon = sprites::kLevelBadge;
    int d_thumbsUpIcon = sprites::kLevelBadge;
    int defaultIcon = sprites::kInlineBase;
    int diamondIcon = sprites::kDiamond;

    Exp* exp = nullptr;
    Currencies* currencies = nullptr;
    CampaignContext* context = nullptr;
    QuestManager* questManager = nullptr;
    Prestige* prestige = nullptr;
    ObjectsList* objects = nullptr;
    UpgradeManager* upgradeManager = nullptr;

    // The points and their prices (the window's filters are shown with the window), and the
    // references the scene wires.
    template <typename V>
    static void Describe(V& v) {
        using T = TalentManager;
        const FieldBound count = AtLeast(0);
        using S = SaveState;
        v.Saved("totalTalents", &T::totalTalents, count, Slot(&S::totalTalents, "TotalTalents"));
        v.Saved("unusedTalents", &T::unusedTalents, count,
                Slot(&S::unusedTalents, "UnusedTalents"));
        v.Saved("unclaimedTalents", &T::unclaimedTalents, count,
                Slot(&S::unclaimedTalents, "UnclaimedTalents"));
        v.Saved("unclaimedDiamonds", &T::unclaimedDiamonds, count,
                Slot(&S::unclaimedDiamonds, "UnclaimedDiamonds"));
        v.Saved("conversionCost", &T::conversionCost, count,
                Slot(&S::conversionCost, "ConversionCost"));
        v.Saved("resetAmount", &T::resetAmount, count, Slot(&S::resetAmount, "TalentResetAmount"));
        v.Reference("exp", &T::exp);
        v.Reference("currencies", &T::currencies);
        v.Reference("context", &T::context);
        v.Reference("questManager", &T::questManager);
        v.Reference("prestige", &T::prestige);
        v.Reference("objects", &T::objects);
        v.Reference("upgradeManager", &T::upgradeManager);
    }

  private:
    void ReconcileSpentPoints();
    int BestLevel() const;
};

}  // namespace sawdust

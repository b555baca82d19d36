#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/categories.h"
#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;
class Currencies;
class TalentManager;
class ToolUpgrades;
class UpgradeManager;
struct ObjectsList;

// The campaign's enhancement thresholds, as the campaign file gives them under "enhancements".
struct EnhancementsConfig {
    static constexpr size_t kSlots = 9;
    // Cumulative taps since unlocking: rank r (1 to 9) rises to r + 1 at entry r - 1.
    std::array<int, kSlots> enhancementTapCost{};
    // What each slot does, by the category of the tapped object: the effects are per category and
    // a tool serving two categories reads both lists. Empty for a category the file gives none.
    std::array<std::vector<std::string>, kCategoryCount> slotTexts{};

    bool operator==(const EnhancementsConfig&) const = default;
};

// What the enhancement page of the Tools window shows for the selected tool: a display value the
// page's presenter writes into its widgets, built on demand.
struct EnhancementDisplay {
    struct Slot {
        std::string description;
        bool open = false;    // the tool's rank has reached the slot
        bool on = false;      // switched on with a point
        std::string counter;  // a closed slot: taps " / " the taps that open it
    };
    std::string toolName;
    std::string description;
    bool unlocked = false;
    bool affordable = false;  // a locked tool whose price the diamonds pay
    std::string unlockText;   // "Unlock Lumber Axe Enhancement"
    std::string price;        // min(diamonds, price) " / " price
    std::string points;       // points " / " maximum
    int pointsLeft = 0;
    int rank = 0;
    int taps = 0;
    std::array<Slot, EnhancementsConfig::kSlots> slots{};
    // The categories the tool serves, in registry order; the slots read those of `category`.
    std::vector<Category> categories;
    size_t category = 0;
    int toolNumber = 0;
    int toolCount = 0;
};

// Tool enhancements: unlocked per tool for diamonds, ranked by the tool's taps, nine slots opened
// one by one, a point every second rank to switch slots on, all points taken back at once. The
// switched-on slots of each tool are packed as decimal digits here and decoded into the tool row,
// where taps and stats read them. Drives the enhancement page of the Tools window.
class Enhancements : public EnhancementsConfig {
  public:
    static constexpr int kMaxEnhancementRank = 9;
    static constexpr int kTopRank = kMaxEnhancementRank + 1;
    // The packed loadout with no slot on: slot n is digit n + 1 of its decimal text.
    static constexpr int kEmptyLoadout = 1'000'000'000;
    static constexpr int kMaxLoadout = 1'111'111'111;

    // Whether slot `slot` is on in a packed value; 0 and kEmptyLoadout have none.
    static bool IsSlotOn(int packed, int slot);
    static int SlotValue(int slot);  // what slot `slot` adds to the packed value

    void IncreaseTapCount(int toolNumber);
    void RankUpEnhancement(int toolNumber);
    void UnlockBaseEnhancement();
    void SelectEnhancement(int enhancementSelection);
    void RefundEnhancementPoints();
    void SetToolNumber(int number);
    void PreviousObject();
    void NextObject();
    // The next category of the selected tool's objects, from the last back to the first.
    void NextCategory();
    // What slot `slot` does for objects of `category`, or a plain note that the text is missing.
    std::string SlotText(Category category, size_t slot) const;
    // The categories of the objects a tool serves, each once, in registry order.
    std::vector<Category> CategoriesOf(int toolNumber) const;
    void ToggleWindow();
    void SetDefaultState();
    void SetEnhancement();
    void SetAllEnhancements();
    void CheckEnhancements();
    void CheckToolUpgradeFrame();
    void SetLockedWindowInfo() {}
    void IncreaseEnhancementRank();
    // The tool number of a row, or -1 when it is not the campaign's.
    int ToolNumberOf(const ToolUpgrades* tool) const;
    int ToolCount() const;
    EnhancementDisplay Display() const;
    // Whether the tool's slot `slot` is on, as the loadout says.
    bool IsOn(int toolNumber, int slot) const;

    void SetDataLength();
    void SaveData();
    void LoadData();
    void LoadPrefs();

    ObjectsList* objects = nullptr;
    TalentManager* talentManager = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    CampaignContext* context = nullptr;

    bool windowSelected = false;  // the enhancement page, not the tool list, is showing
    int toolTaps = 0;
    int selectedToolNumber = 0;
    int selectedCategory = 0;  // of the selected tool's categories, the one its slots describe
    int enhancementsUpgradesAvailable = 0;  // tools whose unlock the diamonds pay now
    // Per tool, by its position in the registry's tool rows.
    std::vector<int> enhancementRank;
    std::vector<int> enhancementLoadout;
    std::vector<int> enhancementTaps;
    std::vector<int> enhancementPoints;
    std::vector<int> maxEnhancementPoints;

    template <typename V>
    static void Describe(V& v) {
        using E = Enhancements;
        using S = SaveState;
        const FieldBound count = AtLeast(0);
        v.State("windowSelected", &E::windowSelected);
        v.State("selectedToolNumber", &E::selectedToolNumber, count);
        v.State("selectedCategory", &E::selectedCategory, count);
        v.State("enhancementsUpgradesAvailable", &E::enhancementsUpgradesAvailable, count);
        v.Saved("enhancementRank", &E::enhancementRank, Between(0, kTopRank),
                Slot(&S::enhancementRank, "Enhancement", "Rank"));
        v.Saved("enhancementLoadout", &E::enhancementLoadout, Between(0, kMaxLoadout),
                Slot(&S::enhancementLoadout, "Enhancement", "Loadout"));
        v.Saved("enhancementTaps", &E::enhancementTaps, count,
                Slot(&S::enhancementTaps, "Enhancement", "Taps"));
        v.Saved("enhancementPoints", &E::enhancementPoints, Between(0, kTopRank / 2),
                Slot(&S::enhancementPoints, "Enhancement", "Points"));
        v.Saved("maxEnhancementPoints", &E::maxEnhancementPoints, Between(0, kTopRank / 2),
                Slot(&S::maxEnhancementPoints, "MaxEnhancement", "Points"));
        v.Reference("objects", &E::objects);
        v.Reference("talentManager", &E::talentManager);
        v.Reference("currencies", &E::currencies);
        v.Reference("upgradeManager", &E::upgradeManager);
        v.Reference("context", &E::context);
    }

  private:
    ToolUpgrades* Tool(int toolNumber) const;
    bool Valid(int toolNumber) const {
        return toolNumber >= 0 && static_cast<size_t>(toolNumber) < enhancementRank.size();
    }
    void DecodeInto(int toolNumber);
    // Points and slots of a loaded or damaged record agree with the ranks earned.
    void Reconcile(int toolNumber);
    void Save();
};

}  // namespace sawdust

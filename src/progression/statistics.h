#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/field_description.h"

namespace sawdust {

class CraftedObject;
class Exp;
struct ObjectsList;

inline constexpr int kExpertiseCategoryCount = 7;

// One expertise category of an object: what it counts, the rank that total reached, the bonus the
// rank gives and how far the next rank is.
struct ExpertiseCategoryDisplay {
    std::string title;
    std::string counterName;
    float total = 0;
    int rank = 0;
    float nextTotal = 1000;
    float fill = 0;  // of the bar towards the next rank, 0 to 1
    // The stat the rank raises ("Stash: "), the rank's bonus ("+40%") and the next rank's step.
    std::string bonusLabel;
    std::string bonus;
    std::string nextBonus;
    std::string progressText;
};

// One input frame of the shown object.
struct StatisticsSlotDisplay {
    bool shown = false;
    int icon = -1;  // the input's registry index
    std::string quantity;
    bool unlocked = false;    // its marker shows and its icon is white
    bool activation = false;  // the object can be unlocked now and this input counts towards it
};

// What the statistics window shows of its object.
struct StatisticsDisplay {
    int icon = -1;  // the object's registry index
    std::string name;
    std::string description;
    bool active = false;
    bool canUnlock = false;  // locked, with every unlock quantity in stock
    std::string quantity;
    std::string stash, luck, luckPower, speed, exp, power, toolPower;
    int tool = -1;  // the index of its tool row in the registry, or -1
    std::array<StatisticsSlotDisplay, 3> inputs;
    int category = 0;
    ExpertiseCategoryDisplay expertise;
    int position = 0;  // among the browsable objects, from 1; 0 when it is not one of them
    int browsable = 0;
};

// The statistics window's logic: one object at a time, paged through the browsable objects and
// the seven expertise categories. It keeps no game state; every value comes from the object.
class Statistics {
  public:
    template <typename V>
    static void Describe(V& v) {
        using S = Statistics;
        v.State("categories", &S::categories, Between(0, kExpertiseCategoryCount - 1));
        v.Reference("objects", &S::objects);
        v.Reference("exp", &S::exp);
    }

    // The object's own refresh calls it while the window shows the object.
    void SetValues(CraftedObject* object);
    void PreviousObject();
    void NextObject();
    void PreviousCategory();
    void NextCategory();
    void UpdateCategory() { ++revision; }
    // The unlock and tap buttons of the window act on the shown object.
    void ActivateObject();
    void TapObject();
    // Help panel `number` shows or hides; the others keep their state.
    void ToggleDescription(int number);
    void DisableDescriptions() { descriptions = {}; }

    static int CheckRank(float totalAmount);
    static float GetNextRank(int rankValue);
    static ExpertiseCategoryDisplay Category(const CraftedObject& object, int category);
    // The objects the arrows page through: the second page's join at best level 75.
    std::vector<CraftedObject*> Browsable() const;
    // Of the shown object; reads its stats, which the object recomputes as it answers.
    StatisticsDisplay Display() const;

    static constexpr int kSecondPageLevel = 75;
    static constexpr size_t kSecondPageObjects = 17;
    static constexpr size_t kHelpPanels = 2;

    CraftedObject* referenceObject = nullptr;
    int categories = 0;
    std::array<bool, kHelpPanels> descriptions{};
    // Rises whenever what the window shows may have changed.
    unsigned revision = 0;
    ObjectsList* objects = nullptr;
    Exp* exp = nullptr;

  private:
    void Show(CraftedObject* object);
};

}  // namespace sawdust

#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

class CampaignContext;

// What the running boost shows: its frame while it runs, with the time left.
struct BoostDisplay {
    bool shown = false;
    std::string timerText;
};

// A coin-shop boost: divides every cycle's duration by `boostAmount` while it runs.
class Boosts {
  public:
    static constexpr float kBoostSeconds = 300;

    // The scene's own frame step: runs the timer down and ends the boost at 0.
    void Update(float dt);
    // Runs the timer down without display or end check.
    void UpdateBoostTimer(float dt);
    void ActivateTimer();
    void DeactivateTimer();
    void CheckBoostBonus();
    // Starts a boost of `boostValue` for kBoostSeconds.
    void SetBoostTimer(int boostValue);
    BoostDisplay Display() const;
    void CheckTimers();
    void SaveData();
    void LoadData();
    void LoadPrefs();
    // Takes a stored boost: at most a boost's length, and none at all for a factor no shop
    // sells (below 1, or above the campaign's strongest).
    void Restore(float timer, int amount);

    CampaignContext* context = nullptr;
    bool isActive = false;
    float boostTimer = 0;
    int boostAmount = 1;
    // The strongest boost the campaign's shop sells; 0 when it sells none (any factor loads).
    int maxBoostAmount = 0;

    template <typename V>
    static void Describe(V& v) {
        v.State("isActive", &Boosts::isActive);
        v.State("boostTimer", &Boosts::boostTimer);
        v.State("boostAmount", &Boosts::boostAmount, AtLeast(1));
        v.Reference("context", &Boosts::context);
    }
};

}  // namespace sawdust

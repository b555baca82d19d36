#pragma once

namespace sawdust {

// Rewarded-video bonuses: the experience (wood) and speed (metal) multiplier and its timer.
class Ads {
public:
    void CheckAdBonus();
    void UpdateAdTimers(float dt);
    void CheckTimers();

    bool isActive = false;
    float adExpMultiplier = 1;
};

}  // namespace sawdust

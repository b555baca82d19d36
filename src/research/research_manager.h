#pragma once

namespace sawdust {

// The campaign-wide research or discovery countdown.
class ResearchManager {
public:
    void UpdateResearchTimer(float dt);
    void CheckTimers();
};

}  // namespace sawdust

#pragma once

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;

// The first campaign's guided steps.
class Tutorial {
  public:
    static constexpr int kLastStep = 20;

    void SaveData();
    void LoadData();
    void LoadPrefs();

    int tutorialProgress = 0;
    CampaignContext* context = nullptr;

    template <typename V>
    static void Describe(V& v) {
        // Only the first campaign has a tutorial, so its older key names none.
        v.Saved("tutorialProgress", &Tutorial::tutorialProgress, Between(0, kLastStep),
                Slot(&SaveState::tutorialProgress, "TutorialProgress"));
        v.Reference("context", &Tutorial::context);
    }
};

}  // namespace sawdust

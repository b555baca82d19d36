#pragma once

#include "core/field_description.h"
#include "persistence/save_state.h"

namespace sawdust {

class CampaignContext;

// The player's character (its gender option) shown in the workshop.
class Character {
  public:
    void SaveData();
    void LoadData();
    void LoadPrefs();

    int gender = 0;  // the index of the look shown
    CampaignContext* context = nullptr;

    template <typename V>
    static void Describe(V& v) {
        // Its older key is one for both campaigns.
        v.Saved("gender", &Character::gender, Between(0, 1),
                Slot(&SaveState::gender, "CharacterGender"));
        v.Reference("context", &Character::context);
    }
};

}  // namespace sawdust

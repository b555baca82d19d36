#pragma once

#include "platform/sprite_ids.h"
#include "platform/widgets.h"

namespace sawdust {

struct ObjectsList;
struct SaveState;
struct Platform;
class CampaignContext;

// Walks the registry's objects for the frame step and the campaign-wide object operations.
class ObjectManager {
  public:
    void UpdateObjects(float dt);
    void CheckObjectActivationStatus();
    void DeactivateObjects();
    void SetCoinUpgrades();
    void IncrementToolCounter(int value);
    // The objects' part of the save manager's record, in registry order.
    void SaveData();
    void SetDataLength();
    void SaveObjectExpertise();
    void LoadData();
    void LoadPrefs();

    ObjectsList* objects = nullptr;
    CampaignContext* context = nullptr;
    const Platform* platform = nullptr;
    int toolCounter = 0;

    // Frame looks of an object's own frame and of its input slots.
    int objectFrameLocked = sprites::kObjectFrameLocked;
    int objectFrameUnlocked = sprites::kObjectFrameUnlocked;
    int objectFrameActive = sprites::kObjectFrameActive;
    int requiredObjectFrameLocked = sprites::kRequiredFrameLocked;
    int requiredObjectFrameUnlocked = sprites::kRequiredFrameUnlocked;
    int requiredObjectFrameActive = sprites::kRequiredFrameActive;

  private:
    void FlushToolCounter();
    SaveState& Record() const;
};

}  // namespace sawdust

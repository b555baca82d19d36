#pragma once

#include "platform/widgets.h"

namespace sawdust {

struct ObjectsList;
struct Platform;
class MainMenu;

// Walks the registry's objects for the frame step and the campaign-wide object operations.
class ObjectManager {
  public:
    void UpdateObjects(float dt);
    void CheckObjectActivationStatus();
    void DeactivateObjects();
    void SetCoinUpgrades();
    void IncrementToolCounter(int value);
    void SaveObjectExpertise();
    void SetDataLength();
    void LoadPrefs();

    ObjectsList* objects = nullptr;
    MainMenu* mainMenu = nullptr;
    const Platform* platform = nullptr;
    int toolCounter = 0;

    // Frame looks of an object's own frame and of its input slots.
    int objectFrameLocked = 0;
    int objectFrameUnlocked = 1;
    int objectFrameActive = 2;
    int requiredObjectFrameLocked = 3;
    int requiredObjectFrameUnlocked = 4;
    int requiredObjectFrameActive = 5;
};

}  // namespace sawdust

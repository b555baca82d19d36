#include "core/object_manager.h"

#include "core/achievements.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "platform/platform.h"

namespace sawdust {

void ObjectManager::UpdateObjects(float dt) {
    for (CraftedObject* object : objects->objects) {
        if (!object->isActive) continue;
        if (object->isReady) {
            object->UpdateObjectTimer(dt);
        } else if (object->workersHired > 0) {
            object->SetIfReady();
            object->StartObject();
        }
    }
}

void ObjectManager::CheckObjectActivationStatus() {
    for (CraftedObject* object : objects->objects) object->CheckUnlockStatus();
}

void ObjectManager::DeactivateObjects() {
    for (CraftedObject* object : objects->objects) object->DeactivateObject();
}

void ObjectManager::SetCoinUpgrades() {
    for (CraftedObject* object : objects->objects) object->GetPremiumData();
}

void ObjectManager::IncrementToolCounter(int value) {
    toolCounter += value;
    if (toolCounter >= 100) {
        if (platform && platform->gameServices) {
            platform->gameServices->IncrementAchievement(GPGSIds::achievement_expert_tapper,
                                                         toolCounter);
        }
        toolCounter = 0;
    }
}

void ObjectManager::SaveObjectExpertise() {}
void ObjectManager::SetDataLength() {}
void ObjectManager::LoadPrefs() {}

}  // namespace sawdust

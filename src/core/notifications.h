#pragma once

#include <string>

namespace sawdust {

class LocalNotifications;
class PreferenceStore;

// Tells the player, while the game is closed, that research has finished or that the
// advertisement bonus has run out. Delivery belongs to the
// device's local-notification service; this component decides what is scheduled and when nothing
// may be.
class Notifications {
  public:
    static constexpr int kAdBonusId = 0;
    static constexpr int kResearchId = 1;

    // The older switch, read when the component starts: a non-zero value turns them off.
    void OnStart(const PreferenceStore& preferences);
    // The bonus of `scene` ("Woodworking" or "Blacksmithing") ends in `timer` seconds.
    void AdBonusNotification(const std::string& scene, float timer);
    void ResearchNotification(float timer);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    // false: nothing more is scheduled and what was is cancelled.
    void ToggleNotifications(bool status);

    LocalNotifications* service = nullptr;
    bool disableNotifications = false;
};

}  // namespace sawdust

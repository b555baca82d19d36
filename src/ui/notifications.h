#pragma once

namespace sawdust {

class LocalNotifications;
class PreferenceStore;

// Tells the player, while the game is closed, that research has finished. Delivery belongs to the
// device's local-notification service; this component decides what is scheduled and when nothing
// may be.
class Notifications {
  public:
    static constexpr int kResearchId = 1;

    // The older switch, read when the component starts: a non-zero value turns them off.
    void OnStart(const PreferenceStore& preferences);
    void ResearchNotification(float timer);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    // false: nothing more is scheduled and what was is cancelled.
    void ToggleNotifications(bool status);

    LocalNotifications* service = nullptr;
    bool disableNotifications = false;
};

}  // namespace sawdust

/*
 * Schedules and cancels the player's local notifications through a device service. One flag, read
 * from the preferences at start and changed by the toggle, blocks scheduling, while cancelling
 * works whatever its value. A null service makes scheduling and cancelling do nothing.
 */
#include "core/notifications.h"

#include "platform/notifications.h"
#include "platform/preferences.h"

namespace sawdust {

void Notifications::OnStart(const PreferenceStore& preferences) {
    // The switch as the settings keep it, an older "DisableNotifications" already carried into it.
    disableNotifications = preferences.GetInt("Notifications") != 1;
}

// Both campaigns share one id, so a single cancel by kAdBonusId covers either bonus. Another scene
// name schedules nothing.
void Notifications::AdBonusNotification(const std::string& scene, float timer) {
    if (disableNotifications || !service) return;
    if (scene == "Woodworking") {
        service->Schedule(kAdBonusId, "Woodworking Exp Bonus Expired",
                          "Start another Ad campaign to increase Exp earned.", timer);
    } else if (scene == "Blacksmithing") {
        service->Schedule(kAdBonusId, "Blacksmithing Speed Bonus Expired",
                          "Start another Ad campaign to increase crafting Speed.", timer);
    }
}

void Notifications::ResearchNotification(float timer) {
    if (disableNotifications || !service) return;
    service->Schedule(kResearchId, "Research Complete!",
                      "Enter your workshop to begin Research on another object.", timer);
}

void Notifications::CancelNotification(int notificationId) {
    if (service) service->Cancel(notificationId);
}

void Notifications::CancelAllNotifications() {
    if (service) service->CancelAll();
}

// Switching on only allows later scheduling; it does not bring back what was cancelled.
void Notifications::ToggleNotifications(bool status) {
    disableNotifications = !status;
    if (!status) CancelAllNotifications();
}

}  // namespace sawdust

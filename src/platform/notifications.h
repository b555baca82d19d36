#pragma once

#include <map>
#include <string>
#include <vector>

namespace sawdust {

// The device's local notifications, shown while the game is closed. Scheduling an id again
// replaces it.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual void Schedule(int id, const std::string& title, const std::string& text,
                          double delaySeconds) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

// Headless: every request in order (the driver's `log` takes them), and what is pending by id.
class RecordingNotifications final : public LocalNotifications {
  public:
    struct Entry {
        std::string action;  // "schedule", "cancel", "cancel-all"
        int id;
        std::string title;
        std::string text;
        double delaySeconds;
    };
    void Schedule(int id, const std::string& title, const std::string& text,
                  double delaySeconds) override {
        entries.push_back({"schedule", id, title, text, delaySeconds});
        pending[id] = entries.back();
    }
    void Cancel(int id) override {
        entries.push_back({"cancel", id, "", "", 0});
        pending.erase(id);
    }
    void CancelAll() override {
        entries.push_back({"cancel-all", -1, "", "", 0});
        pending.clear();
    }
    std::vector<Entry> entries;
    std::map<int, Entry> pending;
};

}  // namespace sawdust

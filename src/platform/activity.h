#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sawdust {

// Hears the activity the game reports by kind to its quest board, for tools and tests that watch
// the game from outside. Nothing in the game reads it back.
class ActivityListener {
  public:
    virtual ~ActivityListener() = default;
    virtual void OnQuestEvent(std::string_view kind, double amount) = 0;
    // A tool-enhancement effect fired on an object (by node name): its kind and size.
    virtual void OnEnhancementEffect(std::string_view object, std::string_view kind,
                                     double amount) {
        (void)object, (void)kind, (void)amount;
    }
};

// Sums the events by kind: a long run reports many thousands of them.
class RecordingActivity final : public ActivityListener {
  public:
    struct Total {
        long long calls = 0;
        double amount = 0;
    };
    void OnQuestEvent(std::string_view kind, double amount) override {
        auto found = questEvents.find(kind);
        if (found == questEvents.end()) found = questEvents.emplace(kind, Total{}).first;
        Total& total = found->second;
        ++total.calls;
        total.amount += amount;
    }
    void OnEnhancementEffect(std::string_view object, std::string_view kind,
                             double amount) override {
        Total& total = effects[std::string(object)][std::string(kind)];
        ++total.calls;
        total.amount += amount;
    }
    std::map<std::string, Total, std::less<>> questEvents;
    // By object, then by kind of effect.
    std::map<std::string, std::map<std::string, Total>> effects;
};

}  // namespace sawdust

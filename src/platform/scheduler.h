#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sawdust {

// Named delayed and repeated calls per owner, driven by frame time. A call scheduled from inside
// another call's callback first runs on a later Advance, so a repeating call cannot starve the
// frame.
class Scheduler {
  public:
    using Callback = std::function<void()>;

    // Once, after `delay` seconds.
    void Invoke(const void* owner, std::string name, double delay, Callback callback);
    // After `delay` seconds, then every `interval` seconds until cancelled.
    void InvokeRepeating(const void* owner, std::string name, double delay, double interval,
                         Callback callback);
    void Cancel(const void* owner, const std::string& name);
    void CancelAll(const void* owner);
    bool IsInvoking(const void* owner, const std::string& name) const;
    size_t Pending() const;
    // The calls still to come, soonest first: what tools show of the scheduler.
    struct PendingCall {
        std::string name;
        double dueIn;
        double interval;  // 0 for a one-off call
    };
    std::vector<PendingCall> PendingCalls() const;

    // Runs every call that falls due within the next `seconds`, in due order; a repeating call
    // that fell behind by several intervals runs once per interval.
    void Advance(double seconds);
    double Now() const { return now_; }

  private:
    struct Entry {
        const void* owner;
        std::string name;
        double due;
        double interval;  // 0 for a one-off call
        Callback callback;
        uint64_t id;
        bool cancelled = false;
    };

    std::vector<Entry> entries_;
    double now_ = 0;
    uint64_t nextId_ = 0;
};

}  // namespace sawdust

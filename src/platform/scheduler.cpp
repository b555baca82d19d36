/*
 * Runs named, delayed callbacks on a clock that moves only through Advance. Invoke and
 * InvokeRepeating store entries with an absolute due time, and Advance runs the due ones in time
 * order. Cancelling only marks an entry, so callbacks may cancel or add calls while Advance is
 * looping; marked entries are erased at its end.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <limits>

namespace sawdust {

void Scheduler::Invoke(const void* owner, std::string name, double delay, Callback callback) {
    entries_.push_back(
        {owner, std::move(name), now_ + std::max(0.0, delay), 0.0, std::move(callback), nextId_++});
}

void Scheduler::InvokeRepeating(const void* owner, std::string name, double delay, double interval,
                                Callback callback) {
    // A non-positive interval would spin forever; one frame-sized step is the closest meaning.
    const double step = interval > 0 ? interval : 1.0 / 60.0;
    entries_.push_back({owner, std::move(name), now_ + std::max(0.0, delay), step,
                        std::move(callback), nextId_++});
}

void Scheduler::Cancel(const void* owner, const std::string& name) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.name == name) e.cancelled = true;
    }
}

void Scheduler::CancelAll(const void* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.cancelled = true;
    }
}

bool Scheduler::IsInvoking(const void* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

size_t Scheduler::Pending() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.cancelled; }));
}

std::vector<Scheduler::PendingCall> Scheduler::PendingCalls() const {
    std::vector<const Entry*> live;
    for (const Entry& e : entries_) {
        if (!e.cancelled) live.push_back(&e);
    }
    // Entries are stored in id order, so a stable sort lists equal due times in the order Advance
    // runs them.
    std::stable_sort(live.begin(), live.end(),
                     [](const Entry* a, const Entry* b) { return a->due < b->due; });
    std::vector<PendingCall> calls;
    for (const Entry* e : live) calls.push_back({e->name, e->due - now_, e->interval});
    return calls;
}

void Scheduler::Advance(double seconds) {
    const double end = now_ + std::max(0.0, seconds);
    // Calls added by a callback get this id or higher and wait for the next Advance, so a
    // zero-delay call that reschedules itself cannot loop forever.
    const uint64_t lastIdBefore = nextId_;
    for (;;) {
        // The earliest due call among those that existed when this advance began.
        size_t best = std::numeric_limits<size_t>::max();
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.cancelled || e.id >= lastIdBefore || e.due > end) continue;
            if (best == std::numeric_limits<size_t>::max() || e.due < entries_[best].due ||
                (e.due == entries_[best].due && e.id < entries_[best].id)) {
                best = i;
            }
        }
        if (best == std::numeric_limits<size_t>::max()) break;
        // Callbacks see their own due time as now, so delays they ask for count from there. An
        // entry already overdue does not move the clock back.
        now_ = std::max(now_, entries_[best].due);
        Callback callback = entries_[best].callback;  // the entry may move while it runs
        if (entries_[best].interval > 0) {
            // Steps from the due time, not from the end of the advance, so no beat is lost: due at
            // 1 with interval 1, Advance(3.5) from 0 runs it at 1, 2 and 3.
            entries_[best].due += entries_[best].interval;
        } else {
            // Marked before the callback runs, so IsInvoking is already false for this entry and
            // the callback can reuse its name.
            entries_[best].cancelled = true;
        }
        callback();
    }
    now_ = end;
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace sawdust

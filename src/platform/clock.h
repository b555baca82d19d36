#pragma once

#include "platform/date_time.h"

namespace sawdust {

// The wall clock. The game reads UTC for time away and local time only for texts.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

// The machine's clock.
class SystemClock final : public Clock {
  public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

// A clock that moves only when told: tests and the headless driver.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime utcNow = DateTime::FromUnixSeconds(1'767'225'600))  // 2026-01-01
        : utcNow_(utcNow) {}

    DateTime UtcNow() const override { return utcNow_; }
    DateTime LocalNow() const override {
        return DateTime{utcNow_.ticks + localOffsetSeconds_ * DateTime::kTicksPerSecond,
                        DateTimeKind::Local};
    }

    void Set(DateTime utcNow) { utcNow_ = DateTime{utcNow.ticks, DateTimeKind::Utc}; }
    void Advance(double seconds) { utcNow_ = utcNow_.AddSeconds(seconds); }
    void SetLocalOffsetSeconds(int64_t seconds) { localOffsetSeconds_ = seconds; }

  private:
    DateTime utcNow_;
    int64_t localOffsetSeconds_ = 0;
};

}  // namespace sawdust

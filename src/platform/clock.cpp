/*
 * Reads the machine's time as ticks, deriving local time from UTC plus the zone's current offset.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace sawdust {

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime{DateTime::kUnixEpochTicks + since * 10, DateTimeKind::Utc};
}

DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm gm{};
    localtime_r(&now, &local);
    gmtime_r(&now, &gm);
    // mktime reads both as local time; with unequal daylight flags, 14:00 and 12:00 at a summer
    // UTC+2 would differ by one hour.
    gm.tm_isdst = local.tm_isdst;
    const auto offset = static_cast<int64_t>(std::difftime(std::mktime(&local), std::mktime(&gm)));
    return DateTime{utc.ticks + offset * DateTime::kTicksPerSecond, DateTimeKind::Local};
}

}  // namespace sawdust

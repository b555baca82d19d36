#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sawdust {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar instant as .NET counts it: 100 ns ticks since 0001-01-01 00:00:00, plus a kind.
// Kept in that form so the save record's date-time round-trips bit for bit.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {kMaxTicks, DateTimeKind::Unspecified}; }
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute,
                                             int second, int64_t subTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Utc);

    // The 64-bit form .NET's binary serialization stores: ticks in the low 62 bits, kind above.
    uint64_t ToBinary() const;
    static DateTime FromBinary(uint64_t raw);

    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    DateTime AddSeconds(double seconds) const;

    // Invariant-culture text, "MM/dd/yyyy HH:mm:ss", as .NET's DateTime.ToString() writes it.
    std::string ToInvariantString() const;
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss[.fffffff]Z".
    std::string ToIsoString() const;
    // Accepts the invariant form and ISO 8601 (with optional fraction and trailing Z).
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace sawdust

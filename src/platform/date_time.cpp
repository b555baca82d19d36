/*
 * Converts between tick counts, calendar fields and text. FromCivil checks the fields, then
 * DaysFromCivil makes a day number that is scaled to ticks; ToCivil runs that arithmetic backwards
 * for both text writers. Parse only splits the text and leaves range checks to FromCivil. Both
 * directions count days from 0000-03-01, which puts the leap day at the end of a counted year.
 */
#include "platform/date_time.h"

#include <cmath>
#include <cstdio>

namespace sawdust {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the year before. 0001-01-01 gives y 0, mp
    // 10 and doy 306, so the result is day 0.
    const int y = year - (month <= 2 ? 1 : 0);
    // FromCivil admits years from 1 up, so y is at least 0 and truncating division is enough.
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    // Days before month mp, counted from March: mp 1 gives 155 / 5 = 31, mp 2 gives 308 / 5 = 61.
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 days from 0000-03-01 to 0001-01-01.
    return static_cast<int64_t>(era) * 146097 + doe - 306;
}

struct Civil {
    int year, month, day, hour, minute, second;
    int64_t subTicks;
};

// Needs ticks of 0 or more, because / and % truncate toward zero.
Civil ToCivil(int64_t ticks) {
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    const int64_t z = days + 306;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day that closes year 3:
    // 1460 - 1 = 1459 gives 3, where a plain division would give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the month formula: doy 30 gives 152 / 153 = 0 (March), doy 31 gives 157 / 153 = 1
    // (April).
    const int64_t mp = (5 * doy + 2) / 153;
    Civil c{};
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    c.hour = static_cast<int>(rest / (3600 * DateTime::kTicksPerSecond));
    rest %= 3600 * DateTime::kTicksPerSecond;
    c.minute = static_cast<int>(rest / (60 * DateTime::kTicksPerSecond));
    rest %= 60 * DateTime::kTicksPerSecond;
    c.second = static_cast<int>(rest / DateTime::kTicksPerSecond);
    c.subTicks = rest % DateTime::kTicksPerSecond;
    return c;
}

// Month must already be 1 to 12, since it indexes the table; FromCivil tests it first and relies
// on short-circuiting. February has 28 days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime{kUnixEpochTicks, kind}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute,
                                            int second, int64_t subTicks, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || subTicks < 0 || subTicks >= kTicksPerSecond) {
        return std::nullopt;
    }
    const int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay +
                          ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + subTicks;
    return DateTime{ticks, kind};
}

uint64_t DateTime::ToBinary() const {
    return (static_cast<uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFull) |
           (static_cast<uint64_t>(kind) << 62);
}

// A kind of 3 has no enumerator but is kept, so ToBinary gives the same bits back.
DateTime DateTime::FromBinary(uint64_t raw) {
    return DateTime{static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull),
                    static_cast<DateTimeKind>(raw >> 62)};
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * kTicksPerSecond);
    // Near today's dates a double steps by 128 ticks (12.8 microseconds), so finer parts are
    // rounded; whole seconds are multiples of 128 ticks and stay exact.
    double result = static_cast<double>(ticks) + delta;
    // The negated test also turns NaN into 0; converting NaN to an integer is undefined.
    if (!(result >= 0)) result = 0;
    if (result > static_cast<double>(kMaxTicks)) result = static_cast<double>(kMaxTicks);
    return DateTime{static_cast<int64_t>(result), kind};
}

std::string DateTime::ToInvariantString() const {
    const Civil c = ToCivil(ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year,
                  c.hour, c.minute, c.second);
    return buffer;
}

std::string DateTime::ToIsoString() const {
    const Civil c = ToCivil(ticks);
    char buffer[40];
    if (c.subTicks == 0) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month,
                      c.day, c.hour, c.minute, c.second);
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", c.year,
                      c.month, c.day, c.hour, c.minute, c.second,
                      static_cast<long long>(c.subTicks));
    }
    return buffer;
}

namespace {

// Reads exactly `width` digits (or 1..width when `width` is negative) at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    // Equal bounds demand an exact digit count. Here pos moves even when too few digits are found,
    // so callers give up on false.
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    out = value;
    return digits >= minDigits;
}

// Moves pos only on a match, so optional characters can be tried in turn.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t subTicks = 0;
    // The fifth character decides the form: "2024-05-01" has a dash there, "12/31/2024" does not.
    const bool iso = text.size() >= 5 && text[4] == '-';
    if (iso) {
        if (!ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, '-') ||
            !ReadNumber(text, pos, 2, 2, month) || !Expect(text, pos, '-') ||
            !ReadNumber(text, pos, 2, 2, day)) {
            return std::nullopt;
        }
        if (pos < text.size()) {
            if (!Expect(text, pos, 'T') && !Expect(text, pos, ' ')) return std::nullopt;
            if (!ReadNumber(text, pos, 2, 2, hour) || !Expect(text, pos, ':') ||
                !ReadNumber(text, pos, 2, 2, minute)) {
                return std::nullopt;
            }
            if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, 2, second)) {
                return std::nullopt;
            }
            if (Expect(text, pos, '.')) {
                int digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Digits past the seventh are dropped, not rounded, as a tick is the smallest
                    // unit.
                    if (digits < 7) subTicks = subTicks * 10 + (text[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                // Scales short fractions to ticks: ".5" reads as 5 and becomes 5,000,000.
                for (int d = digits; d < 7; ++d) subTicks *= 10;
            }
            // A trailing Z overrides the caller's kind.
            if (Expect(text, pos, 'Z')) kind = DateTimeKind::Utc;
        }
    } else {
        if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/') ||
            !ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/') ||
            !ReadNumber(text, pos, 4, 4, year)) {
            return std::nullopt;
        }
        if (pos < text.size()) {
            if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 1, 2, hour) ||
                !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute)) {
                return std::nullopt;
            }
            if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, 2, second)) {
                return std::nullopt;
            }
        }
    }
    // Leftover text, such as an offset "+02:00", rejects the whole input.
    if (pos != text.size()) return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second, subTicks, kind);
}

}  // namespace sawdust

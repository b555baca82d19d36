#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#if !defined(__cpp_lib_to_chars)
#include "core/float_chars_fmt.h"
#endif

namespace sawdust {

namespace {

#if defined(__cpp_lib_to_chars)
char* Scientific(char* out, size_t size, float value) {
    return std::to_chars(out, out + size, value, std::chars_format::scientific).ptr;
}
char* Fixed(char* out, size_t size, float value) {
    return std::to_chars(out, out + size, value, std::chars_format::fixed).ptr;
}
char* Fixed(char* out, size_t size, double value, int decimals) {
    return std::to_chars(out, out + size, value, std::chars_format::fixed, decimals).ptr;
}
#else
using fmt_chars::Fixed;
using fmt_chars::Scientific;
#endif

}  // namespace

std::string FormatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char digits[32];
    *Scientific(digits, sizeof digits - 1, value) = '\0';
    const char* e = std::strchr(digits, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    if (exponent >= -5 && exponent < 15) {
        char fixed[64];
        return std::string(fixed, Fixed(fixed, sizeof fixed, value));
    }
    // Scientific in the platform's style: mantissa, "E", sign, at least two exponent digits.
    std::string mantissa(static_cast<const char*>(digits), e);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + exp;
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Exact ties round away from zero; everything else as the binary value lies.
    const double whole = std::trunc(scaled);
    if (std::fabs(scaled - whole) == 0.5) value = (whole + (scaled > 0 ? 1 : -1)) / scale;
    // The same digits as printf's "%.*f", without its locale and format parsing.
    char buffer[400];
    const char* end = Fixed(buffer, sizeof buffer, value, decimals);
    const char* begin = buffer;
    if (*begin == '-') {
        // "-0" and "-0.0" show as plain zero.
        bool allZero = true;
        for (const char* c = begin + 1; c != end; ++c) allZero &= (*c == '0' || *c == '.');
        if (allZero) ++begin;
    }
    return std::string(begin, static_cast<const char*>(end));
}

int RoundToEven(double value) {
    if (!std::isfinite(value)) return 0;
    // Saturates: a damaged save can hold values no int can.
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

}  // namespace sawdust

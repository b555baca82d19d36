#pragma once

// Shortest round-trip and fixed float digits through libfmt, in std::to_chars's layout, for a
// standard library without floating-point to_chars (the browser build's). The host's tests hold
// them to std::to_chars digit for digit.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sawdust::fmt_chars {

// A finite, non-zero value as digits d1 d2 d3... (no trailing zeros) times 10^exponent after d1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// libfmt's shortest text ("0.001", "12", "3.4028235e+38") read back into its digits.
inline Decimal Shortest(float value) {
    char text[32];
    const char* end = fmt::format_to_n(text, sizeof text, "{}", value).out;
    Decimal decimal;
    const char* at = text;
    if (at != end && *at == '-') {
        decimal.negative = true;
        ++at;
    }
    std::string all;
    int whole = -1;  // digits before the point
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            whole = static_cast<int>(all.size());
        } else {
            all += *at;
        }
    }
    if (whole < 0) whole = static_cast<int>(all.size());
    const int written = at != end ? std::atoi(std::string(at + 1, end).c_str()) : 0;
    const size_t first = std::min(all.find_first_not_of('0'), all.size());
    const size_t last = all.find_last_not_of('0');
    decimal.digits = first <= last && last != std::string::npos
                         ? all.substr(first, last - first + 1)
                         : std::string("0");
    decimal.exponent = whole - 1 - static_cast<int>(first) + written;
    return decimal;
}

inline char* Copy(char* out, size_t size, const std::string& text) {
    const size_t length = std::min(text.size(), size);
    std::memcpy(out, text.data(), length);
    return out + length;
}

// As std::to_chars(..., chars_format::scientific): "1e+02", "4.2e+00", "1.2345679e+08".
inline char* Scientific(char* out, size_t size, float value) {
    const Decimal d = Shortest(value);
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    text += fmt::format("e{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return Copy(out, size, text);
}

// As std::to_chars(..., chars_format::fixed): the shortest digits with the point moved into
// place, or the exact whole number when those digits end before the units.
inline char* Fixed(char* out, size_t size, float value) {
    const Decimal d = Shortest(value);
    const int whole = d.exponent + 1;
    if (whole > static_cast<int>(d.digits.size())) {
        return fmt::format_to_n(out, size, "{:.0f}", static_cast<double>(value)).out;
    }
    std::string text = d.negative ? "-" : "";
    if (whole <= 0) {
        text += "0." + std::string(static_cast<size_t>(-whole), '0') + d.digits;
    } else {
        text += d.digits.substr(0, static_cast<size_t>(whole));
        if (d.digits.size() > static_cast<size_t>(whole)) {
            text += "." + d.digits.substr(static_cast<size_t>(whole));
        }
    }
    return Copy(out, size, text);
}

// As std::to_chars(..., chars_format::fixed, decimals) and printf's "%.*f": exact digits.
inline char* Fixed(char* out, size_t size, double value, int decimals) {
    return fmt::format_to_n(out, size, "{:.{}f}", value, decimals).out;
}

}  // namespace sawdust::fmt_chars

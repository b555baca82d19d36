/*
 * Turns text into typed values, and floats into JSON, for the driver's field tables.
 * FieldTable::Set visits a pointer to the member, and the pointer's type selects an AssignChecked
 * overload. The numeric overloads share one template that parses to double, narrows the field's
 * bounds to the type's range and casts last. An empty result means the value was stored; otherwise
 * the result is a message for the user and the target is unchanged.
 */
#include "app/sim/field_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sawdust::sim {

nlohmann::json FloatJson(float value) {
    // JSON has no number for NaN or the infinities, and the library would write null for them, so
    // they become strings that stay distinguishable.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Widening the float directly would expose its binary error, so the shortest digits are read
    // back as a double, which then prints as those same digits.
    double asDouble = 0;
    std::from_chars(buffer, result.ptr, asDouble);
    return asDouble;
}

// The whole text must be one finite number: "12x", "" and "inf" all give nullopt. from_chars
// ignores the locale and does not accept a leading plus, hence the skip.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

std::string Shown(const std::string& text) {
    constexpr size_t kLongest = 40;
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

std::string NumberText(double v) {
    nlohmann::json j = v;
    // Whole values lose their ".0" in messages, so 5.0 shows as 5. The 1e15 limit keeps the cast
    // to int64_t in range.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) j = static_cast<int64_t>(v);
    return j.dump();
}

// A number of type V within both V's range and the field's bounds; the bounds are checked in
// double before any cast, so no conversion is ever out of range.
template <typename V>
std::string AssignNumber(V* target, const std::string& name, const std::string& text,
                         FieldBounds bounds) {
    const auto parsed = ParseNumber(text);
    if (!parsed) return "expected a number for " + name + ", got '" + Shown(text) + "'";
    double low = bounds.min;
    double high = bounds.max;
    if constexpr (std::is_integral_v<V>) {
        // "3.0" passes for an integer field, while "2.5" is refused rather than truncated.
        if (*parsed != std::trunc(*parsed)) {
            return "expected a whole number for " + name + ", got '" + Shown(text) + "'";
        }
        // The largest double below 2^63 bounds an int64_t; an int's limits are exact doubles.
        const double typeLow = static_cast<double>(std::numeric_limits<V>::min());
        const double typeHigh = std::is_same_v<V, int64_t>
                                    ? std::nextafter(9223372036854775808.0, 0.0)
                                    : static_cast<double>(std::numeric_limits<V>::max());
        low = std::max(low, typeLow);
        high = std::min(high, typeHigh);
    } else {
        // For floating types numeric_limits::min() is the smallest positive value, so the lower
        // limit is the negated maximum.
        const double typeHigh = static_cast<double>(std::numeric_limits<V>::max());
        low = std::max(low, -typeHigh);
        high = std::min(high, typeHigh);
    }
    // The lower bound is exclusive only while it is the field's own. If the type's limit replaced
    // it, that limit is itself allowed.
    const bool strict = bounds.aboveMin && low == bounds.min;
    if (!((strict ? *parsed > low : *parsed >= low) && *parsed <= high)) {
        const std::string range = (strict ? "above " : "from ") + NumberText(low) +
                                  (strict ? " and at most " : " to ") + NumberText(high);
        return name + " must be " + range + ", got '" + Shown(text) + "'";
    }
    *target = static_cast<V>(*parsed);
    return "";
}

}  // namespace

std::string AssignChecked(float* target, const std::string& name, const std::string& text,
                          FieldBounds bounds) {
    return AssignNumber(target, name, text, bounds);
}

std::string AssignChecked(double* target, const std::string& name, const std::string& text,
                          FieldBounds bounds) {
    return AssignNumber(target, name, text, bounds);
}

std::string AssignChecked(int* target, const std::string& name, const std::string& text,
                          FieldBounds bounds) {
    return AssignNumber(target, name, text, bounds);
}

std::string AssignChecked(int64_t* target, const std::string& name, const std::string& text,
                          FieldBounds bounds) {
    return AssignNumber(target, name, text, bounds);
}

// Bounds have no meaning for a bool and are ignored.
std::string AssignChecked(bool* target, const std::string& name, const std::string& text,
                          FieldBounds) {
    const auto parsed = ParseBool(text);
    if (!parsed) return "expected true or false for " + name + ", got '" + Shown(text) + "'";
    *target = *parsed;
    return "";
}

std::string AssignChecked(std::string* target, const std::string&, const std::string& text,
                          FieldBounds) {
    *target = text;
    return "";
}

// The match is exact and case-sensitive, so "True" and "yes" give nullopt.
std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace sawdust::sim

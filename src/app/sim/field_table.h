#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace sawdust::sim {

// A float as JSON in its shortest decimal form (0.1f prints as 0.1, not 0.100000001).
nlohmann::json FloatJson(float value);

// One named field of a class, readable as JSON and settable from text. One list per class serves
// both the driver's `state` and its `set`.
template <typename T>
struct Field {
    using Member =
        std::variant<float T::*, int T::*, bool T::*, std::string T::*, int64_t T::*, double T::*>;
    const char* name;
    Member member;
};

// A computed value shown by `state` but not settable.
template <typename T>
struct Query {
    const char* name;
    std::function<nlohmann::json(T&)> read;
};

template <typename T>
struct FieldTable {
    std::vector<Field<T>> fields = {};
    std::vector<Query<T>> queries = {};

    nlohmann::json ToJson(T& object) const;
    // Empty on success, else what is wrong with the name or the value.
    std::string Set(T& object, const std::string& name, const std::string& value) const;
    bool Has(const std::string& name) const;
};

std::optional<double> ParseNumber(const std::string& text);
std::optional<bool> ParseBool(const std::string& text);

template <typename T>
nlohmann::json FieldTable<T>::ToJson(T& object) const {
    nlohmann::json out = nlohmann::json::object();
    for (const Field<T>& field : fields) {
        std::visit(
            [&](auto member) {
                using V = std::remove_reference_t<decltype(object.*member)>;
                if constexpr (std::is_same_v<V, float>) {
                    out[field.name] = FloatJson(object.*member);
                } else {
                    out[field.name] = object.*member;
                }
            },
            field.member);
    }
    for (const Query<T>& query : queries) out[query.name] = query.read(object);
    return out;
}

template <typename T>
bool FieldTable<T>::Has(const std::string& name) const {
    for (const Field<T>& field : fields) {
        if (name == field.name) return true;
    }
    return false;
}

template <typename T>
std::string FieldTable<T>::Set(T& object, const std::string& name, const std::string& value) const {
    for (const Field<T>& field : fields) {
        if (name != field.name) continue;
        return std::visit(
            [&](auto member) -> std::string {
                using V = std::remove_reference_t<decltype(object.*member)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    object.*member = value;
                } else if constexpr (std::is_same_v<V, bool>) {
                    const auto parsed = ParseBool(value);
                    if (!parsed)
                        return "expected true or false for " + name + ", got '" + value + "'";
                    object.*member = *parsed;
                } else {
                    const auto parsed = ParseNumber(value);
                    if (!parsed) return "expected a number for " + name + ", got '" + value + "'";
                    if constexpr (std::is_integral_v<V>) {
                        if (*parsed != static_cast<double>(static_cast<int64_t>(*parsed)) ||
                            *parsed < static_cast<double>(std::numeric_limits<V>::min()) ||
                            *parsed > static_cast<double>(std::numeric_limits<V>::max())) {
                            return "expected a whole number in range for " + name + ", got '" +
                                   value + "'";
                        }
                    }
                    object.*member = static_cast<V>(*parsed);
                }
                return "";
            },
            field.member);
    }
    for (const Query<T>& query : queries) {
        if (name == query.name) return name + " is computed and cannot be set";
    }
    return "unknown field '" + name + "'";
}

}  // namespace sawdust::sim

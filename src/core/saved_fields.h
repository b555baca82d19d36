#pragma once

// One walker of a class's saved fields (`v.Saved` in its Describe) for every way they move: into
// the save record, out of it and out of the older per-key preferences, each value brought within
// the field's described bound on the way in. What needs more than that stays in the class's own
// SaveData and LoadData.

#include <cmath>
#include <string>
#include <type_traits>

#include "core/field_description.h"
#include "persistence/save_state.h"
#include "platform/preferences.h"

namespace sawdust {

namespace saved_fields {

template <typename V>
V Bounded(V value, FieldBound bound) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        const auto v = static_cast<double>(value);
        // Neither a NaN nor an infinity is a value play can go on from.
        if (!std::isfinite(v)) return static_cast<V>(std::isfinite(bound.min) ? bound.min : 0);
        if (v < bound.min) return static_cast<V>(bound.min);
        if (v > bound.max) return static_cast<V>(bound.max);
    }
    return value;
}

// Calls `op(field, bound, slot)` for each saved field of `object`.
template <typename T, typename Op>
struct Visitor {
    T& object;
    Op op;

    template <typename M, typename S>
    void Config(const char*, M, const S&) {}
    template <typename M>
    void State(const char*, M, FieldBound = {}) {}
    template <typename M>
    void Input(const char*, M, FieldBound = {}) {}
    template <typename M>
    void Reference(const char*, M) {}
    template <typename M, typename R>
    void Saved(const char*, M member, FieldBound bound, SaveSlot<R> slot) {
        op(object.*member, bound, slot);
    }
};

template <typename T, typename Op>
void Walk(T& object, Op op) {
    Visitor<T, Op> visitor{object, op};
    std::remove_const_t<T>::Describe(visitor);
}

}  // namespace saved_fields

template <typename T>
void SaveFields(const T& object, SaveState& record) {
    saved_fields::Walk(object, [&record](const auto& field, FieldBound, auto slot) {
        using R = std::remove_cvref_t<decltype(record.*slot.record)>;
        record.*slot.record = static_cast<R>(field);
    });
}

template <typename T>
void LoadFields(T& object, const SaveState& record) {
    saved_fields::Walk(object, [&record](auto& field, FieldBound bound, auto slot) {
        using V = std::remove_cvref_t<decltype(field)>;
        field = saved_fields::Bounded(static_cast<V>(record.*slot.record), bound);
    });
}

template <typename T>
void LoadFieldPrefs(T& object, const PreferenceStore& prefs, const std::string& scene) {
    saved_fields::Walk(object, [&](auto& field, FieldBound bound, auto slot) {
        using V = std::remove_cvref_t<decltype(field)>;
        const std::string key = scene + slot.prefKey;
        if constexpr (std::is_integral_v<V>) {
            field = saved_fields::Bounded(static_cast<V>(prefs.GetInt(key)), bound);
        } else {
            static_assert(std::is_floating_point_v<V>, "a preference holds a number");
            field = saved_fields::Bounded(static_cast<V>(prefs.GetFloat(key)), bound);
        }
    });
}

}  // namespace sawdust

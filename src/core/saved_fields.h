#pragma once

// One walker of a class's saved fields (`v.Saved` in its Describe) for every way they move: into
// the save record, out of it and out of the older per-key preferences, each value brought within
// the field's described bound on the way in. What needs more than that stays in the class's own
// SaveData and LoadData.

#include <cmath>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/field_description.h"
#include "persistence/save_state.h"
#include "platform/diagnostics.h"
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

// `value` within `bound`; a value that had to change is logged with where it came from, since
// only a damaged or hand-edited store holds one.
template <typename V>
V Checked(V value, FieldBound bound, const std::string& from) {
    const V within = Bounded(value, bound);
    if (!(within == value)) {
        std::ostringstream line;
        line << from << " = " << +value << " out of range, " << +within << " taken";
        LogDiagnostic(line.str());
    }
    return within;
}

// Calls `op(key, field, bound, slot)` for each saved field of `object`.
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
    template <typename M, typename S>
    void Saved(const char* key, M member, FieldBound bound, S slot) {
        op(key, object.*member, bound, slot);
    }
};

template <typename S>
inline constexpr bool kIsList = false;
template <typename R>
inline constexpr bool kIsList<ListSlot<R>> = true;
template <typename S>
inline constexpr bool kPrefsOnly = std::is_same_v<S, PrefSlot>;

template <typename T, typename Op>
void Walk(T& object, Op op) {
    Visitor<T, Op> visitor{object, op};
    std::remove_const_t<T>::Describe(visitor);
}

}  // namespace saved_fields

template <typename T>
void SaveFields(const T& object, SaveState& record) {
    saved_fields::Walk(object, [&record](const char*, const auto& field, FieldBound, auto slot) {
        if constexpr (saved_fields::kPrefsOnly<decltype(slot)>) {
            return;
        } else if constexpr (saved_fields::kIsList<decltype(slot)>) {
            using R = std::remove_cvref_t<decltype(record.*slot.record)>;
            record.*slot.record = typename R::value_type(field.begin(), field.end());
        } else {
            using R = std::remove_cvref_t<decltype(record.*slot.record)>;
            record.*slot.record = static_cast<R>(field);
        }
    });
}

// A list takes the entries the record holds, as far as it reaches; the rest keep their values.
template <typename T>
void LoadFields(T& object, const SaveState& record) {
    saved_fields::Walk(
        object, [&record](const char* key, auto& field, FieldBound bound, auto slot) {
            using V = std::remove_cvref_t<decltype(field)>;
            const std::string from = std::string("save record: ") + key;
            if constexpr (saved_fields::kPrefsOnly<decltype(slot)>) {
                return;
            } else if constexpr (saved_fields::kIsList<decltype(slot)>) {
                const auto& saved = record.*slot.record;
                if (!saved) return;
                using E = typename V::value_type;
                for (size_t i = 0; i < field.size() && i < saved->size(); ++i) {
                    field[i] = saved_fields::Checked(static_cast<E>((*saved)[i]), bound, from);
                }
            } else {
                field = saved_fields::Checked(static_cast<V>(record.*slot.record), bound, from);
            }
        });
}

// A number of the older per-key layout within `bound`; a stored value out of it (a damaged or
// hand-edited store) is logged. An absent key reads as 0, as the store answers it, brought within
// the bound without a word.
template <typename V>
V ReadPref(const PreferenceStore& prefs, const std::string& key, FieldBound bound = {}) {
    V stored{};
    if constexpr (std::is_integral_v<V>) {
        stored = static_cast<V>(prefs.GetInt(key));
    } else {
        static_assert(std::is_floating_point_v<V>, "a preference holds a number");
        stored = static_cast<V>(prefs.GetFloat(key));
    }
    return prefs.HasKey(key) ? saved_fields::Checked(stored, bound, "preference " + key)
                             : saved_fields::Bounded(stored, bound);
}

// Each key is the scene's name and the field's key there.
template <typename T>
void LoadFieldPrefs(T& object, const PreferenceStore& prefs, const std::string& scene) {
    saved_fields::Walk(object, [&](const char*, auto& field, FieldBound bound, auto slot) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (saved_fields::kIsList<decltype(slot)>) {
            for (size_t i = 0; i < field.size(); ++i) {
                const std::string key =
                    scene + slot.prefPrefix + std::to_string(i) + slot.prefSuffix;
                field[i] = ReadPref<typename V::value_type>(prefs, key, bound);
            }
        } else if (slot.prefKey) {
            field = ReadPref<V>(prefs, scene + slot.prefKey, bound);
        }
    });
}

// Writes the fields under the same keys, for the few values the older layout still keeps.
template <typename T>
void SaveFieldPrefs(const T& object, PreferenceStore& prefs, const std::string& scene) {
    saved_fields::Walk(object, [&](const char*, const auto& field, FieldBound, auto slot) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (saved_fields::kIsList<decltype(slot)>) {
            // The lists' older keys are read once and never written again.
            return;
        } else {
            if (!slot.prefKey) return;
            if constexpr (std::is_integral_v<V>) {
                prefs.SetInt(scene + slot.prefKey, static_cast<int32_t>(field));
            } else {
                prefs.SetFloat(scene + slot.prefKey, static_cast<float>(field));
            }
        }
    });
}

}  // namespace sawdust

#pragma once

// How a class describes its fields once, for every walker of them: the campaign loader, the
// driver's `state` and `set`, the check that the scene wired every reference and the check of
// the data documentation. A class lists its fields in a static `Describe(visitor)`:
//
//   v.Config(key, member, Config<V>{...})  a key of the campaign files, with its default and bounds
//   v.State(key, member, bound)            state the game changes as it plays
//   v.Input(key, member, bound)            state the object's formulas read
//   v.Saved(key, member, bound, SaveSlot)  state kept in the save record (core/saved_fields.h);
//                                          with a ListSlot, a list kept entry by entry
//   v.Reference(key, member)               another object the scene wires in
//
// `member` is a member pointer, or for a value inside a member a callable returning a reference.

#include <limits>
#include <optional>
#include <vector>

namespace sawdust {

struct SaveState;

// The range a number must lie in.
struct FieldBound {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool aboveMin = false;  // min itself is outside
};
constexpr FieldBound AtLeast(double min) {
    return {min, std::numeric_limits<double>::infinity(), false};
}
constexpr FieldBound Above(double min) {
    return {min, std::numeric_limits<double>::infinity(), true};
}
constexpr FieldBound Between(double min, double max) {
    return {min, max, false};
}

// Where a saved state field is kept: its member of the save record and its key in the older
// per-key preferences, after the scene's name ("TotalTalents" is "WoodworkingTotalTalents"), or
// null where that layout kept none.
template <typename R>
struct SaveSlot {
    R SaveState::*record;
    const char* prefKey;
};
template <typename R>
constexpr SaveSlot<R> Slot(R SaveState::*record, const char* prefKey) {
    return {record, prefKey};
}

// Where a saved per-entry list is kept: its array member of the save record and, for entry i, the
// older per-key preference key: scene + prefix + i + suffix ("Enhancement" 0 "Rank").
template <typename R>
struct ListSlot {
    std::optional<std::vector<R>> SaveState::*record;  // a SaveArray
    const char* prefPrefix;
    const char* prefSuffix;
};
template <typename R>
constexpr ListSlot<R> Slot(std::optional<std::vector<R>> SaveState::*record, const char* prefPrefix,
                           const char* prefSuffix) {
    return {record, prefPrefix, prefSuffix};
}

// Where a saved field is kept by a class that has no member of the save record: under its owner's
// own key prefix in the per-key preferences (a panel's node name) and this suffix.
struct PrefSlot {
    const char* prefKey;
};

// How a configured text is checked.
// A web address is "https://" and more, without spaces: the game opens it in a browser.
enum class TextRule { Plain, MayBeEmpty, Identifier, WebAddress };

// A key of the campaign files: required, or with the value taken when the file leaves it out.
template <typename V>
struct Config {
    std::optional<V> fallback = std::nullopt;
    FieldBound bound = {};
    TextRule text = TextRule::Plain;
    bool formulaInput = false;  // the object's formulas read it
};

template <typename V>
Config<V> Required(FieldBound bound = {}, bool formulaInput = false) {
    return {std::nullopt, bound, TextRule::Plain, formulaInput};
}
template <typename V>
Config<V> Optional(V fallback, FieldBound bound = {}, bool formulaInput = false) {
    return {fallback, bound, TextRule::Plain, formulaInput};
}

}  // namespace sawdust

#pragma once

#include <string>
#include <string_view>

#include "persistence/save_error.h"
#include "persistence/save_state.h"

namespace sawdust {

// The record as one JSON object, one key per member in record order: floats in the shortest
// form that reads back to the same bits (".0" marks integral ones, so -0.0 survives), non-finite
// floats as "NaN", "Infinity", "-Infinity", the date-time as its raw 64 bits, absent arrays and
// entries as null.
std::string SaveStateToJson(const SaveState& state);

// Builds a record from such an object. Members it lacks keep their defaults; an unknown key or a
// value of the wrong type is an error that names the key.
SaveResult<SaveState> SaveStateFromJson(std::string_view text);

}  // namespace sawdust

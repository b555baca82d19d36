#pragma once

#include "persistence/save_state.h"

namespace sawdust {

// Brings a record that parsed into the game's domain, member by member: counts and ranks not
// negative and at most 2^30 (2^62 for scrap), floats finite, not negative and at most 1e15 (the
// lifetime totals: any finite float from zero up), the few signed members within the same bounds
// either side of zero. Each changed
// member is clamped to the nearest valid value and logged; the record is never refused for it.
// Caps that only a manager knows (a row's top rank) are applied in that manager's LoadData.
// Returns how many values were changed.
int ClampToDomain(SaveState& state);

}  // namespace sawdust

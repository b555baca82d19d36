#pragma once

#include <memory>

#include "platform/widgets.h"

namespace sawdust::talent_rows {

inline constexpr Vec2 kRowSize{680, 150};

// One talent's row: its locked look with the level that unlocks it, its open look with the rank
// bar, bonus, price and buy button, and its description over both.
std::unique_ptr<Widget> TalentRowTemplate();

}  // namespace sawdust::talent_rows

#pragma once

namespace sawdust {

// Tool enhancements and equipment: ranks, points and loadouts.
class Enhancements {};

}  // namespace sawdust

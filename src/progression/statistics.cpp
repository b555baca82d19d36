/*
 * Gives SetValues an empty body, so a call changes nothing.
 */
#include "progression/statistics.h"

namespace sawdust {

void Statistics::SetValues(CraftedObject*) {}

}  // namespace sawdust

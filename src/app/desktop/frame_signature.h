#pragma once

#include <cstdint>

#include "app/desktop/trigger_animator.h"

namespace sawdust::desktop {

// A hash of everything the renderer would draw, at the precision it draws it (whole pixels,
// colour bytes). Equal signatures give equal pictures, so an unchanged frame need not be drawn.
uint64_t FrameSignature(const Widget& root, TriggerAnimator& animator, const Widget* pressed);

}  // namespace sawdust::desktop

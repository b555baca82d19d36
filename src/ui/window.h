#pragma once

#include <vector>

#include "ui/window_descriptors.h"

namespace sawdust {

class Navigator;
class Widget;

// One window of the workshop screen. Its constructor builds it; its descriptor row (by `Id`)
// says where the back key finds it, how it opens and closes and whether it covers the workshop.
// The screen refreshes it every frame while it shows, and only then.
class Window {
  public:
    virtual ~Window() = default;
    virtual WindowId Id() const = 0;
    virtual Widget* Root() const = 0;
    // Every frame while it shows: its widgets follow the game.
    virtual void Refresh() {}
    // It stopped showing since the last frame.
    virtual void Closed() {}
    // What its button does: the navigator's operation for its row, gates and all.
    virtual void Open(Navigator& navigator);
    // After every frame step, shown or not: what it keeps outside itself (the button that opens
    // it and its marker).
    virtual void Update() {}
    // The windows it answers for: itself, or the few built together over shared rows.
    virtual std::vector<Window*> Parts() { return {this}; }
    bool CoversWorkshop() const { return Desc(Id()).coversWorkshop; }
};

}  // namespace sawdust

#pragma once

#include "platform/widgets.h"

namespace sawdust {

class Expertise;
class PreferenceStore;
struct ExpertiseDisplay;

// An expertise panel's widgets: what it asks for, how far its total is and the button that takes
// the rank once the total is reached.
class ExpertisePanel {
  public:
    ExpertisePanel(Widget& parent, Vec2 position);
    // Shows `panel`, or hides itself without one.
    void Show(Expertise* panel, PreferenceStore& prefs);
    Widget* Root() const { return root_; }

  private:
    Widget* root_ = nullptr;
    Expertise* shown_ = nullptr;
};

}  // namespace sawdust

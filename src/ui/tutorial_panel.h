#pragma once

#include "platform/widgets.h"

namespace sawdust {

class Navigator;
class Tutorial;

// The tutorial's panel over the workshop: the step's text and button, a rim around what the step
// points at, and the panel kept clear of it, on the other half of the screen. Taps outside the
// panel reach the game as ever, and while a window is open the panel steps aside for it.
// Presentation only: the steps are the tutorial's.
class TutorialPanel {
  public:
    TutorialPanel(Tutorial& tutorial, const Navigator& navigator, WidgetTree& tree);
    ~TutorialPanel();
    TutorialPanel(const TutorialPanel&) = delete;
    TutorialPanel& operator=(const TutorialPanel&) = delete;

    // After every frame step.
    void Refresh();

  private:
    void Place(const Widget* target);

    Tutorial& tutorial_;
    const Navigator& navigator_;
    WidgetTree& tree_;
    Widget* root_ = nullptr;
    Widget* highlight_ = nullptr;
    Widget* box_ = nullptr;
    Widget* text_ = nullptr;
    Widget* extra_ = nullptr;
    Widget* button_ = nullptr;
    Widget* cover_ = nullptr;
    Widget* page_ = nullptr;
    Widget* advanced_ = nullptr;
    Widget* next_ = nullptr;
    int panel_ = -1;  // the panel whose button the button presses
};

}  // namespace sawdust

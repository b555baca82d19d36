#pragma once

#include "platform/widgets.h"

namespace sawdust {

class MainMenu;

// The button under the prompt to leave that takes the player to the other campaign instead:
// saved, then loaded under the loading panel. Blacksmithing's stays dimmed, and says what opens it,
// until Woodworking's best level reaches 50.
class CampaignButton {
  public:
    // In the content of the prompt to leave.
    CampaignButton(WidgetTree& tree, Widget& prompt, MainMenu& mainMenu);
    ~CampaignButton();
    CampaignButton(const CampaignButton&) = delete;
    CampaignButton& operator=(const CampaignButton&) = delete;

    Widget* Button() const { return button_; }
    void Refresh();

  private:
    WidgetTree& tree_;
    MainMenu& mainMenu_;
    Widget* button_;
    Widget* gated_;
};

}  // namespace sawdust

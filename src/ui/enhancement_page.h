#pragma once

#include <array>

#include "platform/widgets.h"

namespace sawdust {

class Enhancements;
struct Platform;

// The enhancement page of the Tools window: the selected tool's rank, points and nine slots, or
// its locked panel with the unlock's price. It writes the enhancements' display value into its
// widgets; its buttons call the enhancements' own operations.
class EnhancementPage {
  public:
    // Built into the Tools window's `content`, over its `list`; `iconBase` is the first tool's
    // icon sprite of the campaign.
    EnhancementPage(Widget& content, Widget& list, Enhancements& enhancements,
                    const Platform* platform, int iconBase);

    // The Tools window's button between its list and this page; it carries the count of tools
    // whose unlock the diamonds pay now.
    void Toggle();
    void AttachBadge(Widget& toggle);
    // The Tools window closed: it opens on its list again.
    void Closed();
    // Every frame the window shows: the page follows the enhancements' state.
    void Refresh(Widget* toggleLabel, Widget* upgradeAll);

  private:
    Widget& list_;
    Enhancements& enhancements_;
    const Platform* platform_;
    int iconBase_;
    Widget* page_;
    Widget* icon_;
    Widget* name_;
    Widget* description_;
    Widget* category_;
    Widget* refund_;
    Widget* points_;
    Widget* slotsArea_;
    Widget* locked_;
    Widget* unlockText_;
    Widget* price_;
    Widget* unlock_;
    std::array<Widget*, 9> slots_{};
    Widget* badge_ = nullptr;
};

}  // namespace sawdust

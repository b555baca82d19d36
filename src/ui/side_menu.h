#pragma once

#include <vector>

#include "platform/widgets.h"

namespace sawdust {

class Navigator;
class UpgradeManager;
struct TabMark;

// The buttons between the page arrows that open the upgrade windows, the storehouse and research.
// Each carries the upgrade manager's marker and count of what can be bought, and lights up while
// its window shows.
class SideMenu {
  public:
    SideMenu(Widget& parent, Navigator& navigator, UpgradeManager& upgrades);
    ~SideMenu();
    SideMenu(const SideMenu&) = delete;
    SideMenu& operator=(const SideMenu&) = delete;

    Widget* Root() const { return root_; }
    void Refresh();

  private:
    struct Entry {
        Widget* button = nullptr;
        Widget* lit = nullptr;
        Widget* const* window = nullptr;  // the menu's window pointer, set after the menu
    };

    // A tab's marker and count badge, as the upgrade manager's `TabMark` says.
    struct Mark {
        const TabMark* shown;
        Widget* marker;
        Widget* badge;
        Widget* count;
        int written = 0;  // the number the badge holds (none yet)
    };

    void AddResearchButton();

    Navigator& navigator_;
    UpgradeManager& upgrades_;
    Widget* root_;
    std::vector<Entry> entries_;
    std::vector<Mark> marks_;
    Widget* research_ = nullptr;
    Widget* storehouseMarker_ = nullptr;
    Widget* gated_ = nullptr;  // over the storehouse tab while it cannot open
};

}  // namespace sawdust

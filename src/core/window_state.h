#pragma once

namespace sawdust {

class Widget;

// What the game logic still asks of the windows over the workshop while it writes its own
// widgets; the window side of the interface answers.
class WindowState {
  public:
    virtual ~WindowState() = default;
    // A window that hides the workshop is open: tiles are not refreshed under it.
    virtual bool IsWorkshopCovered() const = 0;
    virtual bool CheckIfActive(const Widget* window) const = 0;
    virtual bool IsStatisticsOpen() const = 0;
    virtual int PageActive() const = 0;
    virtual void OpenWindow(Widget* window) = 0;
    virtual void DisableWindows() = 0;
    virtual void DisablePrestigeWindow() = 0;
    virtual void DisableTalentResetWindow() = 0;
};

}  // namespace sawdust

#pragma once

#include "platform/widgets.h"
#include "ui/window.h"

namespace sawdust {

class Navigator;
struct WindowSite;

// "Are you sure?": asks the navigator's pending question; its Yes runs the answer, and No, its X
// or the back key leave everything as it was.
class ConfirmationWindow final : public Window {
  public:
    explicit ConfirmationWindow(const WindowSite& site);
    ~ConfirmationWindow() override;
    ConfirmationWindow(const ConfirmationWindow&) = delete;
    ConfirmationWindow& operator=(const ConfirmationWindow&) = delete;

    WindowId Id() const override { return WindowId::Confirmation; }
    Widget* Root() const override { return root_; }
    // While it shows: the question asked last.
    void Refresh() override;

  private:
    Navigator& navigator_;
    WidgetTree& tree_;
    Widget* root_ = nullptr;
    Widget* message_ = nullptr;
    Widget* yesLabel_ = nullptr;
};

}  // namespace sawdust

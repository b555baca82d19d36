#pragma once

#include "ui/window.h"

namespace sawdust {

class Navigator;
class Widget;
class WidgetTree;

// How to play, in a few lines: opened by the "Help" button under the workshop pages' title,
// closed by its X, the back key or every window closing.
class HelpWindow final : public Window {
  public:
    HelpWindow(Navigator& navigator, WidgetTree& tree, Widget& parent, Widget& pages);
    ~HelpWindow() override;
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    WindowId Id() const override { return WindowId::Help; }
    Widget* Root() const override { return root_; }

  private:
    WidgetTree& tree_;
    Widget* root_ = nullptr;
    Widget* button_ = nullptr;
};

}  // namespace sawdust

#pragma once

#include <functional>
#include <vector>

#include "platform/widgets.h"
#include "ui/window.h"

namespace sawdust {

class Navigator;

// One main window of upgrade rows: a title, bulk buttons behind their level locks, and a
// scrolling list in which the shown rows stack from the top.
class UpgradeWindow : public Window {
  public:
    UpgradeWindow(Widget& windows, const char* name, const char* title, Navigator& navigator);

    WindowId Id() const override { return WindowId::Main; }
    Widget* Root() const override { return root_; }
    void Open(Navigator& navigator) override;
    // No Refresh of its own: `UpgradeWindows` writes the rows of an open window and then lays
    // them out, in that order, so a row revealed this frame is stacked this frame.
    Widget* Content() const { return content_; }
    Widget* List() const { return list_; }
    Widget* AddRow(WidgetTree& tree, const Widget& rowTemplate);
    // A bulk button at horizontal `x`; returns its lock overlay, shown below level `level`.
    Widget* AddBulkButton(const char* label, float x, int level, int bestLevel,
                          std::function<void()> action);
    // Rows appear as objects unlock: restack the shown ones.
    void Layout();

  private:
    Widget* root_;
    Widget* content_;
    Widget* list_;
    std::vector<Widget*> rows_;
};

}  // namespace sawdust

#pragma once

#include <vector>

#include "ui/options_menu.h"
#include "ui/window.h"

namespace sawdust {

class Navigator;
class Widget;
class WidgetTree;

// The options: a row a switch this front end offers, each with its On/Off indicator, opened by
// the "Options" button under the prompt to leave (beside "How to play").
class OptionsWindow final : public Window {
  public:
    OptionsWindow(OptionsMenu& options, Navigator& navigator, WidgetTree& tree, Widget& parent,
                  Widget& opener);
    ~OptionsWindow() override;
    OptionsWindow(const OptionsWindow&) = delete;
    OptionsWindow& operator=(const OptionsWindow&) = delete;

    WindowId Id() const override { return WindowId::Options; }
    Widget* Root() const override { return root_; }
    void Refresh() override;

  private:
    struct Row {
        Option option;
        Widget* background;
        Widget* label;
    };

    OptionsMenu& options_;
    WidgetTree& tree_;
    Widget* root_ = nullptr;
    Widget* button_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace sawdust

#pragma once

#include <memory>

#include "platform/widgets.h"

namespace sawdust {

struct UpgradeRowDisplay;

// The row layouts of the upgrade windows, built once as templates and cloned per row, and the
// upgrade rows' presenter.
namespace row_widgets {

inline constexpr Vec2 kRowSize{680, 150};
// Worker, training and tool rows: room for a title on two lines and a tool's four-line
// description.
inline constexpr Vec2 kUpgradeRowSize{680, 180};

// A rank meter's pips: one per rank, up to a count that still reads as pips in a row; above it
// each pip stands for an equal share of the ranks.
inline constexpr int kMostPips = 25;
int Pips(int maxRank);

// A worker, training or tool row; `buyLabel` names the purchase ("Hire", "Train", "Upgrade").
std::unique_ptr<Widget> UpgradeRowTemplate(const char* buyLabel);
std::unique_ptr<Widget> GoalRowTemplate();

// A row's presenter writes through its children without checking them, so a template that
// lacks one is a fault to stop at when the window is built: throws std::logic_error.
Widget* Child(Widget& row, const char* path);

// One cloned worker, training or tool row, written from its row's display value.
class UpgradeRowView {
  public:
    explicit UpgradeRowView(Widget& row);
    Widget& Root() const { return row_; }
    Widget& BuyButton() const { return *buy_; }
    // The cost line and buy button only while the window shows, so a closed one keeps what it
    // showed last.
    void Show(const UpgradeRowDisplay& shown, bool withCost) const;

  private:
    Widget& row_;
    Widget* locked_;
    Widget* lockedIcon_;
    Widget* open_;
    Widget* icon_;
    Widget* upgradeIcon_;
    Widget* title_;
    Widget* description_;
    Widget* rank_;
    Widget* costIcon_;
    Widget* cost_;
    Widget* buy_;
    Widget* bulkMarker_;
};

}  // namespace row_widgets

}  // namespace sawdust

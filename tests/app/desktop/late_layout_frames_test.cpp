// Every label of every window and row kind at the late game, with long texts and numbers in the
// trillions: at a size of the type scale, inside its box and over no other label, through each
// list from its top to its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/layout.h"
#include "late_game_frames.h"

namespace sawdust::desktop {
namespace {

class LateLayout : public LateGameFrames {
  protected:
    // The window's labels, and again at every half list of scrolling down each of its lists.
    void ExpectReadableThroughLists(Widget& window, const std::string& where) {
        ExpectReadableLabels(where, &window);
        std::vector<Widget*> lists;
        std::function<void(Widget&)> walk = [&](Widget& node) {
            if (!node.active) return;
            if (node.clipChildren && node.scrollable) lists.push_back(&node);
            for (const auto& child : node.Children()) walk(*child);
        };
        walk(window);
        for (Widget* list : lists) {
            for (float last = -1; list->scrollOffset != last;) {
                last = list->scrollOffset;
                ScrollBy(*list, list->size->y / 2);
                ExpectReadableLabels(where + " (" + list->Name() + " at " +
                                         std::to_string(static_cast<int>(list->scrollOffset)) +
                                         ") ",
                                     &window);
            }
            list->scrollOffset = 0;
        }
    }
};

TEST_F(LateLayout, EveryLabelOfEveryWindowFitsItsBoxAndNoneShowsOverAnother) {
    ExpectReadableLabels("workshop");
    Run("click NextPage\nadvance 0.3\n");
    ExpectReadableLabels("workshop, second page");
    Run("click PreviousPage\nadvance 0.3\n");
    ForEachWindow([this](Widget& window, Widget*, const std::string& view) {
        ExpectReadableThroughLists(window, view);
    });
}

}  // namespace
}  // namespace sawdust::desktop

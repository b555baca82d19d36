// The workshop's layout and type scale on real frames: every label at a size of the scale and
// inside its box, nothing over the tiles, no badge over a text, the smallest window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/desktop/script_frames.h"

namespace sawdust::desktop {
namespace {

// A node's rectangle on the canvas (the workshop has no scrolled or scaled panels).
SDL_Rect RectOf(const Widget& node) {
    // Each position is relative to its parent, so the canvas corner is the sum up to the root. The
    // sum is cut to whole units only at the end: 10.6 inside 20.6 gives 31, where cutting each
    // first would give 30.
    float x = 0;
    float y = 0;
    for (const Widget* at = &node; at; at = at->Parent()) {
        x += at->position->x;
        y += at->position->y;
    }
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(node.size->x),
            static_cast<int>(node.size->y)};
}

class Layout : public ScriptFrames {
  protected:
    // Matches the whole text exactly and returns the first hit. The pointer goes into `labels_`,
    // which the next call overwrites, so use one result before asking for another. A missing text
    // records a failure and returns null, which callers must check before reading the label.
    const TreeRenderer::ShownLabel* LabelOf(const std::string& text) {
        labels_ = display->Labels();
        for (const auto& label : labels_) {
            if (label.node->text == text) return &label;
        }
        ADD_FAILURE() << "no label \"" << text << "\"";
        return nullptr;
    }
    // A wrong path fails the test but hands back the root, so the caller can go on using the
    // reference without a null check.
    Widget& Node(const std::string& path) {
        Widget* node = platform.widgets.Root().Find(path);
        EXPECT_TRUE(node) << path;
        return node ? *node : platform.widgets.Root();
    }
    std::vector<TreeRenderer::ShownLabel> labels_;
};

TEST_F(Layout, EveryLabelReadsAtTheScaleAndKeepsToItsBox) {
    Run("set Exp maxLevelAchieved 30\nset Currencies coins 5000\nclick OakLog\nadvance 1.6\n");
    ExpectReadableLabels("workshop");
    Run("click NextPage\nadvance 0.2\n");
    ExpectReadableLabels("second page");
    Run("click PreviousPage\nadvance 0.2\n");
    // The side menu's tabs, each opening its window.
    for (const char* tab : {"Goals", "Workers", "Training", "Tools", "Storehouse"}) {
        // The handler is called directly, with no pointer event, so this does not test whether the
        // tab can be reached by a click.
        Node("SideMenu/" + std::string(tab)).onClick();
        Run("advance 0.6\n");
        ExpectReadableLabels(tab, &Node("Windows/" + std::string(tab) + "Window"));
        // Closes the window before the next tab is pressed, so each window is looked at on its
        // own.
        Run("key back\nadvance 0.6\n");
    }
}

TEST_F(Layout, LongNamesWrapBeforeTheyShrinkAndLikeTextsShareASize) {
    Run("advance 0.1\n");
    const int small = static_cast<int>(type_scale::kSmall);
    for (const char* name : {"Pine Recurve Bow", "Oak Log"}) {
        const TreeRenderer::ShownLabel* label = LabelOf(name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->size, small) << name;
    }
    // Read without a null check: the loop above has asserted that both labels exist, and no frame
    // has run since.
    EXPECT_EQ(LabelOf("Pine Recurve Bow")->lines, 2);
    EXPECT_EQ(LabelOf("Oak Log")->lines, 1);
    Run("click NextPage\nadvance 0.2\n");
    const TreeRenderer::ShownLabel* chair = LabelOf("Queen's Rocking Chair");
    ASSERT_TRUE(chair);
    EXPECT_GE(chair->size, type_scale::kMinimum);
    EXPECT_EQ(chair->lines, 2);

    // The goal titles, short ("Buy 25 upgrades") or long, at one size.
    Node("SideMenu/Goals").onClick();
    Run("advance 0.6\n");
    std::vector<int> sizes;
    for (const auto& label : display->Labels()) {
        if (label.node->Name() == "Description" && label.node->Parent()->Name() != "Open") {
            sizes.push_back(label.size);
        }
    }
    // Guards the comparison below, which would pass without comparing anything on an empty list.
    ASSERT_GE(sizes.size(), 4u);
    for (int size : sizes) EXPECT_EQ(size, sizes.front());
}

TEST_F(Layout, NothingOverTheTilesAndNoBadgeOverAText) {
    Run("set Exp maxLevelAchieved 30\nadvance 0.1\n");
    // Everything the strip and the menu can show, shown at once, badges with long counts.
    for (const char* path : {"Rewards/BonusVideo", "Rewards/Shop/Marker", "Rewards/BoostTimer",
                             "Rewards/QuestCompleter", "Rewards/DiamondMine", "SideMenu/Research",
                             "SideMenu/Research/Marker", "SideMenu/Research/Marker/Badge"}) {
        // Set straight on the widgets, whatever the game's progress would show, so that the
        // crowded case is the one measured.
        Node(path).active = true;
    }
    std::vector<const Widget*> badges;
    for (const auto& tab : Node("SideMenu").Children()) {
        // A tab may have no marker, and a marker no badge; those are passed over.
        if (Widget* marker = tab->Find("Marker")) {
            marker->active = true;
            badges.push_back(marker);
            if (Widget* badge = marker->Find("Badge")) {
                badge->active = true;
                badge->Find("Count")->text = "99";
            }
        }
    }
    // This marker hangs under Rewards, so the walk over the side menu's tabs does not collect it.
    badges.push_back(&Node("Rewards/Shop/Marker"));
    Run("advance 0.1\n");

    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    std::vector<SDL_Rect> tiles;
    for (const auto& child : Node("Workshop/Page1").Children()) {
        // The page also holds nodes that are not tiles, such as its title, so only buttons are
        // taken.
        if (child->Kind() == WidgetKind::Button) tiles.push_back(RectOf(*child));
    }
    // Pins the count, so the overlap checks cannot pass because tiles were not found.
    ASSERT_EQ(tiles.size(), 17u);
    std::vector<const Widget*> others{&Node("Header"), &Node("Workshop/Page1/Title"),
                                      &Node("Workshop/PreviousPage"), &Node("Workshop/NextPage")};
    for (const auto& child : Node("Rewards").Children()) others.push_back(child.get());
    for (const auto& child : Node("SideMenu").Children()) others.push_back(child.get());
    for (const Widget* other : others) {
        const SDL_Rect rect = RectOf(*other);
        EXPECT_TRUE(Inside(rect, canvas, 0, 0)) << PathOf(other) << " leaves the screen";
        for (const SDL_Rect& tile : tiles) {
            // Rectangles that only share an edge do not intersect: a tile ending at x = 100 and a
            // tab starting at 100 pass.
            EXPECT_FALSE(SDL_HasIntersection(&rect, &tile)) << PathOf(other) << " over a tile";
        }
    }

    for (const Widget* badge : badges) {
        const SDL_Rect rect = RectOf(*badge);
        for (const auto& label : display->Labels()) {
            bool own = false;
            // Climbs from the label to the root; meeting the badge on the way means the text is
            // the badge's own count, which may lie on it.
            for (const Widget* at = label.node; at; at = at->Parent()) own = own || at == badge;
            if (own) continue;
            EXPECT_FALSE(SDL_HasIntersection(&rect, &label.pixels))
                << PathOf(badge) << " covers \"" << label.node->text << "\"";
        }
    }
}

TEST_F(Layout, FloatingTextsCoverNoDigitOfTheCountNorTheName) {
    // The widest count a tile shows before it abbreviates, a craft's "+1" on the oak log and the
    // pine log's unlock and first craft taking oak from it ("-10").
    Run("set OakLog createdObject 99990\nclick OakLog\nadvance 1.6\nclick PineLog\nadvance "
        "0.05\nclick PineLog\n");
    // Trims a fifth of the type size from the top and the bottom, so boxes may overlap slightly
    // where no letters are. At size 20 a box 24 high loses 4 at each end and keeps 16; the width
    // is untouched.
    const auto letters = [](const TreeRenderer::ShownLabel& label) {
        SDL_Rect rect = label.pixels;
        rect.y += label.size / 5;
        rect.h -= 2 * (label.size / 5);
        return rect;
    };
    int seen = 0;
    // Looks before it advances, so the frames fall at 0, 0.25 and so on up to 1.75 s after the
    // last click.
    for (int frame = 0; frame < 8; ++frame) {
        const std::vector<TreeRenderer::ShownLabel> labels = display->Labels();
        for (const auto& floating : labels) {
            // A non-empty trigger is what marks a label as a floating text here.
            if (floating.node->trigger->empty() || floating.node->text->empty()) continue;
            ++seen;
            const SDL_Rect text = letters(floating);
            for (const auto& label : labels) {
                const std::string& name = label.node->Name();
                // Other floating texts are skipped too, so they may cross each other, and none is
                // compared with itself.
                if (!label.node->trigger->empty() || label.node->text->empty()) continue;
                if (name != "Quantity" && name != "Name" && name != "Text") continue;
                const SDL_Rect other = letters(label);
                EXPECT_FALSE(SDL_HasIntersection(&text, &other))
                    << "\"" << floating.node->text << "\" covers " << PathOf(label.node) << " \""
                    << label.node->text << "\" after " << frame * 0.25 << " s";
            }
        }
        Run("advance 0.25\n");
    }
    // Counts sightings, not different texts: one text seen in all eight frames is enough, as are
    // two seen in four each.
    EXPECT_GE(seen, 8) << "floating texts were shown";
}

TEST_F(Layout, AWindowIsNeverSmallerThanTheMinimum) {
    std::string error;
    Video::Options options;
    options.software = true;
    // Asks for a window of 240 by 400; the canvas that comes back must still reach both minimums.
    options.width = 240;
    options.height = 400;
    std::unique_ptr<Video> video = Video::Open(options, error);
    ASSERT_TRUE(video) << error;
    EXPECT_GE(video->CanvasRect().w, kMinimumWindowWidth);
    EXPECT_GE(video->CanvasRect().h, kMinimumWindowHeight);
}

}  // namespace
}  // namespace sawdust::desktop

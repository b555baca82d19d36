// What a window may cover, at the late game (every object unlocked, every row revealed, best
// level 300): with every window closed only the workshop, its header, the side menu and the
// reward strip are drawn or take taps; with one window open nothing of another window is drawn;
// and the frames equal frames drawn with the other windows taken out of the tree.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/layout.h"
#include "late_game_frames.h"

namespace sawdust::desktop {
namespace {

bool IsWindowLayer(const Widget* node) {
    return node && (node->Name() == "Windows" || node->Name() == "Overlays") && node->Parent() &&
           !node->Parent()->Parent();
}

// The part of the screen a node is drawn for: a window (a child of the window layers), or the
// root's child it belongs to.
const Widget* PartOf(const Widget* node) {
    while (node->Parent() && node->Parent()->Parent() && !IsWindowLayer(node->Parent())) {
        node = node->Parent();
    }
    return node;
}

// The workshop's own parts, which windows cover.
const std::set<std::string> kWorkshopParts = {"Workshop", "FloatingTexts", "Header", "Rewards",
                                              "SideMenu"};

class WindowCover : public LateGameFrames {
  protected:
    void AtTheStart() override { builtViewports_ = Viewports(); }

    // Every clipping panel but the windows themselves, by path: where it is and its size.
    std::map<std::string, std::pair<Vec2, Vec2>> Viewports() {
        std::map<std::string, std::pair<Vec2, Vec2>> out;
        std::function<void(const Widget&)> walk = [&](const Widget& node) {
            if (node.clipChildren && !IsWindowLayer(node.Parent())) {
                out[PathOf(&node)] = {node.position, node.size};
            }
            for (const auto& child : node.Children()) walk(*child);
        };
        walk(platform.widgets.Root());
        return out;
    }

    // Nothing drawn or tappable belongs to a window other than `open` (none: every window
    // closed, and then only the workshop's parts show).
    void ExpectOnly(const Widget* open, const Widget* under, const std::string& where) {
        for (const DrawnNode& drawn : display->Drawn()) {
            const Widget* part = PartOf(drawn.node);
            const bool allowed =
                part == open || part == under || kWorkshopParts.count(part->Name()) > 0;
            EXPECT_TRUE(allowed) << where << ": " << PathOf(drawn.node) << " is drawn";
        }
        for (int y = 2; y < kCanvasHeight; y += 12) {
            for (int x = 2; x < kCanvasWidth; x += 12) {
                const Widget* button = ButtonAt(platform.widgets.Root(),
                                                {static_cast<float>(x), static_cast<float>(y)});
                if (!button) continue;
                const Widget* part = PartOf(button);
                const bool allowed =
                    part == open || part == under || kWorkshopParts.count(part->Name()) > 0;
                EXPECT_TRUE(allowed)
                    << where << ": a tap at " << x << "," << y << " reaches " << PathOf(button);
                if (!allowed) return;
            }
        }
    }
    // The frame with every window but `open` taken out is the same picture.
    void ExpectSameWithoutTheOthers(const Widget* open, const Widget* under,
                                    const std::string& where) {
        display->Frame(nullptr);
        const std::vector<uint8_t> drawn = display->Screen().ReadCanvas();
        std::vector<Widget*> removed;
        for (Widget* window : Windows()) {
            if (window != open && window != under && window->active) {
                window->active = false;
                removed.push_back(window);
            }
        }
        display->Frame(nullptr);
        const std::vector<uint8_t> alone = display->Screen().ReadCanvas();
        for (Widget* window : removed) window->active = true;
        size_t differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != alone[i];
        EXPECT_EQ(differing, 0u) << where << ": closed windows change the picture";
    }
    void ExpectViewportsAsBuilt(const std::string& where) {
        for (const auto& [path, built] : Viewports()) {
            const auto it = builtViewports_.find(path);
            if (it == builtViewports_.end()) continue;
            EXPECT_EQ(built.first, it->second.first) << where << ": " << path << " moved";
            EXPECT_EQ(built.second, it->second.second) << where << ": " << path << " grew";
        }
    }
    // `under`: the window a question is asked over, which stays open behind it.
    void Check(const Widget* open, const std::string& where, const Widget* under = nullptr) {
        ExpectOnly(open, under, where);
        ExpectSameWithoutTheOthers(open, under, where);
        ExpectViewportsAsBuilt(where);
    }

    std::map<std::string, std::pair<Vec2, Vec2>> builtViewports_;
};

TEST_F(WindowCover, WithEveryWindowClosedOnlyTheWorkshopShowsAndTakesTaps) {
    Check(nullptr, "first page");
    Run("click NextPage\nadvance 0.3\n");
    Check(nullptr, "second page");
    // Rows hidden and shown again on both research pages, then every window closed.
    Node("SideMenu/Research").onClick();
    Run("advance 0.6\nresearch-maxed hide\nresearch-page\nresearch-maxed hide\nresearch-maxed "
        "show\nresearch-page\nresearch-maxed show\nkey back\nadvance 0.6\n");
    Check(nullptr, "after the research window's filters");
}

TEST_F(WindowCover, AnOpenWindowShowsNothingOfAnother) {
    ForEachWindow([this](Widget& window, Widget* under, const std::string& view) {
        Check(&window, view, under);
    });
    Check(nullptr, "every window closed again");
}

TEST_F(WindowCover, TheWelcomeBackWindowShowsNothingOfAnother) {
    Run("set OakLog createdObject 40\nhire OakLog\nadvance 2\nset OakLog createdObject 0\n"
        "advance 0.1\nrestart 3600\nadvance 0.6\n");
    Widget& window = Node("Windows/OfflineWindow");
    ASSERT_EQ(window.position->y, 0);
    Check(&window, "welcome back");
}

}  // namespace
}  // namespace sawdust::desktop

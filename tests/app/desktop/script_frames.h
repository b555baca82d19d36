#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/art/campaign_art.h"
#include "app/desktop/script_runner.h"
#include "app/desktop/sdl_context.h"

namespace sawdust::desktop {

struct Rgb {
    int r, g, b;
};

// A node's path from the root, for messages.
inline std::string PathOf(const Widget* node) {
    std::string path;
    for (; node && node->Parent(); node = node->Parent()) path = "/" + node->Name() + path;
    return path;
}

inline bool Inside(const SDL_Rect& inner, const SDL_Rect& outer, int slackX, int slackY) {
    return inner.x >= outer.x - slackX && inner.y >= outer.y - slackY &&
           inner.x + inner.w <= outer.x + outer.w + slackX &&
           inner.y + inner.h <= outer.y + outer.h + slackY;
}

// Real frames of Woodworking driven by script lines, as a player would tap, with the canvas's
// pixels and the replies read back.
class ScriptFrames : public ::testing::Test {
  protected:
    // What a fixture adds to the platform before the display opens (a real mixer, say).
    virtual void PreparePlatform() {}
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        PreparePlatform();
        std::string error;
        display = Display::Open({{true, true},
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 LoadCampaignArt(SAWDUST_DATA_DIR)},
                                platform.widgets, error);
        ASSERT_TRUE(display) << error;
        runner =
            std::make_unique<ScriptRunner>(SAWDUST_DATA_DIR, platform, *display, 1.0 / 30, replies);
        // A workshop past its tutorial, whose panels would stand in the way.
        Run("campaign Woodworking\nseed 7\nset Tutorial tutorialProgress 20\n");
    }
    void Run(const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(runner->Run(in), 0) << replies.str();
    }
    Rgb Pixel(int x, int y) {
        const std::vector<uint8_t> canvas = display->Screen().ReadCanvas();
        const size_t at = static_cast<size_t>((y * kCanvasWidth + x) * 4);
        return {canvas.at(at), canvas.at(at + 1), canvas.at(at + 2)};
    }
    // Every label shown reads at the scale's minimum at least and keeps to its box (give or
    // take its shadow and a pixel of filtering), and no label shows over another one: where two
    // meet, something opaque drawn between them hides the first (a lock over its button).
    // With `within`, only the labels of that subtree (a window over the workshop) are looked at.
    void ExpectReadableLabels(const std::string& where, const Widget* within = nullptr) {
        const std::vector<TreeRenderer::ShownLabel> labels = display->Labels();
        std::map<const Widget*, const TreeRenderer::ShownLabel*> byNode;
        const auto under = [within](const Widget* node) {
            while (node && node != within) node = node->Parent();
            return !within || node;
        };
        for (const TreeRenderer::ShownLabel& label : labels) {
            if (!label.node->trigger->empty()) continue;  // floating texts rise out on purpose
            if (!under(label.node)) continue;
            byNode[label.node] = &label;
            EXPECT_GE(label.size, type_scale::kMinimum) << where << PathOf(label.node);
            EXPECT_TRUE(Inside(label.pixels, label.box, 3, 5))
                << where << PathOf(label.node) << " \"" << label.node->text << "\" spills its box ("
                << label.pixels.w << " x " << label.pixels.h << " in " << label.box.w << " x "
                << label.box.h << ")";
        }
        // Where a label's letters are: its pixels within its clip, less the line spacing.
        const std::vector<DrawnNode> drawn = display->Drawn();
        std::map<const Widget*, SDL_Rect> ink;
        for (const DrawnNode& node : drawn) {
            const auto label = byNode.find(node.node);
            if (label == byNode.end()) continue;
            SDL_Rect letters = label->second->pixels;
            const int leading = label->second->size / 5;
            letters.y += leading;
            letters.h -= 2 * leading;
            SDL_Rect shown{};
            if (SDL_IntersectRect(&letters, &node.bounds, &shown)) ink[node.node] = shown;
        }
        // A label shows whole or not at all: a later label over it, or an opaque picture over a
        // part of it, is a fault; a lock over its whole button is not.
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto first = ink.find(drawn[i].node);
            if (first == ink.end()) continue;
            const SDL_Rect& a = first->second;
            // Behind a dialog's backdrop, dimmed whole, a label is not read.
            bool behindDialog = false;
            for (size_t j = i + 1; j < drawn.size() && !behindDialog; ++j) {
                behindDialog =
                    drawn[j].node->Kind() == WidgetKind::Image && drawn[j].node->color->a >= 0.3f &&
                    Inside(a, drawn[j].bounds, 0, 0) && drawn[j].node->size->x >= kCanvasWidth;
            }
            if (behindDialog) continue;
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Widget& over = *drawn[j].node;
                SDL_Rect both{};
                if (const auto second = ink.find(&over); second != ink.end()) {
                    // The same box twice is a control's two looks, one over the other.
                    if (SDL_RectEquals(&byNode[first->first]->box, &byNode[&over]->box)) continue;
                    if (!SDL_IntersectRect(&a, &second->second, &both)) continue;
                    bool hidden = false;
                    for (size_t k = i + 1; k < j && !hidden; ++k) {
                        hidden = drawn[k].node->Kind() == WidgetKind::Image &&
                                 drawn[k].node->color->a > 0.9f && Inside(a, drawn[k].bounds, 0, 0);
                    }
                    EXPECT_TRUE(hidden)
                        << where << PathOf(first->first) << " \"" << first->first->text
                        << "\" shows under " << PathOf(&over) << " \"" << over.text << "\"";
                } else if (over.Kind() == WidgetKind::Image && over.color->a > 0.9f &&
                           SDL_IntersectRect(&a, &drawn[j].bounds, &both) && both.w > 2 &&
                           both.h > 2) {
                    EXPECT_TRUE(Inside(a, drawn[j].bounds, 0, 0))
                        << where << PathOf(first->first) << " \"" << first->first->text
                        << "\" is cut by " << PathOf(&over);
                }
            }
        }
        // A count or a price reads on one line.
        for (const auto& [node, label] : byNode) {
            const bool count =
                node->text->find_first_not_of("0123456789.,/ KMBTA") == std::string::npos &&
                node->text->find_first_of("0123456789") != std::string::npos;
            if (count) {
                EXPECT_EQ(label->lines, 1) << where << PathOf(node) << " \"" << node->text << "\"";
            }
        }
    }
    std::string LastReply() {
        const std::string all = replies.str();
        const size_t end = all.find_last_of('\n', all.size() - 2);
        return all.substr(end == std::string::npos ? 0 : end + 1);
    }

    SdlContext sdl;
    DesktopPlatform platform;
    std::unique_ptr<Display> display;
    std::ostringstream replies;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace sawdust::desktop

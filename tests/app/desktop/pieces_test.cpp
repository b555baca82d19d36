/*
 * These tests take the front end's pieces one at a time, with no window opened: markup parsing,
 * hit testing and scrolling over a widget tree, software drawing, letterbox arithmetic,
 * floating-text animation, sound synthesis and the random source. Each test builds its own small
 * input and shares nothing with the others but the colour constants. The layout tests build a
 * WidgetTree by hand and ask which button or scroll area lies under a canvas point, so the
 * expected answers follow from the rectangles set a few lines earlier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/desktop/art/canvas.h"
#include "app/desktop/desktop_platform.h"
#include "app/desktop/layout.h"
#include "app/desktop/rich_text.h"
#include "app/desktop/synth.h"
#include "app/desktop/trigger_animator.h"
#include "ui/window_panel.h"

namespace sawdust::desktop {
namespace {

// A grey that none of the tagged colours below equals, so a run that fell back to the base colour
// can't pass for a tagged one.
constexpr Color kBase{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWhite = Color::White();
constexpr Color kHighlight = Color::FromBytes(0xFF, 0xEB, 0x04);

// The name becomes part of the test's name, so it must be unique and made of letters and digits. A
// run that leaves out its sprite expects the default value.
struct RichCase {
    const char* name;
    const char* text;
    std::vector<RichLine> lines;
};

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, SplitsIntoColouredRunsSpritesAndLines) {
    const RichCase& c = GetParam();
    const std::vector<RichLine> lines = ParseRichText(c.text, kBase);
    // The sizes are asserted, not just expected, because the loops index both lists together and
    // would read past the shorter one.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (size_t l = 0; l < lines.size(); ++l) {
        ASSERT_EQ(lines[l].size(), c.lines[l].size()) << c.text << " line " << l;
        for (size_t r = 0; r < lines[l].size(); ++r) {
            EXPECT_EQ(lines[l][r].text, c.lines[l][r].text) << c.text;
            EXPECT_EQ(lines[l][r].color, c.lines[l][r].color) << c.text << " run " << r;
            EXPECT_EQ(lines[l][r].sprite, c.lines[l][r].sprite) << c.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        RichCase{"Plain", "12.5s", {{{"12.5s", kBase}}}},
        RichCase{"WhiteRunAndSprite",
                 "<#ffffff>You earned </color>500 <sprite=5> Exp",
                 {{{"You earned ", kWhite}, {"500 ", kBase}, {"", kBase, 5}, {" Exp", kBase}}}},
        RichCase{"NestedColours",
                 "<color=#FFEB04>Gold</color> <#ffffff>and <color=#FFEB04>more</color>!</color>",
                 {{{"Gold", kHighlight},
                   {" ", kBase},
                   {"and ", kWhite},
                   {"more", kHighlight},
                   {"!", kWhite}}}},
        // Stray closers and unknown tags are harmless; a tag without its '>' is text.
        RichCase{"StrayTagsAreText", "</color>a<b>c<sprite=x>", {{{"a<b>c<sprite=x>", kBase}}}},
        RichCase{"SpriteAndLineFeed",
                 "<sprite=4>+5\nline two",
                 {{{"", kBase, 4}, {"+5", kBase}}, {{"line two", kBase}}}},
        RichCase{"AlphaByte", "<#00000080>half", {{{"half", Color::FromBytes(0, 0, 0, 128)}}}}),
    [](const ::testing::TestParamInfo<RichCase>& param) { return std::string(param.param.name); });

TEST(RichText, ALongLineBreaksAtTheSpaceNearestItsMiddleKeepingItsColours) {
    // The markup holds no line feed, so the parser gives one line and [0] takes it. Its visible
    // text, "Increases Power by 3.", has 21 characters with spaces at 9, 15 and 18; 9 is nearest
    // the middle. That space is dropped at the break, while the one after "by" stays in its run.
    const RichLine line =
        ParseRichText("<#ffffff>Increases Power by </color>3<#ffffff>.", kBase)[0];
    const std::vector<RichLine> two = BreakInTwo(line);
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(two[0].size(), 1u);
    EXPECT_EQ(two[0][0].text, "Increases");
    EXPECT_EQ(two[0][0].color, kWhite);
    ASSERT_EQ(two[1].size(), 3u);
    EXPECT_EQ(two[1][0].text, "Power by ");
    EXPECT_EQ(two[1][0].color, kWhite);
    EXPECT_EQ(two[1][1].text, "3");
    EXPECT_EQ(two[1][1].color, kBase);
    // Without a space there is nowhere to break, and the line comes back whole.
    EXPECT_EQ(BreakInTwo(ParseRichText("Unbreakable", kBase)[0]).size(), 1u);
}

TEST(ScrollArea, ClipsTapsAndScrollsWithinItsContent) {
    WidgetTree tree;
    Widget* list = tree.Root().AddChild(WidgetKind::Panel, "List");
    list->position = {0, 100};
    list->size = {100, 100};
    list->clipChildren = true;
    for (int i = 0; i < 3; ++i) {
        Widget* row = list->AddChild(WidgetKind::Button, "Row" + std::to_string(i));
        row->position = {0, 80.0f * static_cast<float>(i)};
        row->size = {100, 80};
    }
    // The list starts at y 100, so a tap at 190 is 90 into it, within Row1's 80 to 160. A tap at
    // 250 would be 150 in, still Row1, but the list ends at 200.
    EXPECT_EQ(ButtonAt(tree.Root(), {50, 190})->Name(), "Row1");
    EXPECT_EQ(ButtonAt(tree.Root(), {50, 250}), nullptr) << "outside the list: clipped";
    EXPECT_EQ(ScrollAreaAt(tree.Root(), {50, 150}), list);
    // Scrolling adds to the position inside the list: the same tap is now 90 + 100 = 190 in,
    // within Row2's 160 to 240.
    ScrollBy(*list, 100);
    EXPECT_EQ(ButtonAt(tree.Root(), {50, 190})->Name(), "Row2");
    ScrollBy(*list, 1000);
    // The offset stops where the last row's bottom meets the list's: 3 * 80 - 100 = 140. Scrolling
    // back stops at 0.
    EXPECT_EQ(list->scrollOffset, 140) << "three rows of 80 in a list of 100";
    ScrollBy(*list, -1000);
    EXPECT_EQ(list->scrollOffset, 0);
}

TEST(ScrollArea, NothingOutsideAClippingAncestorTakesATapNorDoesAClosedWindow) {
    WidgetTree tree;
    // A closed window whose content was moved onto the screen, as a list grown by its rows was.
    Widget* window = ui::AddWindow(tree.Root(), "Window");
    // The negative offset cancels the closed window's own, which puts the content over the visible
    // canvas although its window is away from it.
    Widget* content =
        ui::AddPanel(*window, "Content", {0, -Navigator::kHiddenWindowY}, {720, 1280});
    ui::AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    EXPECT_EQ(ButtonAt(tree.Root(), {360, 640}), nullptr);
    window->position.Edit([](Vec2& v) { v.y = 0; });
    // With the window at 0 the content lies kHiddenWindowY away from it, and this point is the
    // blocker's centre. Only clipping by the window can make the answer null.
    EXPECT_EQ(ButtonAt(tree.Root(), {360, 640 - Navigator::kHiddenWindowY}), nullptr)
        << "an open window clips what lies outside it";
    EXPECT_EQ(ScrollAreaAt(tree.Root(), {360, 640}), nullptr) << "a window does not scroll";

    // A row two levels under a list, outside it: the list clips it, not only its own children.
    Widget* list = ui::AddPanel(tree.Root(), "List", {0, 100}, {100, 100});
    list->clipChildren = true;
    Widget* rows = ui::AddPanel(*list, "Rows", {0, 0}, {100, 300});
    ui::AddButton(*rows, "Inside", {0, 0}, {100, 100});
    // On the canvas this button spans y 250 to 350, inside Rows (100 to 400) but below the list's
    // end at 200. Rows isn't set to clip, so the refusal at 260 has to come from the grandparent.
    ui::AddButton(*rows, "Outside", {0, 150}, {100, 100});
    EXPECT_EQ(ButtonAt(tree.Root(), {50, 150})->Name(), "Inside");
    EXPECT_EQ(ButtonAt(tree.Root(), {50, 260}), nullptr);
}

TEST(Canvas, ShapesAreSolidInsideClearOutsideAndSoftAtTheEdge) {
    Canvas canvas(64, 64, 64);
    canvas.FillCircle({32, 32}, 10, Color::FromBytes(255, 0, 0));
    canvas.FillPolygon({{0, 0}, {20, 0}, {0, 20}}, Color::FromBytes(0, 0, 255));
    EXPECT_FLOAT_EQ(canvas.At(32, 32).a, 1);
    EXPECT_FLOAT_EQ(canvas.At(32, 32).r, 1);
    EXPECT_FLOAT_EQ(canvas.At(50, 50).a, 0);
    // The two pixels on either side of the rim are summed, so coverage may be split between them
    // in any way; only both empty or both solid fails.
    const float edge = canvas.At(41, 32).a + canvas.At(42, 32).a;  // the rim falls at x = 42
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 1.8f);
    EXPECT_FLOAT_EQ(canvas.At(3, 3).b, 1);
    // This point is within the triangle's bounding box but past its slanted side, where x + y =
    // 20.
    EXPECT_FLOAT_EQ(canvas.At(18, 18).a, 0);
    // Drawn over, a half-transparent shape mixes with what is under it.
    canvas.FillRoundedRect({28, 28}, {36, 36}, 2, {0, 1, 0, 0.5f});
    // Half of the opaque red stays and half of the green is added: 1 * 0.5 each.
    EXPECT_NEAR(canvas.At(32, 32).r, 0.5f, 0.01f);
    EXPECT_NEAR(canvas.At(32, 32).g, 0.5f, 0.01f);
    EXPECT_EQ(canvas.ToRgba().size(), 64u * 64u * 4u);
}

TEST(Letterbox, CentresTheCanvasAndMapsWindowPointsBack) {
    // The scale is the smaller of 1000/720 and 1280/1280, so 1, and the spare width is halved:
    // (1000 - 720) / 2 = 140.
    const Letterbox wide = Letterbox::Fit(1000, 1280);  // bars left and right
    EXPECT_FLOAT_EQ(wide.scale, 1);
    EXPECT_FLOAT_EQ(wide.x, 140);
    EXPECT_EQ(wide.ToCanvas(140, 0), (Vec2{0, 0}));
    // Here the width decides: 360/720 = 0.5 makes the canvas 640 high, leaving (1000 - 640) / 2 =
    // 180 above. Mapping back subtracts the bar before dividing by the scale: (500 - 180) / 0.5 =
    // 640.
    const Letterbox tall = Letterbox::Fit(360, 1000);  // half size, bars above and below
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_FLOAT_EQ(tall.y, 180);
    EXPECT_EQ(tall.ToCanvas(180, 500), (Vec2{360, 640}));
}

TEST(ButtonAt, FindsTheTopmostActiveInteractableButton) {
    WidgetTree tree;
    Widget* panel = tree.Root().AddChild(WidgetKind::Panel, "Panel");
    panel->position = {100, 100};
    panel->scale = {2, 2};
    Widget* under = panel->AddChild(WidgetKind::Button, "Under");
    under->size = {50, 50};  // covers 100..200 after the panel's scale
    Widget* over = panel->AddChild(WidgetKind::Button, "Over");
    over->position = {25, 25};
    over->size = {25, 25};  // covers 150..200

    EXPECT_EQ(ButtonAt(tree.Root(), {120, 120}), under);
    EXPECT_EQ(ButtonAt(tree.Root(), {160, 160}), over);
    EXPECT_EQ(ButtonAt(tree.Root(), {210, 160}), nullptr);
    // A button that can't be used lets the tap through to the one beneath instead of swallowing
    // it. An inactive panel, below, takes its whole subtree out of the search.
    over->interactable = false;
    EXPECT_EQ(ButtonAt(tree.Root(), {160, 160}), under);
    panel->active = false;
    EXPECT_EQ(ButtonAt(tree.Root(), {160, 160}), nullptr);
}

TEST(TriggerAnimator, FloatingTextsRiseAndFadeAndAreForgottenWhenDestroyed) {
    WidgetTree tree;
    TriggerAnimator animator(tree);
    Widget* craft = tree.Root().AddChild(WidgetKind::Text, "Craft");
    craft->trigger = "Craft";
    Widget* lucky = tree.Root().AddChild(WidgetKind::Text, "Lucky");
    lucky->trigger = "Lucky";
    Widget* plain = tree.Root().AddChild(WidgetKind::Text, "Label");

    const TriggerAnimator::Pose start = animator.PoseOf(*craft);
    // The pose itself isn't needed; the call lets the animator meet this text before the clock
    // moves, as it did Craft.
    animator.PoseOf(*lucky);
    EXPECT_EQ(animator.PoseOf(*plain).offset, (Vec2{0, 0}));
    animator.Advance(1.0f);
    const TriggerAnimator::Pose later = animator.PoseOf(*craft);
    // Canvas y grows downwards, so a rising text has a smaller offset.
    EXPECT_LT(later.offset.y, start.offset.y);
    EXPECT_LT(later.tint.a, start.tint.a);
    EXPECT_GT(animator.PoseOf(*lucky).scale, 1);
    animator.Advance(1.0f);
    EXPECT_NEAR(animator.PoseOf(*craft).tint.a, 0, 1e-6);

    tree.Destroy(craft);
    tree.Destroy(lucky);
    // No Advance runs after the destruction, so the count must fall without waiting for another
    // frame or for the animations to run out.
    EXPECT_EQ(animator.Playing(), 0u);
}

TEST(Synth, SoundsAreShortDeterministicAndWrappedAsWave) {
    const Pcm chop = SynthTool("Lumber Axe");
    EXPECT_EQ(chop, SynthTool("Chopping Axe"));  // one sound per kind of tool
    EXPECT_NE(chop, SynthTool("Hand Saw"));
    for (const Pcm& clip : {SynthClick(), SynthWindow(true), chop}) {
        EXPECT_GT(clip.size(), 0u);
        // Fewer samples than kSampleRate means less than a second of sound.
        EXPECT_LT(clip.size(), static_cast<size_t>(kSampleRate));
    }
    const std::vector<uint8_t> wav = EncodeWav(chop);
    // A plain PCM wave file has a 44-byte header, then two bytes for each sample here. The "data"
    // tag sits at 36, followed by its four-byte length.
    ASSERT_EQ(wav.size(), 44 + chop.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
}

// A click at the seam would sound every half minute: the step from the last sample to the first
// is no larger than the steps around it.
TEST(Synth, EachCampaignsMusicLoopsWithoutASeam) {
    const Pcm wood = SynthMusicLoop(0), smith = SynthMusicLoop(1);
    EXPECT_NE(wood, smith);
    for (const Pcm& music : {wood, smith}) {
        ASSERT_GT(music.size(), static_cast<size_t>(kSampleRate * 10));
        const auto step = [&](size_t i) {  // from sample i to the next, around the loop
            // The modulo makes the last index step to sample 0, which is the seam itself.
            return std::abs(music[(i + 1) % music.size()] - music[i]);
        };
        int around = 0;
        for (size_t i = 0; i < 64; ++i) {
            // Takes the largest of the first 64 steps and the last 64 before the seam. Counting
            // down from size - 2 leaves out the seam's own step, which would otherwise raise the
            // limit it is held to.
            around = std::max({around, step(i), step(music.size() - 2 - i)});
        }
        // Silence would meet the limit below trivially, as 0 <= 0.
        EXPECT_GT(around, 0) << "something sounds at the seam";
        EXPECT_LE(step(music.size() - 1), around * 2);
    }
}

// The played game (desktop and browser alike) seeds its draws anew at every launch; only scripts
// choose theirs.
TEST(DesktopPlatform, ThePlayedGameDrawsDifferentlyAtEveryLaunch) {
    DesktopPlatform first, second;
    const Platform a = first.View(false), b = second.View(false);
    std::vector<int> drawsA, drawsB;
    for (int i = 0; i < 4; ++i) {
        drawsA.push_back(a.random->Range(0, 1 << 30));
        drawsB.push_back(b.random->Range(0, 1 << 30));
    }
    // The sequences are compared whole, so one chance match among the four draws doesn't fail the
    // test.
    EXPECT_NE(drawsA, drawsB);
}

}  // namespace
}  // namespace sawdust::desktop

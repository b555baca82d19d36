/*
 * Pins down the contracts of the small platform pieces the game stands on: dates, random draws,
 * preferences, the widget tree and tweens. The widget tests share one process-wide change counter,
 * so they compare it before and after a write and never look at its absolute value. Tweens write
 * to widgets owned by a tree, and the tree's destroy notice is what ends a tween whose target goes
 * away. Time moves only when a test calls Advance, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/date_time.h"
#include "platform/entropy.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/tweens.h"
#include "platform/widgets.h"

namespace sawdust {
namespace {

TEST(DateTime, InvariantAndIsoTextRoundTrip) {
    const auto when = DateTime::FromCivil(2026, 12, 22, 21, 5, 9, 0, DateTimeKind::Utc);
    ASSERT_TRUE(when);
    EXPECT_EQ(when->ToInvariantString(), "12/22/2026 21:05:09");
    EXPECT_EQ(when->ToIsoString(), "2026-12-22T21:05:09Z");
    EXPECT_EQ(DateTime::Parse("12/22/2026 21:05:09", DateTimeKind::Utc), when);
    // The trailing Z decides the kind: the parsed value equals the Utc one although the caller
    // passed Unspecified.
    EXPECT_EQ(DateTime::Parse("2026-12-22T21:05:09Z", DateTimeKind::Unspecified), when);
    // Half a second is 5,000,000 ticks, so one tick is 100 nanoseconds.
    EXPECT_EQ(DateTime::Parse("2026-12-22T21:05:09.5Z", DateTimeKind::Utc)->ticks,
              when->ticks + 5'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999Z");
    // These cover empty text, a 13th month, a day February lacks, an hour past 23, plain words,
    // and a valid date with text left over after the Z.
    for (const char* bad : {"", "13/01/2026", "2026-02-30", "2026-01-01T25:00:00", "yesterday",
                            "2026-01-01T00:00:00Zjunk"}) {
        EXPECT_FALSE(DateTime::Parse(bad, DateTimeKind::Utc)) << bad;
    }
}

TEST(DateTime, BinaryFormCarriesTheKindInTheTopBits) {
    const DateTime local{123456789, DateTimeKind::Local};
    // The kind takes the two highest of 64 bits and the ticks the 62 below; Local reads back as
    // binary 10.
    EXPECT_EQ(local.ToBinary() >> 62, 2u);
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxValue().ToBinary()), DateTime::MaxValue());
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndFloatsIncludeBoth) {
    SeededRandom random(7);
    bool sawLow = false, sawHigh = false;
    // With 100 possible values, missing one end in 2000 even draws has a chance of about
    // 0.99^2000, or two in a billion, and the fixed seed makes every run the same.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(1, 101);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        sawLow |= v == 1;
        sawHigh |= v == 100;
        const float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its bound instead of dividing by a width of zero.
    EXPECT_EQ(random.Range(5, 5), 5);
}

// The draws a seed gives are part of what a script or a test means by it, on every platform and
// standard library alike (draws_match.sh holds the browser build to the same).
TEST(Random, ASeedMeansTheseDrawsOnEveryPlatform) {
    // The order of the calls is part of the expectation: each draw moves the generator on, so a
    // call added or moved here shifts the values after it.
    SeededRandom random(11);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 21));
    for (int i = 0; i < 4; ++i) draws.push_back(random.Range(1, 1001));
    // The width, 4,000,000,000, does not fit a signed 32-bit int, so these two draws catch a range
    // computed in int.
    for (int i = 0; i < 2; ++i) draws.push_back(random.Range(-2'000'000'000, 2'000'000'000));
    EXPECT_EQ(draws, (std::vector<int>{0, 16, 14, 7, 13, 11, 1, 20, 618, 192, 931, 183, 151436209,
                                       -1761294612}));
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.3422001f);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.225113451f);
}

TEST(Random, EntropySeedsDifferFromLaunchToLaunch) {
    SeededRandom first(EntropySeed());
    SeededRandom second(EntropySeed());
    std::vector<int> a, b;
    for (int i = 0; i < 4; ++i) {
        // Four draws of 30 bits each make an accidental match of the two sequences negligible.
        a.push_back(first.Range(0, 1 << 30));
        b.push_back(second.Range(0, 1 << 30));
    }
    EXPECT_NE(a, b);
}

TEST(Random, ScriptedDrawsComeFirstAndAreKeptInRange) {
    ScriptedRandom random(3);
    // Queued integers are used in order: 42 fits its range and comes back as it is, while 5000 is
    // pulled down to 1000, the highest value Range(1, 1001) can give.
    random.QueueInt(42);
    random.QueueInt(5000);
    random.QueueFloat(0.25f);
    EXPECT_EQ(random.Range(1, 101), 42);
    EXPECT_EQ(random.Range(1, 1001), 1000);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    // Both queues are empty by now, so this draw comes from the seeded generator and only its
    // range can be checked.
    const int fallback = random.Range(1, 101);
    EXPECT_GE(fallback, 1);
    EXPECT_LE(fallback, 100);
    // The queued number stands in for the percentage roll: 30 against a chance of 30 succeeds and
    // 31 fails, so the bound itself counts as a success.
    random.QueueInt(30);
    EXPECT_TRUE(random.Chance(30));
    random.QueueInt(31);
    EXPECT_FALSE(random.Chance(30));
}

TEST(Preferences, AbsentOrMistypedKeysReadAsDefaults) {
    MemoryPreferenceStore prefs;
    EXPECT_EQ(prefs.GetInt("x"), 0);
    EXPECT_EQ(prefs.GetFloat("x"), 0.0f);
    EXPECT_EQ(prefs.GetString("x"), "");
    prefs.SetInt("x", 4);
    // A stored integer is not converted: read as a float it gives 0, not 4.
    EXPECT_EQ(prefs.GetFloat("x"), 0.0f);
    EXPECT_TRUE(prefs.HasKey("x"));
    prefs.DeleteKey("x");
    EXPECT_FALSE(prefs.HasKey("x"));
    prefs.SetString("a", "b");
    prefs.SetFloat("c", 1.5f);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a") || prefs.HasKey("c"));
}

TEST(Widgets, TemplatesAreDeepCopiesAndDestroyTellsObservers) {
    WidgetTree tree;
    Widget templateNode(WidgetKind::Panel, "Tile");
    templateNode.AddChild(WidgetKind::Text, "Label")->text = "hello";
    Widget* copy = tree.Instantiate(templateNode, tree.Root());
    copy->Find("Label")->text = "changed";
    EXPECT_EQ(templateNode.Find("Label")->text, "hello");
    // The path is looked up from the root, which shows that the copy was attached there under the
    // template's name.
    EXPECT_EQ(tree.Root().Find("Tile/Label"), copy->Find("Label"));

    std::vector<std::string> destroyed;
    // The observer reads the node's name, so it must be told while the node still exists; children
    // are reported before their parent.
    tree.OnDestroy([&](const Widget* node) { destroyed.push_back(node->Name()); });
    tree.Destroy(copy);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Label", "Tile"}));
    EXPECT_TRUE(tree.Root().Children().empty());
    tree.Destroy(&tree.Root());  // the root stays
}

TEST(Tweens, MoveOverTimeAndZeroDurationIsInstant) {
    WidgetTree tree;
    Tweener tweens(&tree);
    Widget* node = tree.Root().AddChild(WidgetKind::Panel, "Window");
    tweens.Move(node, {100, 0}, 1, Ease::Linear);
    // A quarter of the one-second linear move gives 100 × 0.25 = 25.
    tweens.Advance(0.25f);
    EXPECT_FLOAT_EQ(node->position->x, 25);
    // This runs to 1.25 seconds, past the end; the value must stop at the target and the tween
    // must be dropped.
    tweens.Advance(1);
    EXPECT_FLOAT_EQ(node->position->x, 100);
    EXPECT_EQ(tweens.Running(), 0u);

    // With no duration the colour is set inside the call, before any Advance.
    tweens.Recolor(node, Color::Black(), 0);
    EXPECT_EQ(node->color, Color::Black());
    tweens.Scale(node, {2, 2}, 1);
    // The tweener has to forget the node when the tree destroys it, or the next Advance would
    // write through a dangling pointer.
    tree.Destroy(node);
    EXPECT_EQ(tweens.Running(), 0u);
    tweens.Advance(1);  // nothing left to touch the destroyed node
}

// The front ends draw only after a mark: a write that changes what is drawn must mark, one that
// does not (the same value, a change finer than any window draws) must not.
TEST(Widgets, DrawnChangesMarkAndInvisibleOnesDoNot) {
    WidgetTree tree;
    Widget* bar = tree.Root().AddChild(WidgetKind::Image, "Bar");
    // Runs one write and returns how many marks it added. Each check builds on the state the
    // earlier ones left, so their order matters.
    const auto marks = [](auto write) {
        const uint64_t before = WidgetChanges::Count();
        write();
        return WidgetChanges::Count() - before;
    };
    EXPECT_EQ(marks([&] { bar->text = "12s"; }), 1u);
    EXPECT_EQ(marks([&] { bar->text = "12s"; }), 0u);
    EXPECT_EQ(marks([&] { bar->fillAmount = 0.5f; }), 1u);
    EXPECT_EQ(marks([&] { bar->fillAmount = 0.50001f; }), 0u) << "finer than a pixel";
    // An alpha of 0.999 × 255 is 254.7 and rounds to 255, the byte of full alpha; 0.99 gives
    // 252.45 and a different byte.
    EXPECT_EQ(marks([&] { bar->color = Color{1, 1, 1, 0.999f}; }), 0u) << "the same colour byte";
    EXPECT_EQ(marks([&] { bar->color = Color{1, 1, 1, 0.99f}; }), 1u);
    EXPECT_EQ(marks([&] { bar->position.Edit([](Vec2& v) { v.y = 3; }); }), 1u);
    // Steps must round to the nearest, not toward zero: cutting off the fraction would put -0.04
    // on the same step as zero and lose the next mark.
    EXPECT_EQ(marks([&] { bar->position = Vec2{-0.02f, 3}; }), 0u) << "rounds to the same step";
    EXPECT_EQ(marks([&] { bar->position = Vec2{-0.04f, 3}; }), 1u) << "one step below zero";
    // A float this large fits no integer type, so the comparison must handle it without a plain
    // cast, and must still find it equal to itself the second time.
    EXPECT_EQ(marks([&] { bar->fillAmount = 3e30f; }), 1u) << "past any whole step";
    EXPECT_EQ(marks([&] { bar->fillAmount = 3e30f; }), 0u);
    // A text rewritten in place every frame marks only when it reads differently.
    EXPECT_EQ(marks([&] { bar->text.Edit([](std::string& t) { t = "12s"; }); }), 0u);
    // The edit changes one character in place, so the old text must be compared with the result
    // for the mark to be noticed.
    EXPECT_EQ(marks([&] { bar->text.Edit([](std::string& t) { t.back() = 'm'; }); }), 1u);
    EXPECT_EQ(bar->text, "12m");
    // A text built on the stack is compared there.
    EXPECT_EQ(marks([&] { bar->text = std::string_view("12m"); }), 0u);
    EXPECT_EQ(marks([&] { bar->text = std::string_view("11m"); }), 1u);
    EXPECT_EQ(bar->text, "11m");
    EXPECT_EQ(marks([&] { bar->active = false; }), 1u);
    EXPECT_EQ(marks([&] { bar->AddChild(WidgetKind::Text, "Label"); }), 1u);
    EXPECT_EQ(marks([&] { tree.Destroy(bar); }), 1u);
}

TEST(Tweens, AStepRateShowsTheChangeOnlyAtItsSteps) {
    WidgetTree tree;
    Tweener tweens(&tree);
    Widget* frame = tree.Root().AddChild(WidgetKind::Image, "Frame");
    // The last argument limits the fade to four visible steps a second, while Advance is still
    // called sixty times a second.
    tweens.Recolor(frame, Color::Black(), 1, Ease::Linear, 4);
    int marked = 0;
    for (int i = 0; i < 61; ++i) {  // a second and a frame: the sum of steps may fall short
        const uint64_t before = WidgetChanges::Count();
        tweens.Advance(1.0f / 60);
        marked += WidgetChanges::Count() != before;
    }
    EXPECT_LE(marked, 4) << "four steps a second, not sixty";
    EXPECT_EQ(frame->color, Color::Black()) << "ends at its target";
}

}  // namespace
}  // namespace sawdust

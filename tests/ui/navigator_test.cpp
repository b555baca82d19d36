/*
 * Checks which window the back button closes, which windows cover the workshop, and how a goal row
 * reacts to an incomplete template. Overlays are held open by a flag, while small windows are
 * judged by the widget registered for them, so the tests set up one or the other before pressing
 * back. The row test stands apart and needs no navigator.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/scene_fixture.h"
#include "progression/goals.h"
#include "ui/goal_row.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"

namespace sawdust::testing {
namespace {

struct Windows : ::testing::Test {
    // Without animations a close takes effect within the call, so the checks can follow it
    // directly.
    Windows() { menu.isWindowAnimationsEnabled = false; }
    bool& Open(WindowId id) { return menu.OpenFlag(id); }
    SceneFixture f;
    // Initialised by building the scene, so the fixture has to be declared above it. The
    // constructor body already uses this reference.
    Navigator& menu = f.Build().navigator;
};

TEST_F(Windows, BackClosesTheFirstOpenWindowInItsOrder) {
    // Both are open at once: each press closes one, and Statistics comes before Prestige in the
    // order.
    Open(WindowId::Statistics) = Open(WindowId::Prestige) = true;
    menu.BackButton();
    EXPECT_FALSE(Open(WindowId::Statistics));
    EXPECT_TRUE(Open(WindowId::Prestige));
    menu.BackButton();
    EXPECT_FALSE(Open(WindowId::Prestige));
    EXPECT_FALSE(Open(WindowId::Main));  // an overlay closing opens no exit prompt

    // The talents window closes everything, whatever stands after it.
    Open(WindowId::Talents) = Open(WindowId::RateGame) = Open(WindowId::Help) = true;
    menu.BackButton();
    for (const WindowDesc& desc : kWindowDescs) {
        EXPECT_FALSE(menu.IsWindowOpen(desc.id)) << desc.name;
    }

    Open(WindowId::Help) = true;
    menu.BackButton();
    EXPECT_FALSE(Open(WindowId::Help));
    EXPECT_FALSE(Open(WindowId::Main));
}

TEST_F(Windows, OnlyTheMainPrestigeAndTalentWindowsCoverTheWorkshop) {
    const std::pair<WindowId, bool> cases[] = {
        {WindowId::Main, true},         {WindowId::Prestige, true},    {WindowId::Talents, true},
        {WindowId::TalentReset, true},  {WindowId::Statistics, false}, {WindowId::Help, false},
        {WindowId::Celebration, false}, {WindowId::RateGame, false},
    };
    EXPECT_FALSE(menu.IsWorkshopCovered());
    for (const auto& [id, covers] : cases) {
        Open(id) = true;
        EXPECT_EQ(menu.IsWorkshopCovered(), covers) << Desc(id).name;
        // Closed again so that each case stands alone. A covering window left open would make the
        // later cases that expect false fail.
        Open(id) = false;
    }
}

TEST_F(Windows, ABuiltOverlaySlidesOutAndASmallWindowShrinksOnBack) {
    Widget& credits = *f.platform.widgets.Root().AddChild(WidgetKind::Panel, "Credits");
    menu.windowWidgets[static_cast<size_t>(WindowId::Credits)] = &credits;
    Open(WindowId::Credits) = true;
    menu.BackButton();
    // An overlay is moved out of view and its flag cleared, whereas the small window below is
    // shrunk to scale 0.
    EXPECT_EQ(credits.position->y, Navigator::kHiddenWindowY);
    EXPECT_FALSE(Open(WindowId::Credits));

    Widget& small = *f.platform.widgets.Root().AddChild(WidgetKind::Panel, "Enhancement");
    menu.windowWidgets[static_cast<size_t>(WindowId::Enhancement)] = &small;
    // No flag was set for this window. Its registered widget alone makes it count as open.
    EXPECT_TRUE(menu.IsWindowOpen(WindowId::Enhancement));
    Open(WindowId::Statistics) = true;  // after the small windows in the order
    menu.BackButton();
    EXPECT_EQ(small.scale->x, 0);
    EXPECT_TRUE(Open(WindowId::Statistics));
}

TEST(RowWidgets, BindingARowWithoutTheTemplatesChildrenFailsLoudly) {
    Goals goal;
    const auto row = row_widgets::GoalRowTemplate();
    // The complete template binds without an error, so the failure below comes from the detached
    // child alone.
    EXPECT_NO_THROW(GoalRow shown(goal, *row));
    row->Detach(row->Find("RewardFrame"));
    try {
        GoalRow shown(goal, *row);
        ADD_FAILURE() << "bound a row without its reward frame";
    } catch (const std::logic_error& error) {
        // The error has to name the missing child, with the opening quote before it, so the broken
        // template can be traced from the message.
        EXPECT_NE(std::string(error.what()).find("'RewardFrame"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace sawdust::testing

/*
 * Checks which window MainMenu closes on the back button, which windows cover the workshop, how
 * window widgets are put away, and that GoalRow refuses an incomplete row. Tests open most windows
 * by setting their flags directly, then call BackButton. One press closes the first open window in
 * a fixed order, except that the talents window takes all the others with it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/scene_fixture.h"
#include "progression/goals.h"
#include "ui/goal_row.h"
#include "ui/row_widgets.h"
#include "ui/window_records.h"

namespace sawdust::testing {
namespace {

struct Windows : ::testing::Test {
    // The menu member is initialised before this body runs, so the scene already exists. With
    // animations off, a widget's final position or scale can be read straight after BackButton.
    Windows() { menu.isWindowAnimationsEnabled = false; }
    SceneFixture f;
    // Needs f to be built first, so it must stay declared below it.
    MainMenu& menu = f.Build().mainMenu;
};

TEST_F(Windows, BackClosesTheFirstOpenWindowInItsOrder) {
    menu.isStatisticsOpen = menu.isPrestigeOpen = true;
    menu.BackButton();
    EXPECT_FALSE(menu.isStatisticsOpen);
    EXPECT_TRUE(menu.isPrestigeOpen);
    menu.BackButton();
    EXPECT_FALSE(menu.isPrestigeOpen);
    EXPECT_FALSE(menu.isWindowOpen);  // an overlay closing opens no exit prompt

    // The talents window closes everything, whatever stands after it.
    menu.isTalentsOpen = menu.isRateGameOpen = menu.isHelpOpen = true;
    menu.BackButton();
    // Goes through the whole record table, so a window added there is covered too.
    for (const WindowRecord& record : kWindowRecords) {
        EXPECT_FALSE(menu.IsWindowOpen(record.id)) << record.name;
    }

    menu.isHelpOpen = true;
    menu.BackButton();
    EXPECT_FALSE(menu.isHelpOpen);
    EXPECT_FALSE(menu.isWindowOpen);
}

TEST_F(Windows, OnlyTheMainPrestigeAndTalentWindowsCoverTheWorkshop) {
    const std::pair<bool MainMenu::*, bool> cases[] = {
        {&MainMenu::isWindowOpen, true},       {&MainMenu::isPrestigeOpen, true},
        {&MainMenu::isTalentsOpen, true},      {&MainMenu::isTalentResetOpen, true},
        {&MainMenu::isStatisticsOpen, false},  {&MainMenu::isHelpOpen, false},
        {&MainMenu::isCelebrationOpen, false}, {&MainMenu::isRateGameOpen, false},
    };
    EXPECT_FALSE(menu.IsWorkshopCovered());
    for (const auto& [flag, covers] : cases) {
        // One flag is raised at a time and lowered again, so a window that covers the workshop
        // cannot affect the next case.
        menu.*flag = true;
        EXPECT_EQ(menu.IsWorkshopCovered(), covers);
        menu.*flag = false;
    }
}

TEST_F(Windows, ABuiltOverlaySlidesOutAndASmallWindowShrinksOnBack) {
    Widget& credits = *f.platform.widgets.Root().AddChild(WidgetKind::Panel, "Credits");
    menu.windowWidgets[static_cast<size_t>(WindowId::Credits)] = &credits;
    menu.isCreditsOpen = true;
    menu.BackButton();
    EXPECT_EQ(credits.position->y, MainMenu::kHiddenWindowY);
    EXPECT_FALSE(menu.isCreditsOpen);

    Widget& small = *f.platform.widgets.Root().AddChild(WidgetKind::Panel, "Enhancement");
    menu.windowWidgets[static_cast<size_t>(WindowId::Enhancement)] = &small;
    // No flag is set for this window. Having its widget registered is enough for it to count as
    // open.
    EXPECT_TRUE(menu.IsWindowOpen(WindowId::Enhancement));
    menu.isStatisticsOpen = true;  // after the small windows in the order
    menu.BackButton();
    EXPECT_EQ(small.scale->x, 0);
    EXPECT_TRUE(menu.isStatisticsOpen);
}

TEST(RowWidgets, BindingARowWithoutTheTemplatesChildrenFailsLoudly) {
    Goals goal;
    const auto row = row_widgets::GoalRowTemplate();
    EXPECT_NO_THROW(GoalRow shown(goal, *row));
    row->Detach(row->Find("RewardFrame"));
    // Caught by hand because the message is checked too. The opening quote in the searched text
    // ties the match to the start of the quoted name and leaves its ending free.
    try {
        GoalRow shown(goal, *row);
        ADD_FAILURE() << "bound a row without its reward frame";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'RewardFrame"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace sawdust::testing

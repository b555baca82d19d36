// What a new player's first taps show: the first step, the answers to taps, closing windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/layout.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"
#include "workshop_fixture.h"

namespace sawdust {
namespace {

using FirstMinutes = testing::WorkshopFixture;
using testing::Played;

TEST_F(FirstMinutes, TheFirstCraftableObjectIsTopLeftAndSaysToTapIt) {
    const Widget& page = Node("Workshop/Page1");
    const Widget* topLeft = nullptr;
    for (const auto& child : page.Children()) {
        // The tile is found by where it is drawn and not by its index, because the registry still
        // lists the Oak Log third on the page while its tile takes the first cell.
        if (child->Kind() == WidgetKind::Button && child->position == Vec2{10, 166}) {
            topLeft = child.get();
        }
    }
    ASSERT_TRUE(topLeft);
    EXPECT_EQ(topLeft->Name(), "OakLog");
    EXPECT_EQ(Node("Workshop/Page1/OakLog/Hint").text, "Tap to start");
    // The page lists keep their order: only the drawing moved.
    EXPECT_EQ(scene->registry.page1[2]->node, "OakLog");
    EXPECT_EQ(Node("Workshop/Page1/Title").text, "Page 1 / 2");
}

TEST_F(FirstMinutes, ALockedTilesSlotsAreItsUnlockCostUntilItUnlocks) {
    CraftedObject& oak = *scene->FindObject("OakLog");
    CraftedObject& pine = *scene->FindObject("PineLog");
    Widget& hint = Node("Workshop/Page1/PineLog/Hint");
    Widget& slot = Node("Workshop/Page1/PineLog/Slot1/Text");
    EXPECT_EQ(hint.text, "To unlock:");
    // A copy of the colour, taken while the slot still shows the unlock cost. The last check
    // compares the same slot against it after the unlock.
    const Color cost = slot.color;
    const Widget& input = Node("Workshop/Page1/PineLog/Slot1/Icon");
    EXPECT_NE(input.color, Color::Black()) << "an input not unlocked yet keeps its icon, dimmed";
    EXPECT_LT(input.color->r, 1.0f);

    // The Oak Log must be unlocked first: it is the pine's input, and its icon stays dimmed in the
    // pine's slot until then.
    Click("Workshop/Page1/OakLog");
    // The stock is set directly, past the crafting code, so the quantity text and the activation
    // check are run by hand. Without them the pine tile would not learn that it can be unlocked.
    oak.createdObject = 20;
    oak.UpdateQuantityText();
    scene->objectManager.CheckObjectActivationStatus();
    Frame(0.05f);
    EXPECT_EQ(hint.text, "Tap to unlock");
    EXPECT_EQ(input.color, Color::White()) << "an unlocked input shows in full";
    Widget& frame = Node("Workshop/Page1/PineLog/Frame");
    // Half a second takes the pulse away from white, where the frame would look the same as one
    // that does not pulse. After the unlock it must be white again.
    Frame(0.5f);
    EXPECT_NE(frame.color, Color::White()) << "the unlockable frame pulses";

    Click("Workshop/Page1/PineLog");
    Frame(0.05f);
    ASSERT_TRUE(pine.isActive);
    EXPECT_FALSE(hint.active);
    EXPECT_EQ(frame.color, Color::White());
    EXPECT_NE(slot.color, cost) << "after unlocking the slot shows what a craft uses";
}

// Hover and press-and-hold both come here; the recipe must be readable before its inputs are.
TEST_F(FirstMinutes, ARecipeSlotNamesItsInputButNotUnderAWindow) {
    const Widget& slot = Node("Workshop/Page1/PineLog/Slot1");
    // Positions are relative to the parent, so the centre of the slot is carried up to the root by
    // adding the position of each ancestor. Sizes count only at the start, for the half width and
    // half height.
    Vec2 at{slot.size->x / 2, slot.size->y / 2};
    for (const Widget* node = &slot; node; node = node->Parent()) {
        at = {at.x + node->position->x, at.y + node->position->y};
    }
    // Finding the source and showing the tip are separate steps: TooltipAt only answers which
    // widget lies at the point, and the tip stays hidden until ShowTooltip is called.
    const Widget* source = desktop::TooltipAt(platform.widgets.Root(), at);
    ASSERT_EQ(source, &slot);
    const Widget& tip = Node("Tooltip");
    EXPECT_FALSE(tip.active);
    screen->ShowTooltip(source, at);
    EXPECT_TRUE(tip.active);
    EXPECT_EQ(tip.Find("Text")->text, "Oak Log");
    EXPECT_LT(tip.position->y + tip.size->y, at.y) << "above the finger";
    screen->ShowTooltip(nullptr, at);
    EXPECT_FALSE(tip.active);

    // Without animations the window is open as soon as the click returns. The same source and
    // point are then passed again, so it is ShowTooltip itself that must refuse while a window is
    // open.
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("SideMenu/Workers");
    screen->ShowTooltip(source, at);
    EXPECT_FALSE(tip.active) << "a window covers the workshop";
}

TEST_F(FirstMinutes, ARefusedTapShakesTheTileFlashesWhatIsMissingAndSaysNo) {
    Widget& tile = Node("Workshop/Page1/PineLog");
    // The resting place is copied before the tap, as tile refers to the live widget that the shake
    // moves. The later comparison is exact, so a shake that left even a small offset behind would
    // fail.
    const Vec2 home = tile.position;
    Click("Workshop/Page1/PineLog");  // no oak in stock
    EXPECT_TRUE(Played(platform.audio, "Refuse"));
    Frame(0.05f);
    EXPECT_NE(tile.position, home);
    EXPECT_GT(Node("Workshop/Page1/PineLog/Slot1/Flash").color->a, 0.3f);
    Frame(1);
    EXPECT_EQ(tile.position, home) << "the shake settles where it started";
    EXPECT_EQ(Node("Workshop/Page1/PineLog/Slot1/Flash").color->a, 0);

    // The refusal above is still in the list of played sounds and would be taken for one from the
    // next click.
    platform.audio.played.clear();
    Click("Workshop/Page1/OakLog");  // unlocks and starts a cycle: not a refusal
    EXPECT_FALSE(Played(platform.audio, "Refuse"));
}

TEST_F(FirstMinutes, EveryWindowsCloseButtonDoesWhatTheBackKeyDoes) {
    Navigator& menu = scene->navigator;
    // With animations off, opening and closing take effect at once, so the flag can be read
    // straight after each call without running frames.
    menu.isWindowAnimationsEnabled = false;
    scene->exp.maxLevelAchieved = 30;  // the storehouse and research open from their levels
    Widget& windows = Node("Windows");
    for (const char* window :
         {"GoalsWindow", "WorkersWindow", "TrainingWindow", "ToolsWindow", "StorehouseWindow",
          "ResearchWindow", "ShopWindow", "QuestsWindow"}) {
        Widget* root = windows.Find(window);
        ASSERT_TRUE(root) << window;
        // The storehouse has an opening call of its own; the other windows share
        // OpenUpgradeWindow.
        if (root == menu.storehouseWindow) {
            menu.OpenStorehouseWindow();
        } else {
            menu.OpenUpgradeWindow(root);
        }
        // One flag, Main, serves all eight windows and the leave prompt. A window left open would
        // make the check of the next one meaningless, so each is closed before the loop goes on.
        ASSERT_TRUE(menu.OpenFlag(WindowId::Main)) << window;
        Widget& close = Node(std::string("Windows/") + window + "/Content/Close");
        EXPECT_TRUE(close.ActiveInHierarchy()) << window;
        close.onClick();
        EXPECT_FALSE(menu.OpenFlag(WindowId::Main)) << window;
        EXPECT_TRUE(Played(platform.audio, "Click"));
    }
    // With no window open, the back key opens the leave prompt instead of closing something. Its
    // close button must only dismiss the prompt, so exitRequested has to stay false.
    menu.BackButton();  // the leave prompt
    ASSERT_TRUE(menu.OpenFlag(WindowId::Main));
    Click("Windows/ExitWindow/Content/Close");
    EXPECT_FALSE(menu.OpenFlag(WindowId::Main));
    EXPECT_FALSE(scene->mainMenu.exitRequested);
}

TEST_F(FirstMinutes, PurchasesAndPageTurnsHaveTheirOwnSounds) {
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("Workshop/NextPage");
    EXPECT_TRUE(Played(platform.audio, "Page"));
    Click("Workshop/PreviousPage");
    Click("Workshop/Page1/OakLog");
    CraftedObject& oak = *scene->FindObject("OakLog");
    Click("SideMenu/Workers");
    Widget& hire = *ListRow("WorkersWindow", 0).Find("Open/Buy");
    // Hiring is paid in the object's own units, so the stock must cover the price before the
    // button is pressed. The sounds are cleared as well, leaving only what the purchase plays.
    oak.createdObject = 1000;
    platform.audio.played.clear();
    hire.onClick();
    ASSERT_EQ(oak.workersHired, 1);
    EXPECT_TRUE(Played(platform.audio, "Purchase"));
}

// A rank meter counts ranks out of the maximum, so it must not read as progress to the price.
TEST_F(FirstMinutes, RankMetersArePipsOfTheMaximumRank) {
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("Workshop/Page1/OakLog");
    CraftedObject& oak = *scene->FindObject("OakLog");
    Click("SideMenu/Workers");
    // The first worker row of the registry and the first row of the window's list must be the same
    // one, the Oak Log's, since its rank is compared with the other's meter.
    UpgradeRow& row = *scene->registry.workerUpgrades[0];
    const Widget& meter = *ListRow("WorkersWindow", 0).Find("Open/Rank");
    // The number of pips is limited by kMostPips, but the fill below is still measured against the
    // true maximum: one worker out of 20 fills 0.05 of the meter however many pips are drawn.
    EXPECT_EQ(meter.segments, std::min(row.maxUpgrade, row_widgets::kMostPips));
    EXPECT_EQ(meter.fillAmount, 0);
    oak.createdObject = 1000;
    ListRow("WorkersWindow", 0).Find("Open/Buy")->onClick();
    ASSERT_EQ(row.GetRank(), 1);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(meter.fillAmount, 1.0f / static_cast<float>(row.maxUpgrade));
    const Widget& stars =
        *Node("Windows/GoalsWindow/Content/List").Children().front()->Find("Stars");
    EXPECT_GT(stars.segments, 1) << "goal rows count their ranks too";
    const Talents& talent = *scene->talentManager.talents[0];
    const Widget& talentRow = *Node("Overlays/TalentsWindow/Content/List").Children()[0];
    EXPECT_EQ(talentRow.Find("Open/Rank")->segments, row_widgets::Pips(talent.maxRank))
        << "and talent rows";
}

TEST_F(FirstMinutes, LockedBulkButtonsShowTheirNameAndTheLevelThatOpensThem) {
    Widget& lock = Node("Windows/WorkersWindow/Content/Hire All Locked");
    EXPECT_EQ(lock.Find("Name")->text, "Hire All");
    // The expected level comes from the constant in UpgradeManager, so the test follows when the
    // constant moves and fails if the label goes its own way.
    EXPECT_EQ(lock.Find("Label")->text,
              "Opens at level " + std::to_string(UpgradeManager::kUpgradeAllWorkersLevel));
}

TEST_F(FirstMinutes, SeveralLevelsInOneFrameCelebrateOnceWithTheirTotal) {
    Exp& exp = scene->exp;
    const Widget& header = Node("Header");
    EXPECT_FALSE(header.Find("LevelReward"));
    exp.playerLevel = 8;
    Frame(0.01f);  // the header follows without a celebration of its own making
    platform.audio.played.clear();
    exp.playerLevel = 11;  // 9, 10 and 11: 1 + 1 + 2 points, a diamond at 10
    Frame(0.01f);
    EXPECT_EQ(std::count(platform.audio.played.begin(), platform.audio.played.end(), "LevelUp"), 1);
    // The reward is a node made for the celebration, absent before and after it, so it is looked
    // up only now. The pointer must not be used once the long frame below has run.
    const Widget* reward = header.Find("LevelReward");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->text, "+4 <sprite=0>  +1 <sprite=4>");
    EXPECT_GT(Node("Header/LevelBurst").color->a, 0.2f);
    Frame(2.5f);
    EXPECT_FALSE(header.Find("LevelReward")) << "the reward floats away";
    EXPECT_LT(Node("Header/LevelBurst").color->a, 0.01f);
}

}  // namespace
}  // namespace sawdust

namespace sawdust {
namespace {

// Position of a direct child of the root, used to compare layers: a later child lies over an
// earlier one. For an unknown name the result is the number of children, which could satisfy a
// less-than check, so the failure is recorded here as well.
size_t RootIndex(const Widget& root, const std::string& name) {
    const auto& children = root.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->Name() == name) return i;
    }
    ADD_FAILURE() << "no " << name << " at the root";
    return children.size();
}

TEST_F(FirstMinutes, FloatingTextsRiseInALayerOverTheTilesUnderTheHeaderAndWindows) {
    const Widget& root = platform.widgets.Root();
    EXPECT_LT(RootIndex(root, "Workshop"), RootIndex(root, "FloatingTexts"));
    EXPECT_LT(RootIndex(root, "FloatingTexts"), RootIndex(root, "Header"));
    EXPECT_LT(RootIndex(root, "Header"), RootIndex(root, "Windows"));

    CraftedObject& oak = *scene->FindObject("OakLog");
    Click("Workshop/Page1/OakLog");
    // A step as long as the whole cycle finishes the first craft at once, without running frames,
    // so the text has not yet begun to rise when its place is measured.
    oak.UpdateObjectTimer(oak.craftTimer);
    Widget& layer = Node("FloatingTexts/OakLog");
    ASSERT_FALSE(layer.Children().empty()) << "the first craft's text";
    const Widget& text = *layer.Children().back();
    EXPECT_EQ(text.trigger, "Craft");
    // It shows beside the count, and in the top row its short rise (8 units) stays clear of
    // the header.
    const Widget& count = Node("Workshop/Page1/OakLog/Quantity");
    const Widget& tile = *count.Parent();
    // The two widgets hang under different parents, so both sides are summed up to a common origin
    // before they are compared: layer and text on one side, tile and count on the other. The text
    // starts at the right edge of the count.
    EXPECT_FLOAT_EQ(layer.position->x + text.position->x,
                    tile.position->x + count.position->x + count.size->x);
    const float start = layer.position->y + text.position->y;
    EXPECT_FLOAT_EQ(start, tile.position->y + count.position->y);
    EXPECT_GE(start - 8, Node("Header").size->y);

    // A page turn takes the page's texts with it.
    scene->navigator.NextPage();
    Frame(0.1f);
    EXPECT_FALSE(layer.ActiveInHierarchy());
}

}  // namespace
}  // namespace sawdust

// A press that cannot do anything answers the same way in every window: a shake, the refusal
// sound and, for a gate, the line that says what opens it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/desktop/layout.h"
#include "talents/talent_manager.h"
#include "ui/refusals.h"
#include "upgrades/coin_purchases.h"
#include "upgrades/worker_upgrades.h"
#include "workshop_fixture.h"

namespace sawdust {
namespace {

using testing::Played;

class Refusals : public testing::WorkshopFixture {
  protected:
    // Presses `control` on a new game and says what the screen answered.
    struct Answer {
        bool refused;
        bool shaking;
        std::optional<std::string> note;
    };
    // Calls the handler directly, so it skips hit testing and also works on controls in closed
    // windows. No frame runs before the answer is read: the sound, the shake and the line must all
    // come from the press itself.
    Answer Press(Widget& control) {
        // Drops the sounds of earlier presses, which would otherwise count as this one's.
        platform.audio.played.clear();
        control.onClick();
        const Widget& note = Node("RefusalNote");
        return {Played(platform.audio, "Refuse"), platform.tweens.IsTweening(&control),
                note.active ? std::optional(note.Find("Text")->text) : std::nullopt};
    }
};

TEST_F(Refusals, EveryKindOfRefusedPressShakesSoundsAndSaysWhatOpensAGate) {
    scene->navigator.isWindowAnimationsEnabled = false;
    // The number that the last case expects in its line.
    scene->talentManager.conversionCost = 3;
    Widget& hire = *ListRow("WorkersWindow", 0).Find("Open/BuyDisabled");
    Widget& shopBuy = Node("Windows/ShopWindow/Content/List/Stash/Buy");
    const struct {
        const char* what;
        Widget* control;
        std::optional<std::string> note;
    } cases[] = {
        {"storehouse tab below level 5", &Node("SideMenu/Storehouse"), "Opens at level 5"},
        {"talents badge below level 5", &Node("Header/TalentsButton"), "Opens at level 5"},
        {"bulk hire below level 10", &Node("Windows/WorkersWindow/Content/Hire All Locked"),
         "Opens at level 10"},
        {"grey hire", &hire, std::nullopt},
        {"coin shop item the coins do not pay", &shopBuy, std::nullopt},
        {"conversion without the points", &Node("Overlays/ConversionWindow/Content/Yes"),
         "Needs 3 spare talent points"},
    };
    for (const auto& c : cases) {
        const Answer answer = Press(*c.control);
        EXPECT_TRUE(answer.refused) << c.what;
        EXPECT_TRUE(answer.shaking) << c.what;
        EXPECT_EQ(answer.note, c.note) << c.what;
        // Outlasts the line before the next case; otherwise the grey hire, which expects none,
        // would still see "Opens at level 10" from the case before it. The qualified name is
        // needed because the fixture hides the other Refusals.
        Frame(static_cast<float>(sawdust::Refusals::kNoteSeconds) + 0.1f);
        EXPECT_FALSE(Node("RefusalNote").active) << c.what << ": the line goes after a moment";
    }
    EXPECT_FALSE(scene->navigator.CheckIfActive(scene->navigator.storehouseWindow));
    EXPECT_FALSE(scene->navigator.OpenFlag(WindowId::Talents));
    EXPECT_EQ(scene->talentManager.conversionCost, 3);
}

TEST_F(Refusals, APressThatGoesAheadClicksAndAShakeEndsWhereItStarted) {
    const Answer open = Press(Node("SideMenu/Workers"));
    EXPECT_FALSE(open.refused);
    EXPECT_TRUE(Played(platform.audio, "Click"));
    Widget& tab = Node("SideMenu/Storehouse");
    // A copy, as the shake moves the live position.
    const Vec2 home = tab.position;
    Press(tab);
    Frame(0.1f);
    // A second shake that took the displaced position as its start would settle there. The ten
    // frames below give it a full second to end.
    Press(tab);  // again mid-shake
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(tab.position, home);
}

TEST_F(Refusals, GreyedControlsTakeTapsSoThatTheyCanRefuse) {
    scene->navigator.isWindowAnimationsEnabled = false;
    Click("Rewards/Shop");
    Frame(0.1f);
    Widget& buy = Node("Windows/ShopWindow/Content/List/Stash/Buy");
    ASSERT_FALSE(buy.interactable) << "a new game has no coins";
    Vec2 at{buy.size->x / 2, buy.size->y / 2};
    // Sums the offsets up to the root to get the button's centre on the screen. With a button 40
    // high at y 10, in a row at y 300, in a clipping list at y 100 scrolled by 50, y is 20 + 10 +
    // 300 - 50 + 100 = 380.
    for (const Widget* node = &buy; node; node = node->Parent()) {
        at.x += node->position->x;
        at.y += node->position->y -
                (node->Parent() && node->Parent()->clipChildren ? node->Parent()->scrollOffset : 0);
    }
    EXPECT_EQ(desktop::ButtonAt(platform.widgets.Root(), at), &buy);
}

}  // namespace
}  // namespace sawdust

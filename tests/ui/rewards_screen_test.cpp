/*
 * Drives WorkshopScreen through its widget tree: tests press a button by calling its onClick, then
 * read widget text and active flags or the scene behind them. Frame moves the scene's time on, and
 * Refresh must follow before timers and visibility are read. The fixture fills the shop
 * configuration, builds the scene from it and then builds the screen on that scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_fixture.h"
#include "ui/workshop_screen.h"

namespace sawdust {
namespace {

using testing::SceneFixture;

struct RewardsFixture : SceneFixture {
    RewardsFixture() {
        // Six items are bought once through unlockCost. Boost and Overtime have no unlock price
        // and use cost and power instead.
        auto item = [](const char* type, const char* section, int unlockCost, int cost = 0,
                       int power = 0) {
            CoinPurchaseConfig c;
            c.upgradeType = type;
            c.section = section;
            c.unlockCost = unlockCost;
            c.cost = cost;
            c.upgradePower = power;
            return c;
        };
        data.shop = {
            item("Stash", "stashes", 20),         item("Trinket", "trinkets", 30),
            item("Charm", "charms", 40),          item("Equipment", "equipment", 100),
            item("Quest", "equipment", 150),      item("Mine", "equipment", 200),
            item("Boost", "equipment", 0, 10, 2), item("Overtime", "equipment", 0, 15, 30)};
        // The scene is built from data, so the shop list has to be filled before this, and the
        // screen needs the finished scene.
        Build();
        screen = std::make_unique<WorkshopScreen>(*scene, platform.widgets);
    }
    // The screen was built on the scene and the widgets of the base fixture, so it is dropped
    // before them.
    ~RewardsFixture() { screen.reset(); }
    // Throws with the path in its message, so a missing widget fails the test by name instead of
    // through a null pointer.
    Widget& Node(const char* path) {
        Widget* node = platform.widgets.Root().Find(path);
        if (!node) throw std::runtime_error(std::string("no node ") + path);
        return *node;
    }
    std::unique_ptr<WorkshopScreen> screen;
};

TEST(RewardsScreen, EveryShopItemIsBoughtFromItsRowAndTheFeaturesAppear) {
    RewardsFixture f;
    // The whole list costs 565: 540 for the six unlocks, then 10 and 15.
    f.scene->currencies.coins = 1000;
    f.scene->exp.playerLevel = 10;
    const char* items[] = {"Stash", "Trinket", "Charm", "Equipment",
                           "Quest", "Mine",    "Boost", "Overtime"};
    EXPECT_FALSE(f.Node("Rewards/QuestCompleter").active) << "hidden until bought";
    for (const char* type : items) {
        Widget& buy = *f.Node("Windows/ShopWindow/Content/List").Find(std::string(type) + "/Buy");
        buy.onClick();
        // Boost and Overtime are excused from the unlocked flag. The boost's effect is checked
        // after the loop.
        EXPECT_EQ(f.scene->FindShopItem(type)->isUnlocked || std::string(type) == "Boost" ||
                      std::string(type) == "Overtime",
                  true)
            << type;
    }
    EXPECT_TRUE(f.scene->boosts.isActive);
    f.screen->Refresh();
    EXPECT_TRUE(f.Node("Rewards/BoostTimer").active);
    f.scene->Frame(1);
    f.screen->Refresh();
    // A boost lasts 300 seconds, and one has passed: 299 s is 4m 59s.
    EXPECT_EQ(f.Node("Rewards/BoostTimer/Timer").text, "4m 59s");
    EXPECT_TRUE(f.Node("Rewards/QuestCompleter").active);
    EXPECT_TRUE(f.Node("Rewards/DiamondMine").active);
    f.Node("Rewards/DiamondMine").onClick();
    EXPECT_EQ(f.scene->currencies.diamonds, 5);
    const Widget& rising = f.Node("Rewards/DiamondMine/FloatingTexts/FloatingDiamonds");
    EXPECT_EQ(rising.text, "<sprite=4>+5");
    EXPECT_EQ(rising.trigger, "Lucky");
    f.scene->Frame(1);
    f.screen->Refresh();
    EXPECT_TRUE(f.Node("Rewards/DiamondMine/TimerFrame").active);
    // The mine waits 20 hours. After one second 19:59:59 is left, and the seconds are not shown.
    EXPECT_EQ(f.Node("Rewards/DiamondMine/TimerFrame/Timer").text, "19h 59m");
    EXPECT_EQ(f.Node("Windows/ShopWindow/Content/List/Mine/Buy/Cost").text, "Owned")
        << "done: no price";
}

TEST(RewardsScreen, TheVideoButtonShowsOnlyWhileAVideoIsReady) {
    RewardsFixture f;
    // This reference is kept across refreshes, so Refresh has to update the widget in place and
    // not rebuild it.
    Widget& video = f.Node("Rewards/BonusVideo");
    f.platform.rewardedAds.ready = false;
    f.scene->Frame(0.6f);
    f.screen->Refresh();
    EXPECT_FALSE(video.active);
    f.platform.rewardedAds.ready = true;
    f.scene->Frame(0.6f);
    f.screen->Refresh();
    EXPECT_TRUE(video.active);
    video.onClick();
    EXPECT_TRUE(f.scene->ads.isActive);
    f.scene->Frame(1);
    f.screen->Refresh();
    EXPECT_EQ(f.Node("Rewards/BonusVideo/InProgress/Timer").text, "29m 59s");
}

TEST(RewardsScreen, TheVideoButtonNamesItsRewardAndTheTimeItAdds) {
    RewardsFixture f;
    f.scene->Frame(0.6f);
    f.screen->Refresh();
    EXPECT_EQ(f.Node("Rewards/BonusVideo/Label").text, "2× Exp video");
    EXPECT_EQ(f.Node("Rewards/BonusVideo/Span").text, "for 30 min");
    EXPECT_TRUE(f.Node("Rewards/BonusVideo/Span").active);
    f.Node("Rewards/BonusVideo").onClick();
    f.scene->Frame(1);
    f.screen->Refresh();
    EXPECT_FALSE(f.Node("Rewards/BonusVideo/Span").active) << "the running bonus's timer shows";
    // The first press started 30 minutes and these two are also made while it runs. The next press
    // is the one refused.
    for (int i = 0; i < 2; ++i) f.Node("Rewards/BonusVideo").onClick();
    // Sounds of the earlier presses are cleared because the list is compared as a whole.
    f.platform.audio.played.clear();
    f.Node("Rewards/BonusVideo").onClick();
    EXPECT_EQ(f.platform.audio.played, std::vector<std::string>{"Refuse"}) << "near the cap";
}

}  // namespace
}  // namespace sawdust

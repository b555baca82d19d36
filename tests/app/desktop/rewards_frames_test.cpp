// Real frames of the rewards: the reward-break card, the coin shop, the boost and the two
// cooldown features, tapped where the tree puts their buttons, as a player would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/desktop/layout.h"
#include "app/desktop/script_frames.h"

namespace sawdust::desktop {
namespace {

// Compares red, green and blue only. The wanted channel, 0 to 1, is scaled and rounded to a byte,
// and a difference of up to 9 passes: for a wanted 74, a pixel of 83 matches and 84 does not.
bool Near(Rgb c, Color want) {
    const auto close = [](int got, float channel) {
        return std::abs(got - static_cast<int>(channel * 255 + 0.5f)) < 10;
    };
    return close(c.r, want.r) && close(c.g, want.g) && close(c.b, want.b);
}

class RewardsFrames : public ScriptFrames {
  protected:
    // Throws on an unknown path, so a renamed widget fails the test with its name instead of a
    // null dereference.
    Widget& Node(const std::string& path) {
        Widget* node = platform.widgets.Root().Find(path);
        if (!node) throw std::runtime_error("no widget " + path);
        return *node;
    }
    // The scale applies to the size but not to the origin, which is already a screen position: an
    // origin of 100 with a width of 200 at scale 0.5 gives 100 + 200 * 0.5 / 2 = 150.
    Vec2 Centre(const std::string& path) {
        const Widget& node = Node(path);
        const Placement place = PlacementOf(node);
        return {place.origin.x + node.size->x * place.scale.x / 2,
                place.origin.y + node.size->y * place.scale.y / 2};
    }
    // A tap on the button by its name, refused unless a finger could reach it there.
    void Tap(const std::string& path) { Run("click " + path + "\nadvance 0.1\n"); }
    Rgb PixelAt(Vec2 at) { return Pixel(static_cast<int>(at.x), static_cast<int>(at.y)); }
    // Inside a node's picture, clear of its rounded corner and its text.
    Rgb PixelInside(const std::string& path) {
        const Vec2 at = PlacementOf(Node(path)).origin;
        return PixelAt({at.x + 20, at.y + 60});
    }
    // Runs the state command and reads its reply at once, so each call is a new snapshot. An
    // unknown name gives a null value, not an error.
    nlohmann::json State(const std::string& name) {
        Run("state\n");
        return nlohmann::json::parse(LastReply())["state"][name];
    }
    nlohmann::json ObjectState(const std::string& node) {
        for (const nlohmann::json& object : State("objects")) {
            if (object["node"] == node) return object;
        }
        // Null when no object has that node name; reading a number from it then throws and fails
        // the test.
        return {};
    }
    std::string Text(const std::string& path) { return Node(path).text; }
};

constexpr const char* kShop = "Windows/ShopWindow/Content/List/";

// The whole path of a player: a reward break watched to its end, every kind of shop item bought,
// a boost that shortens the cycles, the completer and the mine used, their cooldowns across a
// restart.
TEST_F(RewardsFrames, APlayerWatchesABreakBuysEveryItemAndKeepsTheCooldownsOverARestart) {
    // The coins must pay for all eight items bought below.
    Run("videos break\nset Exp playerLevel 10\nset Exp maxLevelAchieved 10\n"
        "set Currencies coins 5000\ntap OakLog\nadvance 1\n");
    ASSERT_TRUE(Node("Rewards/BonusVideo").active) << "a break is always ready";

    Tap("Rewards/BonusVideo");
    ASSERT_NE(platform.widgets.Root().Find("RewardBreak"), nullptr);
    EXPECT_EQ(Text("RewardBreak/Card/Countdown"), "Your reward in 15s");
    EXPECT_TRUE(Near(PixelAt({100, 600}), Color::FromBytes(74, 52, 36))) << "the card is drawn";
    Run("advance 5\n");
    EXPECT_EQ(Text("RewardBreak/Card/Countdown"), "Your reward in 10s");
    EXPECT_FALSE(State("Ads")["isActive"]) << "no bonus before the break ends";
    // The tap advanced 0.1 and the step above 5, so this brings the break to 15.6 seconds, past
    // its 15. The countdown rounds up: 9.9 left reads 10s.
    Run("advance 10.5\n");
    EXPECT_EQ(platform.widgets.Root().Find("RewardBreak"), nullptr);
    const nlohmann::json ads = State("Ads");
    EXPECT_TRUE(ads["isActive"]);
    EXPECT_GT(ads["updateTimer"].get<double>(), 0);
    EXPECT_EQ(ads["adExpMultiplierCounter"], 1);
    EXPECT_TRUE(Node("Rewards/BonusVideo/InProgress").active);

    Tap("Rewards/Shop");
    Run("advance 0.5\n");  // the window slides in
    EXPECT_FALSE(Node("Rewards").active) << "the strip keeps off the window";
    for (const char* title : {"StashesTitle", "TrinketsTitle", "CharmsTitle", "EquipmentTitle"}) {
        EXPECT_TRUE(Node(std::string(kShop) + title).active) << title;
    }
    EXPECT_TRUE(Near(PixelAt({15, 700}), Color::FromBytes(74, 52, 36))) << "the shop's frame";
    // Read before the boost is bought, to compare with half of it after. It is the length of a
    // cycle and not a running clock, so the time spent shopping leaves it alone.
    const double before = ObjectState("OakLog")["craftTimer"].get<double>();
    for (const char* item :
         {"Stash", "Trinket", "Charm", "Equipment", "Quest", "Mine", "Boost", "Overtime"}) {
        const std::string buy = std::string(kShop) + item + "/Buy";
        // A button too far down could not be tapped, so the list is scrolled by 300 first. Its
        // place is worked out anew for each item, as earlier scrolling moved the rows.
        if (PlacementOf(Node(buy)).origin.y > 1100) {
            const Vec2 list = Centre("Windows/ShopWindow/Content/List");
            Run("scroll " + std::to_string(list.x) + " " + std::to_string(list.y) + " 300\n");
        }
        const int coins = State("Currencies")["coins"];
        Tap(buy);
        EXPECT_LT(State("Currencies")["coins"].get<int>(), coins) << item << " was bought";
    }
    EXPECT_EQ(Text(std::string(kShop) + "Quest/Buy/Cost"), "Owned") << "an unlock is done";
    EXPECT_TRUE(Near(PixelInside(std::string(kShop) + "Quest/Buy"), Color::FromBytes(92, 84, 76)))
        << "and its button plain";
    EXPECT_FLOAT_EQ(ObjectState("OakLog")["craftTimer"].get<float>(),
                    static_cast<float>(before / 2))
        << "the boost halves the cycle";
    Run("key back\nadvance 0.6\n");

    Run("advance 1\n");
    EXPECT_TRUE(Node("Rewards/BoostTimer").active);
    // Since the boost was bought 0.1 + 0.1 + 0.6 + 1 = 1.8 seconds have passed; 298.2 of 300
    // remain, cut down to 4m 58s.
    EXPECT_EQ(Text("Rewards/BoostTimer/Timer"), "4m 58s");
    EXPECT_TRUE(Near(PixelAt(Centre("Rewards/BoostTimer")), Color::FromBytes(200, 170, 40)));

    Tap("Rewards/QuestCompleter");
    Tap("Rewards/DiamondMine");
    EXPECT_EQ(State("Currencies")["diamonds"], 5);
    EXPECT_TRUE(Node("Rewards/QuestCompleter/TimerFrame").active);
    EXPECT_EQ(Text("Rewards/QuestCompleter/TimerFrame/Timer"), "3h 59m");
    EXPECT_EQ(Text("Rewards/DiamondMine/TimerFrame/Timer"), "19h 59m");
    EXPECT_TRUE(
        Near(PixelAt(Centre("Rewards/DiamondMine/TimerFrame")), Color::FromBytes(30, 22, 16)));

    // The hour spent closed counts: 3h 59m becomes 2h 59m and 19h 59m becomes 18h 59m.
    Run("restart 3600\nadvance 0.5\n");
    EXPECT_EQ(Text("Rewards/QuestCompleter/TimerFrame/Timer"), "2h 59m");
    EXPECT_EQ(Text("Rewards/DiamondMine/TimerFrame/Timer"), "18h 59m");
    EXPECT_TRUE(Node("Rewards/DiamondMine/TimerFrame").active);
    EXPECT_FALSE(Node("Rewards/BoostTimer").active) << "five minutes are long gone";
    const int diamonds = State("Currencies")["diamonds"];
    // The cooling mine still takes the tap but pays nothing.
    Tap("Rewards/DiamondMine");
    EXPECT_EQ(State("Currencies")["diamonds"], diamonds) << "still cooling down";
}

// A player who closes the break early gets nothing, and can watch another at once.
TEST_F(RewardsFrames, ClosingTheBreakEarlyIsASkip) {
    Run("videos break\nadvance 1\n");
    Tap("Rewards/BonusVideo");
    Run("advance 3\n");
    // Only 3.1 of the 15 seconds have been watched.
    Tap("RewardBreak/Card/Close");
    Run("advance 0.5\n");
    EXPECT_EQ(platform.widgets.Root().Find("RewardBreak"), nullptr);
    EXPECT_FALSE(State("Ads")["isActive"]);
    EXPECT_EQ(State("Ads")["adExpMultiplierCounter"], 0);
    Run("advance 1\n");
    EXPECT_TRUE(Node("Rewards/BonusVideo").active);
}

}  // namespace
}  // namespace sawdust::desktop

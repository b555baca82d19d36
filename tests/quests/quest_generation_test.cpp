#include <gtest/gtest.h>

#include "quests/quest_scene.h"

namespace sawdust::testing {
namespace {

// One draw into a slot outside the board, so no other slot's kind interferes.
struct Draw {
    int level, best, unlocked, talent;
    std::initializer_list<int> draws;  // kind draw, then the rarity draw
    const char* kind;                  // nullptr: the draw is rerolled
    const char* rarity;
    double objective;
};

TEST(QuestDraw, KindRarityAndObjectiveFollowTheTables) {
    const Draw cases[] = {
        {10, 10, 4, 0, {250, 1}, "Speed", "Common", 72},     // f = 20: 3 x 4 + 2 x (20 + 10)
        {10, 10, 4, 2, {250, 1}, "Speed", "Common", 65},     // 72 - round(7.2)
        {0, 10, 2, 2, {200, 1}, "Luck", "Common", 4},        // 5 - round(0.5 by the float 0.05)
        {5, 130, 4, 0, {300, 600}, "Level", "Uncommon", 8},  // round(6.5) is 6, + E = 2
        {10, 10, 4, 0, {120, 1}, "EarnExp", "Common", 49410},
        {10, 10, 4, 0, {350, 1}, "Exp", "Common", 82500},
        {30, 30, 4, 0, {700, 1}, "Consume", "Common", 280},
        {10, 10, 4, 0, {600, 1}, "UpTools", "Common", 2},  // tool taps open at level 25
        {10, 10, 4, 0, {50, 1}, "Storehouse", "Common", 5},
        {10, 30, 4, 2, {860, 1}, "Purchase", "Common", 3},
        {80, 80, 4, 0, {880, 980}, "Quest", "Golden", 2},
        {100, 100, 4, 0, {880, 995}, "Quest", "Diamond", 2},
        // Fixed rarities.
        {10, 10, 4, 0, {1000, 1}, "Ads", "Legendary", 1},
        {0, 10, 4, 0, {450, 1}, "Talents", "Common", 10},
        {50, 50, 4, 0, {990, 1}, "Spend", "Epic", 25},
        {10, 10, 4, 0, {990, 1}, "Unlock", "Common", 2},
        // Kinds that do not fit the player's progress.
        {10, 10, 4, 0, {940, 1}, nullptr, "", 0},  // goals need best level 25
        {15, 15, 4, 0, {70, 1}, nullptr, "", 0},   // scrap needs best level 125
        {39, 39, 4, 0, {520, 1}, nullptr, "", 0},  // expertise needs level 40
    };
    for (const Draw& c : cases) {
        QuestScene f;
        f.Build();
        f.SetLevels(c.level, c.best, c.unlocked);
        f.scene->FindTalent("QuestObjective")->currentRank = c.talent;
        f.Board().CheckForTalents();
        f.Queue(c.draws);
        Quests slot;
        slot.questManager = &f.Board();
        const std::string label = std::to_string(*c.draws.begin()) + " at level " +
                                  std::to_string(c.level) + "/" + std::to_string(c.best);
        ASSERT_EQ(slot.InitiateQuest(), c.kind != nullptr) << label;
        if (!c.kind) continue;
        EXPECT_EQ(slot.questType, c.kind) << label;
        EXPECT_EQ(slot.questRarity, c.rarity) << label;
        EXPECT_EQ(slot.questObjective, c.objective) << label;
        EXPECT_EQ(slot.questProgress, 0) << label;
    }
}

TEST(QuestDraw, RaritiesOpenWithTheBestLevel) {
    struct Case {
        int level, best, draw;
        const char* rarity;
    };
    const Case cases[] = {
        {15, 15, 1000, "Common"},  // bound 0: every draw lands in 1 to 500
        {20, 20, 750, "Uncommon"},  {30, 30, 900, "Rare"},   {40, 40, 950, "Epic"},
        {50, 50, 975, "Legendary"}, {75, 75, 990, "Golden"}, {100, 100, 1000, "Diamond"},
    };
    for (const Case& c : cases) {
        QuestScene f;
        f.Build();
        f.SetLevels(c.level, c.best);
        f.Queue({c.draw});
        Quests slot;
        slot.questManager = &f.Board();
        slot.SetRarity();
        EXPECT_EQ(slot.questRarity, c.rarity) << c.best << " " << c.draw;
    }
}

TEST(QuestDraw, ARerolledDrawKeepsItsRarityAndSkipsShownAndJustCompletedKinds) {
    QuestScene f;
    f.Build();
    f.SetLevels(20, 20);
    // Speed, Luck, Power; the board opens with three draws.
    f.Queue({250, 1, 200, 1, 450, 1});
    f.Board().InitiateQuests();
    ASSERT_EQ(f.Slot(0).questType, "Speed");
    ASSERT_EQ(f.Slot(1).questType, "Luck");
    ASSERT_EQ(f.Slot(2).questType, "Power");

    // An uncommon draw of scrap is rerolled, then Speed and Luck are shown elsewhere: the draw
    // that lands keeps the uncommon rarity and draws no new one.
    f.Board().lastQuestCompleted = "Hire";
    f.Slot(2).questRarity = "Uncommon";
    f.Queue({70, 250, 200, 700});  // scrap, Speed, Luck, then Hire, just completed
    f.Queue({120});                // EarnExp
    ASSERT_TRUE(f.Board().RerollQuest(2));
    EXPECT_EQ(f.Slot(2).questType, "EarnExp");
    EXPECT_EQ(f.Slot(2).questRarity, "Uncommon");
    EXPECT_EQ(f.platform.random.PendingInts(), 0u);

    // A finished quest shows the finished icon: its kind may be drawn again.
    f.Slot(0).questProgress = static_cast<float>(f.Slot(0).questObjective);
    f.Queue({250});
    ASSERT_TRUE(f.Board().RerollQuest(2));
    EXPECT_EQ(f.Slot(2).questType, "Speed");
}

}  // namespace
}  // namespace sawdust::testing

/*
 * Exercises the quest board from its opening at level ten through progress, display, collection,
 * rerolls and the completer. Random draws are queued in advance, so each test knows which kinds
 * and rarities appear. Give then replaces a slot's quest where a test needs a particular kind,
 * objective or rarity. Draws are consumed in order, so a queue must be filled before the call that
 * uses it.
 */
#include <gtest/gtest.h>

#include "quests/quest_scene.h"

namespace sawdust::testing {
namespace {

// A board at level 10 holding Speed, Luck and Power, all common.
struct OpenBoard : QuestScene {
    OpenBoard() {
        Build();
        SetLevels(10, 10);
        // The draws come in pairs, kind then rarity: 250 gives Speed, 200 Luck and 450 Power, and
        // each 1 gives Common. They must be queued before InitiateQuests fills the three slots.
        Queue({250, 1, 200, 1, 450, 1});
        scene->questManager.InitiateQuests();
    }
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& slot : Board().Slots()) kinds.push_back(slot->questType);
        return kinds;
    }
};

TEST(QuestBoard, EventsCountFromLevelTenInEverySlotOfTheirKind) {
    QuestScene f;
    f.Build();
    // The first level is the current one and the second the best reached. With both at 9 the event
    // is dropped and no slot is made.
    f.SetLevels(9, 9);
    f.Board().ContributeToQuest("Speed", 1);
    EXPECT_TRUE(f.Board().Slots().empty());

    // The first event at best level 10 opens the board.
    f.SetLevels(9, 10);
    f.Queue({250, 1, 200, 1, 450, 1});
    f.Board().ContributeToQuest("Speed", 1);
    ASSERT_EQ(f.Board().Slots().size(), 3u);
    // The event that opens the board also counts on it.
    EXPECT_EQ(f.Slot(0).questProgress, 1);

    // Replaces the Luck quest, so two slots now count Speed and none counts Luck. The 2.5 below
    // goes in full to both, giving 1 + 2.5 = 3.5 and 2.5, and the 7 for Luck lands nowhere.
    f.Give(1, QuestEvent::Speed);
    f.Board().ContributeToQuest("Speed", 2.5);
    f.Board().ContributeToQuest("Luck", 7);
    EXPECT_EQ(f.Slot(0).questProgress, 3.5);
    EXPECT_EQ(f.Slot(1).questProgress, 2.5);
    EXPECT_EQ(f.Slot(2).questProgress, 0);
}

TEST(QuestBoard, ProgressPastTheObjectiveStaysAndShowsTheReward) {
    OpenBoard f;
    f.Give(0, QuestEvent::Speed, 2);
    f.Board().ContributeToQuest("Speed", 5);
    // The stored progress is not cut to the objective of 2; only the display changes, to the
    // reward and without the reroll button.
    EXPECT_EQ(f.Slot(0).questProgress, 5);
    const QuestDisplay shown = f.Slot(0).Display();
    EXPECT_TRUE(shown.finished);
    EXPECT_EQ(shown.progressText, "Quest Complete!");
    EXPECT_EQ(shown.description, "Reward: 5% Max Exp.");
    EXPECT_EQ(shown.icon, kFinishedIcon);
    EXPECT_FALSE(shown.rerollShown);
}

TEST(QuestBoard, SlotsShowTheirKindProgressAndRarity) {
    OpenBoard f;
    // 3725 seconds are 1h 2m 5s; this kind shows its progress and objective as times, not plain
    // numbers.
    f.Give(0, QuestEvent::SkipTime, 3725);
    EXPECT_EQ(f.Slot(0).Display().progressText, "0s / 1h 2m 5s");
    f.Slot(0).questProgress = 125;
    EXPECT_EQ(f.Slot(0).Display().progressText, "2m 5s / 1h 2m 5s");
    EXPECT_EQ(f.Slot(0).Display().description, "Skip time from Tool Taps.");
    EXPECT_EQ(f.Slot(0).Display().icon, 23);

    f.Give(1, QuestEvent::Power, 10, "Epic");
    f.Slot(1).questProgress = 3;
    const QuestDisplay epic = f.Slot(1).Display();
    EXPECT_EQ(epic.progressText, "3 / 10");
    EXPECT_FLOAT_EQ(epic.fill, 0.3f);
    EXPECT_EQ(epic.color, (Color{0.784f, 0, 1, 1}));
    EXPECT_TRUE(epic.rerollShown);

    struct Case {
        const char* rarity;
        int rewardRank;
        const char* reward;
        int icon;
        QuestLook look;
    };
    // The talent rank raises the reward: Legendary gives 30% at rank 1 against a quarter in the
    // Ads test, and Diamond gives 5 at rank 0 against 7 at rank 2 in the collection test.
    const Case cases[] = {
        {"Uncommon", 0, "Reward: 10% Max Exp.", kFinishedIcon, QuestLook::Ordinary},
        {"Legendary", 1, "Reward: 30% Max Exp.", kFinishedIcon, QuestLook::Ordinary},
        {"Golden", 2, "Reward: 7 Coins.", kFinishedIcon, QuestLook::Golden},
        {"Diamond", 0, "Reward: 5 Diamonds.", kFinishedDiamondIcon, QuestLook::Diamond},
    };
    for (const Case& c : cases) {
        // Set directly on the board, so no talent has to be bought for each row.
        f.Board().d_QuestRewardTalent = c.rewardRank;
        f.Give(2, QuestEvent::Hire, 1, c.rarity);
        f.Slot(2).questProgress = 1;
        const QuestDisplay shown = f.Slot(2).Display();
        EXPECT_EQ(shown.description, c.reward) << c.rarity;
        EXPECT_EQ(shown.icon, c.icon) << c.rarity;
        EXPECT_EQ(shown.look, c.look) << c.rarity;
    }
}

TEST(QuestBoard, CollectingPaysMovesTheOthersUpAndDrawsAtTheEnd) {
    OpenBoard f;
    QuestManager& board = f.Board();
    EXPECT_FALSE(board.CollectQuest(0));  // not finished
    f.Slot(0).questProgress = static_cast<float>(f.Slot(0).questObjective);
    // Read before collecting, because the reward is a share of the threshold in force at that
    // moment.
    const float threshold = f.scene->exp.maxExp;
    const float before = f.scene->exp.currentExp;
    // Drops what the setup reported, so the amounts below come from this one collection.
    f.platform.activity.questEvents.clear();
    f.Queue({120, 1});  // EarnExp
    ASSERT_TRUE(board.CollectQuest(0));
    // Slot 0 is removed, the other two move up and the new quest takes the last place.
    EXPECT_EQ(f.Kinds(), (std::vector<std::string>{"Luck", "Power", "EarnExp"}));
    EXPECT_EQ(board.completedQuests, 1);
    EXPECT_EQ(board.lastQuestCompleted, "Speed");
    EXPECT_EQ(f.CampaignGoal("Quest").totalCounted, 1);
    EXPECT_FLOAT_EQ(f.scene->exp.currentExp, before + 0.05f * threshold);
    const auto& events = f.platform.activity.questEvents;
    EXPECT_EQ(events.at("Quest").amount, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(events.at("QuestExp").amount), 0.05f * threshold);
    EXPECT_FLOAT_EQ(static_cast<float>(events.at("EarnExp").amount), 0.05f * threshold);
    // Each slot's own index has to follow it when it moves, or it would no longer match its
    // position.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(f.Slot(i).index, static_cast<int>(i));
}

TEST(QuestBoard, GoldenAndDiamondQuestsPayCoinsAndDiamondsWithTheRewardTalent) {
    OpenBoard f;
    QuestManager& board = f.Board();
    f.scene->FindTalent("QuestReward")->currentRank = 2;
    // Brings the talent's new rank to the board; the rewards below are then 5 + 2 = 7.
    board.CheckForTalents();
    const int coins = f.scene->currencies.coins;
    const int diamonds = f.scene->currencies.diamonds;
    f.Give(0, QuestEvent::Quest, 2, "Golden");
    f.Give(1, QuestEvent::Hire, 1, "Diamond");
    f.Slot(1).questProgress = 1;
    f.Queue({200, 450});  // the slot drawn after each collection
    // Collected first on purpose: it gives the "Quest" quest in slot 0 its first of two counts,
    // and the contribution below gives the second.
    ASSERT_TRUE(board.CollectQuest(1));
    EXPECT_EQ(f.scene->currencies.diamonds, diamonds + 7);
    EXPECT_EQ(f.Slot(0).questProgress, 1);  // a collected quest counts for "Quest" quests
    board.ContributeToQuest("Quest", 1);
    ASSERT_TRUE(board.CollectQuest(0));
    EXPECT_EQ(f.scene->currencies.coins, coins + 7);
}

TEST(QuestBoard, AnAdsQuestIsLegendaryAndPaysAQuarterOfTheThreshold) {
    OpenBoard f;
    QuestManager& board = f.Board();
    // 1000 draws Ads. The 1 would make another kind Common, yet the quest comes out Legendary.
    f.Queue({1000, 1});
    ASSERT_TRUE(board.RerollQuest(2));
    ASSERT_EQ(f.Slot(2).questType, "Ads");
    EXPECT_EQ(f.Slot(2).questRarity, "Legendary");
    board.ContributeToQuest("Ads", 1);
    const float before = f.scene->exp.currentExp;
    const float threshold = f.scene->exp.maxExp;
    // One finished video is the whole objective.
    ASSERT_TRUE(board.CollectQuest(2));
    EXPECT_FLOAT_EQ(f.scene->exp.currentExp, before + 0.25f * threshold);
}

TEST(QuestBoard, RerollingAllReplacesEveryQuestKeepingEachRarity) {
    OpenBoard f;
    QuestManager& board = f.Board();
    f.Give(0, QuestEvent::Hire, 10, "Rare");
    f.Give(1, QuestEvent::Train, 10, "Epic");
    f.Give(2, QuestEvent::Unlock, 10, "Common");
    f.Queue({200, 250, 450});  // no rarity draws: each keeps the one it replaces
    board.RerollQuests();
    EXPECT_EQ(f.Kinds(), (std::vector<std::string>{"Luck", "Speed", "Power"}));
    EXPECT_EQ(f.Slot(0).questRarity, "Rare");
    EXPECT_EQ(f.Slot(1).questRarity, "Epic");
    EXPECT_EQ(f.Slot(2).questRarity, "Common");
    // The board has slots 0 to 2, so index 3 is refused.
    EXPECT_FALSE(board.RerollQuest(3));
}

TEST(QuestBoard, TheCompleterFinishesEveryQuestOnceItsCooldownIsOver) {
    OpenBoard f;
    QuestManager& board = f.Board();
    // While the timer is above zero the completer does nothing.
    f.scene->upgradeManager.questCompleterTimer = 5;
    board.CompleteAllQuests();
    EXPECT_FALSE(board.AnyFinished());
    f.scene->upgradeManager.questCompleterTimer = 0;
    // 16777217 is 2^24 + 1, which a float rounds to 16777216. Progress set from this objective
    // therefore falls one short of it as an integer, and the quest must still count as finished.
    f.Give(0, QuestEvent::Power, 16777217);  // beyond a float's whole numbers
    board.CompleteAllQuests();
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(f.Slot(i).IsFinished()) << i;
    // A successful use starts the cooldown again.
    EXPECT_EQ(f.scene->upgradeManager.questCompleterTimer, 14400);
}

}  // namespace
}  // namespace sawdust::testing

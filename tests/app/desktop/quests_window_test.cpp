/*
 * Plays the quest board through its button, its window and its rows, and compares what they show
 * with the quests the manager holds. Both tests first open the board with three quests, then press
 * widgets or change a quest and run a frame, since the marker and the rows are read only after
 * one. Half-second frames give the window time to slide in or out before its position is checked.
 */
#include <gtest/gtest.h>

#include "platform/sprite_ids.h"
#include "workshop_fixture.h"

namespace sawdust {
namespace {

class QuestsWindowTest : public testing::WorkshopFixture {
  protected:
    // Best level 10 opens the board with the upgrade manager's level check.
    void OpenBoard() {
        scene->exp.playerLevel = scene->exp.maxLevelAchieved = 10;
        scene->upgradeManager.CheckButtonUnlock();
        Frame(0.1f);
    }
};

TEST_F(QuestsWindowTest, TheButtonAppearsWithTheBoardAndOpensItsSlots) {
    EXPECT_FALSE(Node("Header/QuestsButton").active);
    OpenBoard();
    // Stops the test here when the board is short, since the loop below indexes slots 0 to 2.
    ASSERT_EQ(scene->questManager.Slots().size(), 3u);
    EXPECT_TRUE(Node("Header/QuestsButton").active);
    EXPECT_FALSE(Node("Header/QuestsButton/Marker").active);

    Click("Header/QuestsButton");
    Frame(0.5f);
    Widget* window = platform.widgets.Root().Find("Windows/QuestsWindow");
    EXPECT_EQ(window->position->y, 0);
    const auto& rows = window->Find("Content/List")->Children();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Quests& slot = *scene->questManager.Slots()[i];
        const QuestDisplay shown = slot.Display();
        EXPECT_TRUE(rows[i]->active);
        EXPECT_EQ(rows[i]->Find("Description")->text, shown.description) << i;
        EXPECT_EQ(rows[i]->Find("Progress")->text, shown.progressText) << i;
        EXPECT_EQ(rows[i]->Find("Rarity")->text, slot.questRarity) << i;
        EXPECT_EQ(rows[i]->Find("IconBackground")->color, shown.color) << i;
        EXPECT_EQ(rows[i]->Find("Icon")->spriteId, sprites::kQuestIconBase + shown.icon) << i;
        EXPECT_TRUE(rows[i]->Find("Reroll")->active);
        EXPECT_FALSE(rows[i]->Find("Collect")->active);
    }
    // A row's position is its top edge and y grows downwards, so a row 100 high at y 40 needs the
    // next one at y 140 or more. Touching is allowed, overlapping is not.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_GE(rows[i]->position->y, rows[i - 1]->position->y + rows[i - 1]->size->y)
            << "slot " << i << " clear of the one above";
    }
}

TEST_F(QuestsWindowTest, AFinishedQuestMarksTheButtonAndIsCollectedFromItsSlot) {
    OpenBoard();
    Quests& first = *scene->questManager.Slots()[0];
    // Progress equal to the objective counts as finished; nothing else has to be set.
    first.questProgress = static_cast<float>(first.questObjective);
    Frame(0.1f);
    EXPECT_TRUE(Node("Header/QuestsButton/Marker").active);

    Click("Header/QuestsButton");
    Frame(0.5f);
    Widget& row = *Node("Windows/QuestsWindow/Content/List").Children()[0];
    EXPECT_EQ(row.Find("Progress")->text, "Quest Complete!");
    EXPECT_EQ(row.Find("Description")->text, first.RewardText());
    EXPECT_EQ(row.Find("Icon")->spriteId, sprites::kQuestIconBase + kFinishedIcon);
    EXPECT_FALSE(row.Find("Reroll")->active);
    ASSERT_TRUE(row.Find("Collect")->active);
    row.Find("Collect")->onClick();
    Frame(0.1f);
    EXPECT_EQ(scene->questManager.completedQuests, 1);
    EXPECT_FALSE(Node("Header/QuestsButton/Marker").active);
    EXPECT_FALSE(row.Find("Collect")->active);

    // A reroll from the window keeps the board at three.
    const std::string before = scene->questManager.Slots()[2]->questType;
    Node("Windows/QuestsWindow/Content/List").Children()[0]->Find("Reroll")->onClick();
    Frame(0.1f);
    EXPECT_EQ(scene->questManager.Slots().size(), 3u);
    // The reroll takes the first quest out, the two below move up and a new one joins at the end,
    // so what was third is now second.
    EXPECT_EQ(scene->questManager.Slots()[1]->questType, before);

    scene->navigator.BackButton();
    Frame(0.5f);
    EXPECT_EQ(Node("Windows/QuestsWindow").position->y, Navigator::kHiddenWindowY);
}

}  // namespace
}  // namespace sawdust

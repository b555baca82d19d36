/*
 * Checks that the quest board survives a save and a restart. One scene fills and saves a board,
 * its SaveState is copied into a second scene, and LoadData followed by InitiateQuests must bring
 * the slots back, or draw new ones where the record holds nothing usable. SavedBoard and Reloaded
 * play these two halves; the tests of a prestige and of the older preference keys set up their own
 * loading scene.
 */
#include <gtest/gtest.h>

#include "quests/quest_scene.h"

namespace sawdust::testing {
namespace {

// A board at level 20 holding Speed, Luck and Power, with some progress, saved to its record.
struct SavedBoard : QuestScene {
    SavedBoard() {
        Build();
        SetLevels(20, 20);
        Queue({250, 1, 200, 1, 450, 600});  // the third is uncommon
        Board().InitiateQuests();
        // Gives Luck a progress other than 0, so that a load which lost it would show.
        Board().ContributeToQuest("Luck", 3);
        Board().completedQuests = 4;
        Board().SaveData();
    }
    SaveState& Record() { return scene->context.saveManager->state; }
};

// A second start of the campaign on `record`.
struct Reloaded : QuestScene {
    // The record must be in place before LoadData reads it, and InitiateQuests comes last to fill
    // the slots the load left empty. No draws are queued here.
    explicit Reloaded(const SaveState& record) {
        Build();
        scene->context.saveManager->state = record;
        SetLevels(20, 20);
        Board().LoadData();
        Board().InitiateQuests();
    }
};

TEST(QuestPersistence, TheBoardComesBackFromTheRecordAsItWas) {
    SavedBoard saved;
    const SaveState& record = saved.Record();
    EXPECT_EQ(record.completedQuests, 4);
    ASSERT_TRUE(record.questType);
    EXPECT_EQ(*record.questIsActive, (std::vector<bool>{true, true, true}));

    Reloaded f(record);
    EXPECT_EQ(f.platform.random.PendingInts(), 0u);
    EXPECT_EQ(f.Board().completedQuests, 4);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Slot(i).questType, saved.Slot(i).questType) << i;
        EXPECT_EQ(f.Slot(i).questRarity, saved.Slot(i).questRarity) << i;
        EXPECT_EQ(f.Slot(i).questObjective, saved.Slot(i).questObjective) << i;
        EXPECT_EQ(f.Slot(i).questProgress, saved.Slot(i).questProgress) << i;
    }
    EXPECT_EQ(f.Slot(1).questProgress, 3);
    // The multiplier is not compared with the saved board but with its number: an uncommon quest
    // has 2.
    EXPECT_EQ(f.Slot(2).expMultiplier, 2);
}

TEST(QuestPersistence, BelowTheRequiredLevelOnlyTheCountIsSaved) {
    QuestScene f;
    f.Build();
    f.SetLevels(9, 9);
    f.Board().completedQuests = 2;
    f.Board().SaveData();
    EXPECT_EQ(f.scene->context.saveManager->state.completedQuests, 2);
    EXPECT_FALSE(f.scene->context.saveManager->state.questType);
}

TEST(QuestPersistence, APrestigeSavesEmptyListsAndTheCampaignDrawsNewQuests) {
    SavedBoard saved;
    saved.scene->context.prestigeOverride = true;
    saved.Board().SaveData();
    const SaveState record = saved.Record();
    // The lists keep one entry per slot, all inactive, while the count of 4 outlives the prestige.
    EXPECT_EQ(*record.questIsActive, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(record.completedQuests, 4);

    QuestScene f;
    f.Build();
    f.scene->context.saveManager->state = record;
    f.SetLevels(10, 10);
    f.Board().LoadData();
    // Three pairs of kind and rarity draws, one for each slot that the emptied record leaves open.
    f.Queue({120, 1, 700, 1, 350, 1});
    f.Board().InitiateQuests();
    EXPECT_EQ(f.Slot(0).questType, "EarnExp");
    EXPECT_EQ(f.Slot(1).questType, "Hire");
    EXPECT_EQ(f.Slot(2).questType, "Exp");
}

TEST(QuestPersistence, ASavedQuestTheGameDoesNotKnowIsDrawnAnew) {
    SavedBoard saved;
    // A copy, so the edits below leave the saved scene's own record alone.
    SaveState record = saved.Record();
    (*record.questType)[0] = "Juggling";
    (*record.questObjective)[1] = 0;  // would pay at once
    record.questRarity->resize(2);    // a short list: slot 2 reads as common
    Reloaded f(record);
    // The new kind is not scripted, so the test can just rule out the unknown one. Slot 1 was
    // saved with progress 3, so a 0 there shows that it was drawn anew too.
    EXPECT_NE(f.Slot(0).questType, "Juggling");
    EXPECT_EQ(f.Slot(1).questProgress, 0);
    EXPECT_GT(f.Slot(1).questObjective, 0);
    EXPECT_EQ(f.Slot(2).questType, "Power");
    EXPECT_EQ(f.Slot(2).questRarity, "Common");
}

TEST(QuestPersistence, OlderPreferenceKeysRestoreASlotAndGoWithIt) {
    QuestScene f;
    PreferenceStore& prefs = f.platform.preferences;
    // The digit in these keys is the slot's index from 0: they describe the second slot.
    prefs.SetInt("WoodworkingQuest1Active", 1);
    prefs.SetString("WoodworkingQuest1QuestType", "Hire");
    prefs.SetString("WoodworkingQuest1QuestRarity", "Rare");
    prefs.SetFloat("WoodworkingQuest1QuestProgress", 2);
    prefs.SetInt("WoodworkingQuest1QuestObjective", 6);
    prefs.SetInt("WoodworkingCompletedQuests", 7);
    prefs.SetInt("WoodworkingMaxLevel", 12);
    f.Build();
    f.SetLevels(12, 12);
    // Two pairs are enough, for slots 0 and 2; slot 1 comes from the keys.
    f.Queue({250, 1, 200, 1});
    f.Board().LoadPrefs();
    EXPECT_EQ(f.Board().completedQuests, 7);
    ASSERT_EQ(f.Board().Slots().size(), 3u);
    EXPECT_EQ(f.Slot(1).questType, "Hire");
    EXPECT_EQ(f.Slot(1).questRarity, "Rare");
    EXPECT_EQ(f.Slot(1).questProgress, 2);
    EXPECT_EQ(f.Slot(1).questObjective, 6);
    // The preference load saves the board into the record.
    EXPECT_EQ((*f.scene->context.saveManager->state.questType)[1], "Hire");

    // Removing the first slot moves the second up: its old keys go.
    f.Queue({450, 1});
    ASSERT_TRUE(f.Board().RerollQuest(0));
    EXPECT_EQ(f.Slot(0).questType, "Hire");
    EXPECT_FALSE(prefs.HasKey("WoodworkingQuest1Active"));
    EXPECT_FALSE(prefs.HasKey("WoodworkingQuest1QuestType"));
}

}  // namespace
}  // namespace sawdust::testing

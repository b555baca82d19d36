#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "persistence/manager/save_manager.h"
#include "persistence/save_codec.h"
#include "platform/cloud_saves.h"
#include "platform/diagnostics.h"
#include "platform/temp_folder.h"
#include "progression/progression_scene.h"
#include "scene_fixture.h"

namespace sawdust::testing {
namespace {

// A device: data folder, a cloud folder elsewhere, and the save manager that outlives scenes.
struct Device {
    Device() : cloud(DataFolder(root.path() / "cloud"), fixture.platform.gameServices, 0) {}

    // Creates the manager on first use, and again after manager.reset(), which is how a test gets
    // a new process over the same folders.
    SaveManager& Manager() {
        if (!manager) manager = std::make_unique<SaveManager>(view, Data(), &cloud);
        return *manager;
    }
    DataFolder Data() const { return DataFolder(root.path() / "data"); }
    // Manager() runs before Build destroys the previous scene, so a new manager briefly exists
    // beside the old scene.
    CampaignScene& Start() { return fixture.Build(&Manager()); }
    // Cloud completions arrive on later frames.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) fixture.scene->Frame(0.1f);
    }
    void SignIn() { fixture.platform.gameServices.signedIn = true; }

    // The order matters: cloud's constructor uses root and fixture, and manager is given view and
    // &cloud, so it has to be destroyed before them.
    fixtures::TempFolder root;
    SceneFixture fixture;
    Platform view = fixture.platform.View();
    LocalCloudSaves cloud;
    std::unique_ptr<SaveManager> manager;
};

// A failed ASSERT in a helper leaves the helper but not the test that called it.
void WriteBytes(const DataFolder& folder, const std::string& name, std::vector<uint8_t> bytes) {
    ASSERT_TRUE(folder.WriteFile(name, bytes).ok());
}

TEST(SaveManager, FirstStartUsesThePreferencesAndTheFirstSaveCreatesTheFile) {
    Device d;
    d.fixture.data.defaultMaxExp = 50;
    std::vector<std::string> log;
    SetDiagnosticSink([&](const std::string& line) { log.push_back(line); });
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Preferences);
    EXPECT_FALSE(d.Data().Exists("Woodworking.ss"));
    d.Manager().Save();
    EXPECT_TRUE(d.Data().Exists("Woodworking.ss"));
    // A new player's empty store and the first file are nothing to complain about.
    d.Manager().SaveAll();
    d.manager.reset();
    d.Start();
    SetDiagnosticSink(nullptr);
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::File);
    EXPECT_THAT(log, ::testing::IsEmpty());
}

TEST(SaveManager, ARestartRestoresTheCampaignFromItsFile) {
    Device d;
    d.Start();
    d.fixture["Log"].TapObject();
    d.fixture["Log"].createdObject = 7;
    d.fixture["Log"].totalCrafted = 1234;
    d.Manager().SaveAll();

    // A new process: a new manager over the same folders.
    d.manager.reset();
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::File);
    EXPECT_TRUE(d.fixture["Log"].isActive);
    EXPECT_EQ(d.fixture["Log"].createdObject, 7);
    EXPECT_EQ(d.fixture["Log"].totalCrafted, 1234);
}

TEST(SaveManager, ADamagedFileIsKeptAsideAndTheBackupLoads) {
    Device d;
    d.Start();
    d.fixture["Log"].TapObject();
    d.Manager().Save();
    d.Manager().Save();  // the first file is now the backup
    WriteBytes(d.Data(), "Woodworking.ss", {0x00, 0x01, 0x02});

    d.manager.reset();
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Backup);
    EXPECT_TRUE(d.fixture["Log"].isActive);
    std::vector<std::string> names;
    ASSERT_TRUE(d.Data().List(names).ok());
    // Named by the game's clock, as the preference stores name theirs.
    EXPECT_THAT(names, ::testing::Contains("Woodworking.ss.corrupt-20260101T000000Z"));
}

TEST(SaveManager, WithNothingThatLoadsTheGameStillStarts) {
    Device d;
    WriteBytes(d.Data(), "Woodworking.ss", {'j', 'u', 'n', 'k'});
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Preferences);
    EXPECT_FALSE(d.fixture["Log"].isActive);
    // The damaged file is not overwritten by the next save.
    d.Manager().Save();
    std::vector<std::string> names;
    ASSERT_TRUE(d.Data().List(names).ok());
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.find("corrupt") != n.npos; }),
              1);
}

TEST(SaveManager, SignedInPlayersResumeFromTheCloudCopyWhenItHoldsData) {
    Device d;
    d.SignIn();
    d.Start();
    d.Frames();
    d.fixture["Log"].TapObject();
    d.fixture["Log"].createdObject = 3;
    d.Manager().SaveAll();  // file and cloud
    d.Frames();
    d.fixture["Log"].createdObject = 9;
    d.Manager().Save();  // a newer file only

    d.manager.reset();
    d.Start();
    d.Frames();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Cloud);
    // 3 is what SaveAll put in the cloud, while the later Save left 9 in the file, so the quantity
    // proves that the cloud copy won although the file is newer.
    EXPECT_EQ(d.fixture["Log"].createdObject, 3);
}

TEST(SaveManager, AnEmptyOrFailingCloudFallsBackToTheFile) {
    for (const bool failOpen : {false, true}) {
        Device d;
        d.Start();
        d.fixture["Log"].TapObject();
        d.Manager().Save();
        d.SignIn();
        if (failOpen) d.cloud.FailNext(LocalCloudSaves::Request::Open);
        d.manager.reset();
        d.Start();
        d.Frames();
        EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::File) << failOpen;
        EXPECT_TRUE(d.fixture["Log"].isActive) << failOpen;
    }
}

TEST(SaveManager, NoCloudCopyDuringASceneLoadOrAfterAPrestige) {
    Device d;
    d.SignIn();
    d.Start();
    d.Frames();
    // The flag holds back the cloud copy while the file is still written. No pending request and
    // an empty cloud folder together rule out both a waiting copy and a finished one.
    d.Manager().isLoadingScene = true;
    d.Manager().SaveAll();
    d.Frames();
    EXPECT_TRUE(d.Data().Exists("Woodworking.ss"));
    EXPECT_EQ(d.cloud.Pending(), 0u);
    std::vector<std::string> cloudFiles;
    ASSERT_TRUE(DataFolder(d.root.path() / "cloud").List(cloudFiles).ok());
    EXPECT_TRUE(cloudFiles.empty());

    // After a prestige the reload reads the local file, even when signed in.
    d.Manager().isLoadingScene = false;
    d.fixture["Log"].TapObject();
    // Good for one start: the next load skips the cloud, reads the file within Start, and clears
    // the flag.
    d.Manager().SetPrestigeLoad();
    d.Manager().Save();
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::File);
    EXPECT_FALSE(d.Manager().prestigeLoad);
}

TEST(SaveManager, TheCloudCommitCarriesTheRecordAsItWasWhenAsked) {
    Device d;
    d.SignIn();
    d.cloud.SetDelay(1);
    d.Start();
    d.Frames(20);
    d.fixture["Log"].TapObject();
    d.fixture["Log"].createdObject = 4;
    d.Manager().SaveAll();
    // Changed while the cloud copy is still under way. A commit that read the live state would
    // store 99; the copy made at SaveAll gives 4.
    d.Manager().state.craftedObjects = std::vector<int32_t>{99};  // e.g. another campaign loaded
    d.Frames(20);
    d.Manager().state = SaveState{};
    d.manager.reset();
    d.Start();
    d.Frames(20);
    // The file holds 4 as well, so the source has to be checked along with the quantity.
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Cloud);
    EXPECT_EQ(d.fixture["Log"].createdObject, 4);
}

TEST(SaveManager, TheRepeatingSaveIsRestartedNotDoubled) {
    Device d;
    d.Start();
    d.Start();
    d.Start();  // three scene loads
    int saves = 0;
    DateTime last = d.Manager().state.lastSaveTime;
    // 610 steps of 0.1 make 61 seconds, just past the second save. A save is noticed by its new
    // lastSaveTime, which needs the clock to move with the frames.
    for (int i = 0; i < 610; ++i) {
        d.fixture.platform.clock.Advance(0.1);
        d.fixture.scene->Frame(0.1f);
        if (!(d.Manager().state.lastSaveTime == last)) {
            ++saves;
            last = d.Manager().state.lastSaveTime;
        }
    }
    EXPECT_EQ(saves, 2);  // at 30 s and 60 s
    EXPECT_TRUE(d.Data().Exists("Woodworking.ss"));
}

}  // namespace
}  // namespace sawdust::testing

namespace sawdust::testing {
namespace {

TEST(SaveManager, NothingIsSavedFromARecordStillLoading) {
    Device d;
    d.SignIn();
    d.Start();
    d.Frames();
    d.fixture["Log"].TapObject();
    d.fixture["Log"].totalCrafted = 77;
    d.Manager().SaveAll();
    d.Frames();

    // A slow cloud: the next start's load is still pending when the game saves and quits.
    d.cloud.SetDelay(5);
    d.manager.reset();
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::None);
    EXPECT_TRUE(d.Manager().isLoadingScene);
    EXPECT_TRUE(d.Manager().LoadPending());
    // The state does not hold the player's progress yet. Writing it would replace the file and
    // cloud copy that hold the 77 crafted, so all three calls must leave both alone.
    d.Manager().SaveAll();
    d.Manager().Save();
    d.Manager().OnApplicationQuit();
    EXPECT_EQ(d.cloud.Pending(), 1u);  // the load's open only

    // The file still holds the workshop, and so does the cloud copy once the load completes.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(d.Data().ReadFile("Woodworking.ss", bytes).ok());
    auto file = DeserializeSaveState(bytes);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->totalCrafted);
    EXPECT_EQ((*file->totalCrafted)[0], 77);
    d.Frames(150);
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Cloud);
    EXPECT_FALSE(d.Manager().isLoadingScene);
    // At least 77, because the unlocked Log can finish more cycles in the frames after the load.
    EXPECT_GE(d.fixture["Log"].totalCrafted, 77);
}

TEST(SaveManager, TheLegacyRefundAndItsClearedRanksAreDurableTogether) {
    Device d;
    SaveState legacy;
    // Rank 2 of the first upgrade is worth a refund of 25 coins at the start.
    legacy.coinStashUpgrades = std::vector<int32_t>{2, 0, 0, 0, 0};
    WriteBytes(d.Data(), "Woodworking.ss", SerializeSaveState(legacy));
    d.Start();
    const int32_t paid = d.fixture.scene->currencies.coins;
    EXPECT_EQ(paid, 25);
    std::vector<uint8_t> bytes;
    // Read straight after Start, with no Save by the test: the start itself must write the cleared
    // ranks.
    ASSERT_TRUE(d.Data().ReadFile("Woodworking.ss", bytes).ok());
    auto file = DeserializeSaveState(bytes);
    ASSERT_TRUE(file && file->coinStashUpgrades);
    EXPECT_EQ((*file->coinStashUpgrades)[0], 0);

    // Killed before the cleared ranks reached the file: the old file loads again.
    WriteBytes(d.Data(), "Woodworking.ss", SerializeSaveState(legacy));
    d.manager.reset();
    d.Start();
    // Loading the old file again must leave 25 coins, not 50.
    EXPECT_EQ(d.fixture.scene->currencies.coins, paid);
}

TEST(SaveManager, HostileValuesAreClampedIntoTheGameNotRefused) {
    Device d;
    d.fixture.data.defaultMaxExp = 50;
    d.fixture.data.maxPlayerLevel = 300;
    d.fixture.data.goals.push_back(MakeGoal("T_LevelGoal", "Level", 5));
    d.fixture.data.goals.push_back(MakeGoal("T_GoalsGoal", "Goals", 5));
    d.Start();
    d.fixture["Log"].TapObject();
    // The save fills the arrays, so the loops below can dereference them and spoil real entries.
    d.Manager().Save();
    SaveState record = d.Manager().state;
    // Each value is readable but out of range: the largest goal rank is cut to maxRank, the
    // smallest worker rank to 0, NaN totals become 0, and the negative coins may not survive.
    for (auto& rank : *record.goalRanks) rank = std::numeric_limits<int32_t>::max();
    for (auto& rank : *record.workerUpgrades) rank = std::numeric_limits<int32_t>::min();
    for (auto& rank : *record.researchUpgrades) rank = std::numeric_limits<int32_t>::max();
    for (auto& rank : *record.discoveryUpgrades) rank = 0x7F000000;
    for (auto& total : *record.totalCrafted) total = std::numeric_limits<float>::quiet_NaN();
    record.maxExp = -3.4e38f;
    record.coins = -5;
    WriteBytes(d.Data(), "Woodworking.ss", SerializeSaveState(record));

    std::vector<std::string> log;
    SetDiagnosticSink([&](const std::string& line) { log.push_back(line); });
    d.manager.reset();
    CampaignScene& scene = d.Start();
    d.Frames(10);
    // The sink refers to the local log, so it is removed before the test ends.
    SetDiagnosticSink(nullptr);
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::File);
    EXPECT_TRUE(d.fixture["Log"].isActive);  // the rest of the save is kept
    for (const Goals* goal : scene.registry.goals) {
        EXPECT_EQ(goal->goalRank, goal->maxRank);
        EXPECT_TRUE(std::isfinite(goal->activateQuantity));
    }
    for (const auto* row : scene.registry.workerUpgrades) EXPECT_EQ(row->upgradeCounter, 0);
    for (const auto* row : scene.registry.researchUpgrades) EXPECT_LE(row->researchRank, 1000);
    EXPECT_GT(scene.exp.maxExp, 0);
    EXPECT_EQ(d.fixture["Log"].totalCrafted, 0);
    EXPECT_GE(scene.currencies.coins, 0);
    const auto logged = [&](const std::string& member) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(member) != std::string::npos;
        });
    };
    for (const char* member : {"goalRanks", "workerUpgrades", "researchUpgrades",
                               "discoveryUpgrades", "totalCrafted", "maxExp", "coins"}) {
        // Each clamped member must also be named in a diagnostic, so a changed save leaves a
        // trace.
        EXPECT_TRUE(logged(member)) << member;
    }
}

// A lifetime total only grows: past 10^15 it still loads as saved, so its rank (and the power it
// gives) never drops at a restart; only what no total can be is brought back.
TEST(SaveManager, LifetimeTotalsLoadAsSavedHoweverLarge) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case {
        float saved, loaded;
    };
    const Case cases[] = {{1e15f, 1e15f},
                          {5e20f, 5e20f},
                          {kMax, kMax},
                          {std::numeric_limits<float>::infinity(), kMax},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {-5, 0}};
    for (const Case& c : cases) {
        Device d;
        d.Start();
        d.fixture["Log"].TapObject();
        d.Manager().Save();
        SaveState record = d.Manager().state;
        (*record.totalCrafted)[0] = c.saved;
        WriteBytes(d.Data(), "Woodworking.ss", SerializeSaveState(record));
        d.manager.reset();
        d.Start();
        EXPECT_EQ(d.fixture["Log"].totalCrafted, c.loaded) << c.saved;
        // Power 1, plus the expertise rank of the total: log10 less 2.
        const int rank =
            c.loaded >= 1000 ? static_cast<int>(std::log10(static_cast<double>(c.loaded))) - 2 : 0;
        EXPECT_EQ(d.fixture["Log"].GetPower(), 1 + rank) << c.saved;
    }
}

// The notice over the workshop, as the desktop draws it and the driver's tree shows it.
std::string NoticeText(Device& d) {
    const Widget* panel = d.fixture.platform.widgets.Root().Find("SaveNotice");
    if (!panel || !panel->active) return {};
    return panel->Find("Message")->text;
}

TEST(SaveManager, ThePlayerIsToldOfARestoredBackupAndOfFailedSaves) {
    Device d;
    d.Start();
    d.fixture["Log"].TapObject();
    d.Manager().Save();
    // Taken now because this first file will be the backup. The clock then moves 60 seconds, so
    // the two saves have different times and the notice has to name the right one.
    const std::string madeAt = d.Manager().state.lastSaveTime.ToInvariantString();
    d.fixture.platform.clock.Advance(60);
    d.Manager().Save();  // the first file is now the backup
    WriteBytes(d.Data(), "Woodworking.ss", {0x00, 0x01, 0x02});
    d.manager.reset();
    d.Start();
    d.Frames(1);
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Backup);
    EXPECT_THAT(NoticeText(d), ::testing::HasSubstr("restored from its backup of " + madeAt));
    ASSERT_EQ(d.Manager().Notices().size(), 1u);
    // Seen and tapped away.
    d.fixture.platform.widgets.Root().Find("SaveNotice/OK")->onClick();
    EXPECT_EQ(NoticeText(d), "");

    // A save that cannot be written says so and why, until one succeeds again.
    const auto blocker = d.root.path() / "data" / "Woodworking.ss.tmp";
    std::filesystem::create_directories(blocker);
    d.Manager().Save();
    EXPECT_THAT(NoticeText(d), ::testing::HasSubstr("Progress could not be saved"));
    EXPECT_THAT(NoticeText(d), ::testing::HasSubstr("tries again at the next save"));
    std::filesystem::remove(blocker);
    d.Manager().Save();
    EXPECT_EQ(NoticeText(d), "");
}

TEST(SaveManager, AStartTidiesTheFolderOfDirectoriesAndStaleTemporaryFiles) {
    Device d;
    d.Start();
    d.fixture["Log"].TapObject();
    d.Manager().Save();
    d.Manager().Save();
    // A directory where the save should be, and what a killed write left behind.
    ASSERT_TRUE(d.Data().Rename("Woodworking.ss", "moved").ok());
    std::filesystem::create_directories(d.root.path() / "data" / "Woodworking.ss");
    WriteBytes(d.Data(), "Woodworking.ss.bak.tmp", {1, 2, 3});
    d.manager.reset();
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Backup);
    EXPECT_FALSE(d.Data().Exists("Woodworking.ss.bak.tmp"));
    d.Manager().Save();
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(d.Data().ReadFile("Woodworking.ss", bytes).ok());  // saving works again
    std::vector<std::string> names;
    ASSERT_TRUE(d.Data().List(names).ok());
    std::error_code error;
    // Looks for a directory, so this shows it was renamed with its kind intact and not deleted.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(d.root.path() / "data", error)) {
        keptAside |= entry.is_directory() &&
                     entry.path().filename().string().starts_with("Woodworking.ss.corrupt-");
    }
    EXPECT_TRUE(keptAside);
}

TEST(SaveManager, AFirstVisitToACampaignStartsFromANewRecord) {
    Device d;
    d.Start();
    d.Manager().state.tutorialProgress = 12;
    d.Manager().state.scrap = 99;
    d.Manager().SaveAll();
    // The same manager carries on with another campaign that has no file yet; 12 and 99 belong to
    // the first one and must not leak into it.
    d.fixture.data.scene = "Blacksmithing";
    d.Start();
    EXPECT_EQ(d.Manager().LastSource(), SaveManager::Source::Preferences);
    EXPECT_EQ(d.Manager().state.tutorialProgress, 0);
    EXPECT_EQ(d.Manager().state.scrap, 0);
}

}  // namespace
}  // namespace sawdust::testing

namespace sawdust::testing {
namespace {

// Gives nothing for a file that cannot be read or does not parse, so a direct dereference needs a
// file known to be there.
std::optional<SaveState> FileRecord(const Device& d, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!d.Data().ReadFile(name, bytes).ok()) return std::nullopt;
    auto read = DeserializeSaveState(bytes);
    if (!read) return std::nullopt;
    return std::move(read.value());
}

// Saves within a batch (a frame, the catch-up after a load) write the file once, as the batch
// ends, with the record of the last of them; the backup is the file from before the batch.
// SaveAll, leaving the campaign and losing the scene write at once.
TEST(SaveManager, SavesWithinABatchWriteTheFileOnceAsItEnds) {
    Device d;
    d.Start();
    d.Manager().Save();
    const std::optional<SaveState> before = FileRecord(d, "Woodworking.ss");
    ASSERT_TRUE(before);

    d.Manager().BeginBatch();
    for (int i = 0; i < 3; ++i) {
        d.fixture.platform.clock.Advance(10);
        // Quantities 1, 2 and 3 at different times make each save distinct, so the file and backup
        // show which was written.
        d.fixture["Log"].createdObject = static_cast<float>(i + 1);
        d.Manager().Save();
    }
    EXPECT_TRUE(BitIdentical(*FileRecord(d, "Woodworking.ss"), *before)) << "not written yet";
    d.Manager().EndBatch();
    const std::optional<SaveState> after = FileRecord(d, "Woodworking.ss");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lastSaveTime, d.Manager().state.lastSaveTime);
    EXPECT_TRUE(BitIdentical(*after, d.Manager().state));
    const std::optional<SaveState> backup = FileRecord(d, "Woodworking.ss.bak");
    ASSERT_TRUE(backup);
    // Three separate writes would have left the second save here.
    EXPECT_TRUE(BitIdentical(*backup, *before)) << "one write: the backup is the older file";

    d.Manager().BeginBatch();
    d.fixture.platform.clock.Advance(10);
    d.Manager().SaveAll();
    EXPECT_EQ(FileRecord(d, "Woodworking.ss")->lastSaveTime, d.Manager().state.lastSaveTime);
    d.fixture.platform.clock.Advance(10);
    d.Manager().Save();
    d.fixture.scene.reset();  // the scene goes while its save waits: it is written first
    EXPECT_EQ(FileRecord(d, "Woodworking.ss")->lastSaveTime, d.Manager().state.lastSaveTime);
    d.Manager().EndBatch();
}

// A frame that gains several levels writes once; the file then holds the frame's end.
TEST(SaveManager, SeveralLevelsInOneFrameWriteOnce) {
    Device d;
    CampaignScene& scene = d.Start();
    d.Manager().Save();
    const std::optional<SaveState> before = FileRecord(d, "Woodworking.ss");
    d.fixture.platform.clock.Advance(10);
    scene.exp.maxPlayerLevel = 100;
    scene.exp.maxExp = 100;
    const int level = scene.exp.playerLevel;
    // Experience arriving during the frame, as finished cycles' does: a level, and a save, each.
    d.fixture.platform.scheduler.Invoke(&scene, "Experience", 0.05, [&scene] {
        // maxExp is read anew each time, so 1.5 times it is enough for at least one level per
        // call.
        for (int i = 0; i < 3; ++i) scene.exp.AddExp(scene.exp.maxExp * 1.5f);
    });
    d.Frames(1);
    // With a single level, one write would prove nothing.
    ASSERT_GT(scene.exp.playerLevel, level + 1);
    const std::optional<SaveState> backup = FileRecord(d, "Woodworking.ss.bak");
    ASSERT_TRUE(backup && before);
    EXPECT_TRUE(BitIdentical(*backup, *before));
    EXPECT_EQ(FileRecord(d, "Woodworking.ss")->level, scene.exp.playerLevel);
}

}  // namespace
}  // namespace sawdust::testing

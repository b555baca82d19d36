#include "platform/cloud_saves.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_folder.h"

namespace sawdust {
namespace {

using Code = CloudStatus::Code;
using Request = LocalCloudSaves::Request;

// Copies by iterator, so zero bytes inside the text are kept.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Gives the words that the expected event lists are written in, so changing one means changing
// those lists.
const char* Describe(const CloudStatus& status) {
    switch (status.code) {
        case Code::Success:
            return "ok";
        case Code::Failed:
            return "failed";
        case Code::NotSignedIn:
            return "signed out";
    }
    return "?";
}

class LocalCloudSavesTest : public ::testing::Test {
  protected:
    // Signed in by default, since requests complete as NotSignedIn otherwise.
    LocalCloudSavesTest() { services.signedIn = true; }

    // The order of these members matters: folder is built from temp, and cloud from folder and
    // services, and members are initialized as declared.
    fixtures::TempFolder temp;
    DataFolder folder{temp.path() / "cloud"};
    RecordingGameServices services;
    LocalCloudSaves cloud{folder, services, 1.0};
    std::vector<std::string> events;

    // Runs every queued request and whatever their completions ask for.
    void Drain(LocalCloudSaves& saves) {
        while (saves.Pending() > 0) saves.Poll(10);
    }
    // The callback writes to a local variable by reference, so the queue must be drained before
    // returning. Draining also completes whatever else was queued earlier.
    SavedGame OpenNow(LocalCloudSaves& saves, const std::string& name) {
        SavedGame opened;
        saves.Open(name, [&](const CloudStatus& status, const SavedGame& game) {
            EXPECT_TRUE(status.ok()) << status.reason;
            opened = game;
        });
        Drain(saves);
        return opened;
    }
    std::string ReadNow(LocalCloudSaves& saves, const SavedGame& game) {
        std::string text;
        saves.Read(game, [&](const CloudStatus& status, std::vector<uint8_t> bytes) {
            EXPECT_TRUE(status.ok()) << status.reason;
            // Runs only when the callback does, so a failed read fails the test and leaves
            // whatever bytes came with it.
            text.assign(bytes.begin(), bytes.end());
        });
        Drain(saves);
        return text;
    }
    SavedGame CommitNow(LocalCloudSaves& saves, const SavedGame& game, const std::string& text) {
        SavedGame committed;
        saves.Commit(game, "Saved at " + text, Bytes(text),
                     [&](const CloudStatus& status, const SavedGame& result) {
                         EXPECT_TRUE(status.ok()) << status.reason;
                         committed = result;
                     });
        Drain(saves);
        return committed;
    }
    // Records each completion as "<request> <status>", a read's with its bytes.
    LocalCloudSaves::GameCallback Note(const std::string& what) {
        // Copies the label, because the callback runs long after Note has returned. It also uses
        // the fixture's event list, which the test must not outlive.
        return [this, what](const CloudStatus& status, const SavedGame&) {
            events.push_back(what + " " + Describe(status));
        };
    }
    LocalCloudSaves::ReadCallback NoteRead(const std::string& what) {
        return [this, what](const CloudStatus& status, std::vector<uint8_t> bytes) {
            // The space before the bytes is added even when there are none, hence expected entries
            // such as "read failed " with a trailing space.
            events.push_back(what + " " + Describe(status) + " " +
                             std::string(bytes.begin(), bytes.end()));
        };
    }
};

TEST_F(LocalCloudSavesTest, CompletionsArriveOnlyFromPollOnceTheDelayHasPassed) {
    cloud.Open("Woodworking", Note("open"));
    EXPECT_TRUE(events.empty());
    cloud.Poll(0.5);
    EXPECT_TRUE(events.empty());
    // The two halves add up to the delay of 1.0, so waiting time is carried over from poll to
    // poll.
    cloud.Poll(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"open ok"});

    cloud.SetDelay(0);
    cloud.Open("Woodworking", Note("instant"));
    EXPECT_EQ(events.size(), 1u) << "never from inside the request";
    cloud.Poll(0);
    EXPECT_EQ(events.back(), "instant ok");
}

TEST_F(LocalCloudSavesTest, RequestsRunOneAtATimeInTheOrderAsked) {
    const SavedGame empty = OpenNow(cloud, "Woodworking");
    cloud.Commit(empty, "Saved at 1", Bytes("first"), Note("commit"));
    // Queued while the commit is still waiting, and so must see its result. The read is asked for
    // from inside the completion.
    cloud.Open("Woodworking", [&](const CloudStatus&, const SavedGame& game) {
        events.push_back("open v" + std::to_string(game.version));
        cloud.Read(game, NoteRead("read"));
    });
    // Enough for one delay. Had the two requests waited side by side, both would complete here.
    cloud.Poll(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"commit ok"}) << "the open starts after the commit";
    // Two delays at once: the open, queued before this poll, completes; the read it asks for
    // waits for a later poll even though its time has come.
    cloud.Poll(5.0);
    EXPECT_EQ(events, (std::vector<std::string>{"commit ok", "open v1"}));
    // No time is added: the read was already due and needed only another poll.
    cloud.Poll(0);
    EXPECT_EQ(events.back(), "read ok first");
    EXPECT_EQ(cloud.Pending(), 0u);
}

TEST_F(LocalCloudSavesTest, CommittedBytesAndDescriptionReachAnotherDevice) {
    const SavedGame empty = OpenNow(cloud, "Woodworking");
    EXPECT_EQ(empty.version, 0);
    EXPECT_EQ(ReadNow(cloud, empty), "");
    // The explicit length of 4 keeps the leading zero byte, which would otherwise end the string
    // at once. The newline and 0xFF check that contents are not treated as text.
    const std::string binary("\0\x01\xff\n", 4);
    CommitNow(cloud, empty, binary);

    // A second instance over the same folder, so what it sees must have come through the stored
    // files.
    LocalCloudSaves other(folder, services, 0);
    const SavedGame opened = OpenNow(other, "Woodworking");
    EXPECT_EQ(opened.version, 1);
    EXPECT_EQ(opened.description, "Saved at " + binary);
    EXPECT_EQ(ReadNow(other, opened), binary);
    EXPECT_EQ(OpenNow(other, "Blacksmithing").version, 0) << "names are kept apart";
}

TEST_F(LocalCloudSavesTest, TheNewestCommitWinsOverOneMadeFromTheSameOpenedVersion) {
    LocalCloudSaves phone(folder, services, 0), tablet(folder, services, 0);
    const SavedGame onPhone = OpenNow(phone, "Woodworking");
    const SavedGame onTablet = OpenNow(tablet, "Woodworking");
    CommitNow(tablet, onTablet, "tablet");
    // The phone still holds version 0, yet its commit becomes version 2: the number goes up from
    // the stored version 1, not from the one that was opened.
    const SavedGame stale = CommitNow(phone, onPhone, "phone");
    EXPECT_EQ(stale.version, 2);
    for (LocalCloudSaves* device : {&phone, &tablet}) {
        const SavedGame now = OpenNow(*device, "Woodworking");
        EXPECT_EQ(now.description, "Saved at phone");
        EXPECT_EQ(ReadNow(*device, now), "phone");
        // onTablet was opened at version 0, before either commit; its name finds the save, and its
        // version does not pick older bytes.
        EXPECT_EQ(ReadNow(*device, onTablet), "phone") << "a read sees the latest commit";
    }
}

TEST_F(LocalCloudSavesTest, InjectedFailuresHitTheirRequestOnlyAndLeaveTheCloudAsItWas) {
    cloud.SetDelay(0);
    const SavedGame saved = CommitNow(cloud, OpenNow(cloud, "Woodworking"), "kept");
    // Each failure waits for the next request of its own kind. The open in between therefore
    // succeeds, and of the two reads only the first fails.
    cloud.FailNext(Request::Commit, "disk on fire");
    cloud.FailNext(Request::Read);
    cloud.Commit(saved, "Saved at lost", Bytes("lost"),
                 [&](const CloudStatus& status, const SavedGame&) {
                     events.push_back("commit " + status.reason);
                 });
    cloud.Open("Woodworking", Note("open"));
    cloud.Read(saved, NoteRead("read"));
    cloud.Read(saved, NoteRead("read"));
    Drain(cloud);
    EXPECT_EQ(events, (std::vector<std::string>{"commit disk on fire", "open ok", "read failed ",
                                                "read ok kept"}));

    events.clear();
    cloud.FailEverything();
    cloud.Open("Woodworking", Note("open"));
    cloud.Commit(saved, "", Bytes("lost"), Note("commit"));
    // Drained before StopFailing, so both requests complete while everything still fails. The read
    // afterwards shows that the refused commit left the old bytes in place.
    Drain(cloud);
    cloud.StopFailing();
    cloud.Read(saved, NoteRead("read"));
    Drain(cloud);
    EXPECT_EQ(events, (std::vector<std::string>{"open failed", "commit failed", "read ok kept"}));
}

TEST_F(LocalCloudSavesTest, ASignedOutPlayersRequestsCompleteAsNotSignedIn) {
    const SavedGame saved = CommitNow(cloud, OpenNow(cloud, "Woodworking"), "kept");
    // Queued while signed in but expected to end as signed out, so what counts is the state when
    // the request completes.
    cloud.Open("Woodworking", Note("open"));
    services.signedIn = false;  // signed out while the request waits
    cloud.Commit(saved, "", Bytes("lost"), Note("commit"));
    cloud.Read(saved, NoteRead("read"));
    EXPECT_TRUE(events.empty());
    Drain(cloud);
    EXPECT_EQ(events, (std::vector<std::string>{"open signed out", "commit signed out",
                                                "read signed out "}));
    services.signedIn = true;
    // Signing in again is enough to reach the save, and the commit refused meanwhile has not
    // replaced it.
    EXPECT_EQ(ReadNow(cloud, saved), "kept");
}

TEST_F(LocalCloudSavesTest, BadNamesAndDamagedFilesFailWithoutTouchingOtherFiles) {
    cloud.SetDelay(0);
    for (const std::string name : {"", "../escape", "a/b"}) {
        cloud.Open(name, Note("open"));
        // The handle is made by hand, since opening such a name yields none to commit with.
        cloud.Commit(SavedGame{name, "", 0}, "", Bytes("x"), Note("commit"));
    }
    Drain(cloud);
    ASSERT_EQ(events.size(), 6u);
    for (const std::string& event : events) EXPECT_TRUE(event.ends_with("failed")) << event;
    // Where "../escape" would land if the name were joined to the cloud folder unchecked.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape.cloudsave"));

    // No commit has succeeded in this folder yet, so the test creates it before planting a damaged
    // file, whose text ends soon after the number 999.
    std::filesystem::create_directories(folder.root());
    std::ofstream(folder.root() / "Woodworking.cloudsave") << "sawdust-cloud 1\n1\n999\nshort";
    events.clear();
    cloud.Open("Woodworking", Note("open"));
    Drain(cloud);
    EXPECT_EQ(events, std::vector<std::string>{"open failed"});
    // Opening the damaged save fails, so the handle is again made by hand. The commit must work
    // without a readable earlier copy, and numbering starts at 1 as for a new save.
    const SavedGame repaired = CommitNow(cloud, SavedGame{"Woodworking", "", 0}, "fresh");
    EXPECT_EQ(repaired.version, 1) << "a commit replaces a damaged copy";
    EXPECT_EQ(ReadNow(cloud, repaired), "fresh");
}

}  // namespace
}  // namespace sawdust

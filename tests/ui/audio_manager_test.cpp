/*
 * Checks mute switches, channel choice, pitch and the music loop on a device that records what it
 * is asked to play. The manager settles the stored switches when it is constructed and puts its
 * music check on the scheduler, so a test fills the preferences first, starts the manager, then
 * calls it or advances the clock. Results are read from the device's log, from the clip on a
 * channel and from the preference keys.
 */
#include "ui/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scheduler.h"

namespace sawdust {
namespace {

constexpr AudioChannel kMusic{AudioGroup::Music, 0};

struct Audio {
    RecordingAudio device;
    MemoryPreferenceStore prefs;
    ScriptedRandom random;
    Scheduler scheduler;
    // Declared last so that it is destroyed first: it is given pointers to the four members above
    // and takes its scheduled calls back when it goes.
    std::unique_ptr<AudioManager> manager;

    // Separate from construction, because the mute keys are read as the manager starts and a test
    // may need to store them before that.
    AudioManager& Start() {
        manager = std::make_unique<AudioManager>(&device, &prefs, &scheduler, &random);
        return *manager;
    }
};

TEST(AudioManager, MuteSwitchesAreSettledAtStartAndMuteTheirChannels) {
    struct Case {
        bool present;
        int32_t stored;
        int32_t storedAfter;
        int32_t status;
    };
    const Case cases[] = {
        {false, 0, 1, 1},  // first start
        {true, 0, 1, 1},   // an older 0 meant nothing chosen
        {true, -1, -1, -1},
        {true, 7, 7, 1},  // anything else plays and is left as it was
    };
    for (const Case& c : cases) {
        Audio a;
        for (const char* key : AudioManager::kMuteKeys) {
            if (c.present) a.prefs.SetInt(key, c.stored);
        }
        const AudioManager& m = a.Start();
        for (AudioGroup g : {AudioGroup::Music, AudioGroup::UI, AudioGroup::SFX}) {
            SCOPED_TRACE(testing::Message() << c.stored << " " << kAudioGroupNames[int(g)]);
            EXPECT_EQ(a.prefs.GetInt(AudioManager::kMuteKeys[int(g)]), c.storedAfter);
            EXPECT_EQ(m.Status(g), c.status);
            EXPECT_EQ(a.device.Muted({g, 0}), c.status == -1);
        }
        // Channel 9 is the one the looping effect uses. Muting has to reach the whole group, not
        // just its first channel.
        EXPECT_EQ(a.device.Muted({AudioGroup::SFX, 9}), c.status == -1);
    }
}

TEST(AudioManager, TogglingTwiceRestoresTheKeyAndTheChannelAndAMutedSoundIsNotHeard) {
    Audio a;
    AudioManager& m = a.Start();
    m.ToggleMuteSFX();
    EXPECT_EQ(a.prefs.GetInt("SFXMuted"), -1);
    EXPECT_EQ(a.prefs.GetInt("MusicMuted"), 1);
    m.PlaySFX("Lumber Axe");
    m.PlayUI("Click");
    EXPECT_EQ(a.device.played, std::vector<std::string>{"Click"});
    // The muted effect is still sent to the device and logged. Only the list of sounds heard
    // leaves it out.
    ASSERT_EQ(a.device.log.size(), 2u);
    EXPECT_TRUE(a.device.log[0].muted);

    m.ToggleMuteSFX();
    EXPECT_EQ(a.prefs.GetInt("SFXMuted"), 1);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(a.device.Muted({AudioGroup::SFX, i}));

    // A muted music plays on unheard, so switching it back on resumes the loop.
    m.SetScene("Woodworking");
    m.ToggleMuteMusic();
    m.StartBGM();
    EXPECT_EQ(a.device.Clip(kMusic), "Music/Woodworking");
    EXPECT_TRUE(a.device.Muted(kMusic));
    m.ToggleMuteMusic();
    EXPECT_FALSE(a.device.Muted(kMusic));
    EXPECT_EQ(a.prefs.GetInt("MusicMuted"), 1);
}

TEST(AudioManager, TheTenthEffectReusesChannelZeroAndNeverCutsTheLoop) {
    Audio a;
    AudioManager& m = a.Start();
    m.PlayLoop("Furnace");
    // Both draws lie outside the pitch range and end up at its limits, 0 as 0.85 and 100 as 1.15.
    a.random.QueueFloat(0);    // the lowest pitch
    a.random.QueueFloat(100);  // the highest
    // Nine effects fill channels 0 to 8 while the loop holds 9. None has ended, so the tenth and
    // the eleventh both fall back to channel 0.
    for (int i = 0; i < 11; ++i) m.PlaySFX("Lumber Axe");
    std::vector<int> channels;
    // Entry 0 of the log is the loop, so the effects start at 1.
    for (size_t i = 1; i < a.device.log.size(); ++i) {
        channels.push_back(a.device.log[i].channel.index);
        EXPECT_GE(a.device.log[i].pitch, AudioManager::MIN_PITCH);
        EXPECT_LE(a.device.log[i].pitch, AudioManager::MAX_PITCH);
    }
    EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
    EXPECT_FLOAT_EQ(a.device.log[1].pitch, 0.85f);
    EXPECT_FLOAT_EQ(a.device.log[2].pitch, 1.15f);
    EXPECT_EQ(a.device.Clip({AudioGroup::SFX, 9}), "Furnace");

    // Once the sounds end their channels are free again; interface sounds keep their pitch.
    a.device.EndOneShots();
    m.PlaySFX("Lumber Axe");
    m.PlayWindowOpen();
    EXPECT_EQ(a.device.log.back().channel, (AudioChannel{AudioGroup::UI, 0}));
    EXPECT_EQ(a.device.log.back().pitch, 1.0f);
    // The window sound was logged last, so the effect is the entry before it. It gets channel 0
    // because that channel is free again, not because it was cut.
    EXPECT_EQ(a.device.log[a.device.log.size() - 2].channel.index, 0);
    EXPECT_EQ(a.device.Clip({AudioGroup::SFX, 9}), "Furnace");
}

TEST(AudioManager, TheMusicFollowsTheSceneWithinAQuarterSecond) {
    Audio a;
    AudioManager& m = a.Start();
    m.SetScene("Woodworking");
    // The first check comes one second after the start and later ones every quarter second.
    // Stopping at 0.99 and adding 0.01 tests both sides of the first.
    a.scheduler.Advance(0.99);
    EXPECT_EQ(m.MusicClip(), "") << "first a second after the start";
    a.scheduler.Advance(0.01);
    EXPECT_EQ(a.device.Clip(kMusic), "Music/Woodworking");
    const size_t plays = a.device.log.size();
    // Two seconds cover several more checks, and none may restart a piece that is already playing.
    a.scheduler.Advance(2);
    EXPECT_EQ(a.device.log.size(), plays) << "the same piece is not started again";

    m.SetScene("LoadingScreen");  // another scene keeps what plays
    a.scheduler.Advance(0.25);
    EXPECT_EQ(a.device.Clip(kMusic), "Music/Woodworking");
    m.SetScene("Blacksmithing");
    a.scheduler.Advance(0.25);
    EXPECT_EQ(a.device.Clip(kMusic), "Music/Blacksmithing");
    EXPECT_TRUE(a.device.log.back().loop);

    // A call left on the scheduler would run on a manager that no longer exists.
    a.manager.reset();
    EXPECT_EQ(a.scheduler.Pending(), 0u) << "a manager that goes takes its calls along";
}

}  // namespace
}  // namespace sawdust

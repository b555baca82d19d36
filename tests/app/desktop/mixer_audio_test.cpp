// The desktop's channels through SDL_mixer's dummy driver: a mute holds on a channel whatever
// starts on it later, so music muted at the start stays silent once its synthesis is done.
#include "app/desktop/mixer_audio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

namespace sawdust::desktop {
namespace {

TEST(MixerAudio, AMutedChannelStaysSilentThroughWhatStartsOnItLater) {
    MixerAudio audio({"Lumber Axe"});
    if (!audio.Available()) GTEST_SKIP() << "no sound device, not even the dummy one";
    const AudioChannel music{AudioGroup::Music, 0};
    const AudioChannel effect{AudioGroup::SFX, 4};
    audio.SetMuted(music, true);
    audio.SetMuted(effect, true);
    audio.Play(music, "Music/Woodworking", 1, true);  // before the sounds are ready: it waits
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!audio.IsPlaying(music) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(audio.IsPlaying(music)) << "the waiting loop starts once synthesised";
    audio.Play(effect, "Lumber Axe", 1.15f, false);
    EXPECT_TRUE(audio.IsPlaying(effect)) << "a pitched copy plays";
    // The music's channel comes first, then the ten interface channels.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(1 + 10 + 4, -1), 0);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME) << "another group is not touched";
    audio.SetMuted(music, false);
    EXPECT_GT(Mix_Volume(0, -1), 0);
    EXPECT_LT(Mix_Volume(0, -1), MIX_MAX_VOLUME) << "the music stays quiet under the effects";
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

}  // namespace
}  // namespace sawdust::desktop

#pragma once

#include <array>
#include <string>
#include <vector>

namespace sawdust {

// The device's sound channels: one for music, ten for the interface and ten for effects. Having
// no sound device is not an error: the game plays silently.
enum class AudioGroup { Music, UI, SFX };
inline constexpr int kGroupChannels[] = {1, 10, 10};
inline constexpr const char* kAudioGroupNames[] = {"music", "ui", "sfx"};

struct AudioChannel {
    AudioGroup group;
    int index;
    bool operator==(const AudioChannel&) const = default;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Replaces whatever the channel plays. `pitch` scales speed and pitch together.
    virtual void Play(AudioChannel channel, const std::string& clip, float pitch, bool loop) = 0;
    virtual bool IsPlaying(AudioChannel channel) const = 0;
    // A muted channel goes on playing without being heard.
    virtual void SetMuted(AudioChannel channel, bool muted) = 0;
    virtual void Pause(AudioChannel channel, bool paused) = 0;
    virtual void Stop(AudioChannel channel) = 0;
};

// What the game asks for by clip name; the audio manager chooses the channel.
class GameAudio {
  public:
    virtual ~GameAudio() = default;
    // An effect of the workshop (a tool's tap) at a random pitch.
    virtual void PlaySFX(const std::string& clip) = 0;
    // A sound of the interface (a click, a window, a refusal).
    virtual void PlayUI(const std::string& clip) = 0;
    // The scene now running, by name: the music follows it.
    virtual void SetScene(std::string scene) = 0;
    // Stores the mute switches (at quit).
    virtual void SavePrefs() = 0;
    // Flips a group's mute switch and stores it.
    virtual void ToggleMute(AudioGroup group) = 0;

    // The interface clips: click, window open, window close.
    static constexpr const char* uiSFX[] = {"Click", "WindowOpen", "WindowClose"};
    void PlayUIClick() { PlayUI(uiSFX[0]); }
    void PlayWindowOpen() { PlayUI(uiSFX[1]); }
    void PlayWindowClose() { PlayUI(uiSFX[2]); }
};

// Headless channels: a one-shot sound holds its channel until EndOneShots (a frame later, for
// the driver), a loop until it is stopped or replaced.
class RecordingAudio final : public AudioOutput {
  public:
    struct Played {
        AudioChannel channel;
        std::string clip;
        float pitch;
        bool loop;
        bool muted;
    };

    void Play(AudioChannel channel, const std::string& clip, float pitch, bool loop) override {
        State& s = At(channel);
        s = {clip, loop, s.muted, false};
        log.push_back({channel, clip, pitch, loop, s.muted});
        if (!s.muted && channel.group != AudioGroup::Music) played.push_back(clip);
    }
    bool IsPlaying(AudioChannel channel) const override {
        return !At(channel).clip.empty() && !At(channel).paused;
    }
    void SetMuted(AudioChannel channel, bool muted) override { At(channel).muted = muted; }
    void Pause(AudioChannel channel, bool paused) override {
        if (!At(channel).clip.empty()) At(channel).paused = paused;
    }
    void Stop(AudioChannel channel) override { At(channel).clip.clear(); }
    void EndOneShots() {
        for (auto& group : channels_) {
            for (State& s : group) {
                if (!s.loop) s.clip.clear();
            }
        }
    }
    const std::string& Clip(AudioChannel channel) const { return At(channel).clip; }
    bool Muted(AudioChannel channel) const { return At(channel).muted; }

    std::vector<std::string> played;  // the sounds a listener heard, in order (not the music)
    std::vector<Played> log;          // every play, heard or muted

  private:
    struct State {
        std::string clip;
        bool loop = false;
        bool muted = false;
        bool paused = false;
    };
    State& At(AudioChannel c) { return channels_[static_cast<size_t>(c.group)][c.index]; }
    const State& At(AudioChannel c) const {
        return channels_[static_cast<size_t>(c.group)][c.index];
    }
    std::array<std::array<State, 10>, 3> channels_;
};

}  // namespace sawdust

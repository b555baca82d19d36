#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/synth.h"
#include "platform/audio.h"

struct Mix_Chunk;

namespace sawdust::desktop {

// The sound channels through SDL_mixer (in the browser, its Web Audio back end): interface clips
// ("Click", "WindowOpen", "WindowClose", "Refuse", "Purchase", "Page", "LevelUp"), each tool's
// tap sound by the tool's name, and each campaign's music ("Music/Woodworking", ...). Without a
// sound device it stays silent. The sounds are synthesised on a thread of their own, so the
// window opens without waiting; a one-shot sound asked for before they are ready is not played,
// a loop starts when it is.
class MixerAudio final : public AudioOutput {
  public:
    explicit MixerAudio(const std::vector<std::string>& toolNames);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(AudioChannel channel, const std::string& clip, float pitch, bool loop) override;
    bool IsPlaying(AudioChannel channel) const override;
    void SetMuted(AudioChannel channel, bool muted) override;
    void Pause(AudioChannel channel, bool paused) override;
    void Stop(AudioChannel channel) override;
    // The whole device, while the game is in the background.
    void Pause(bool paused);
    bool Available() const { return open_; }

  private:
    static constexpr int kChannels = 21;
    static int MixChannel(AudioChannel channel);
    static Mix_Chunk* Load(const Pcm& pcm);
    void Synthesise(std::vector<std::string> toolNames);
    void Start(int channel, Mix_Chunk* chunk, bool loop);

    bool open_ = false;
    // Written by the synthesis thread until `ready_`, read by the game only after.
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<std::string, Pcm> pitched_;  // the effects' samples, played at a pitch of their own
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;  // the loops waiting for the sounds, and starting them, from either thread
    struct Waiting {
        std::string clip;
        bool loop = false;
    };
    Waiting waiting_[kChannels];
    Mix_Chunk* owned_[kChannels] = {};  // a pitched copy a channel plays, freed when replaced
    bool paused_ = false;
    std::thread synthesis_;
};

}  // namespace sawdust::desktop

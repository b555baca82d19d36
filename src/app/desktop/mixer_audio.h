#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace sawdust::desktop {

// Sound through SDL_mixer: interface clips ("Click", "WindowOpen", "WindowClose", "Refuse",
// "Purchase", "Page", "LevelUp"), each tool's
// tap sound by the tool's name, and a quiet music loop. Without a sound device it stays silent.
// The sounds are synthesised on a thread of their own, so the window opens without waiting;
// a sound asked for before they are ready is not played, and the music starts when it is.
class MixerAudio final : public AudioOutput {
  public:
    explicit MixerAudio(const std::vector<std::string>& toolNames);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlaySound(const std::string& clip) override;
    void StartMusic();
    void Pause(bool paused);
    bool Available() const { return open_; }

  private:
    static Mix_Chunk* Load(const std::vector<int16_t>& pcm);
    void Synthesise(std::vector<std::string> toolNames);
    void PlayMusic();

    bool open_ = false;
    // Written by the synthesis thread until `ready_`, read by the game only after.
    std::map<std::string, Mix_Chunk*> clips_;
    Mix_Chunk* music_ = nullptr;
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::mutex music_mutex_;  // whether the music is wanted, and starting it, from either thread
    bool wantMusic_ = false;
    bool paused_ = false;
    std::thread synthesis_;
};

}  // namespace sawdust::desktop

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace sawdust::desktop {

// Sound through SDL_mixer: interface clips ("Click", "WindowOpen", "WindowClose"), each tool's
// tap sound by the tool's name, and a quiet music loop. Without a sound device it stays silent.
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
    Mix_Chunk* Load(const std::vector<int16_t>& pcm);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    Mix_Chunk* music_ = nullptr;
};

}  // namespace sawdust::desktop

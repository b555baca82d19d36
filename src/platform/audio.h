#pragma once

#include <string>
#include <vector>

namespace sawdust {

// Sound effects by clip name. Having no sound device is not an error: the game plays silently.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlaySound(const std::string& clip) = 0;
};

class RecordingAudio final : public AudioOutput {
  public:
    void PlaySound(const std::string& clip) override { played.push_back(clip); }
    std::vector<std::string> played;
};

}  // namespace sawdust

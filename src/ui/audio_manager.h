#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "platform/random.h"

namespace sawdust {

class PreferenceStore;
class Scheduler;

// The game's music, interface sounds and effects on the device's fixed channels, and the three
// mute switches. One lives as long as the front end, so the music plays on across scenes; a
// scene whose platform has none makes its own.
class AudioManager final : public GameAudio {
  public:
    static constexpr int MAX_FXSOURCES = 10;
    static constexpr float MIN_PITCH = 0.85f;
    static constexpr float MAX_PITCH = 1.15f;
    // The music of each campaign, by the names the device knows.
    static constexpr const char* musicLevels[] = {"Music/Woodworking", "Music/Blacksmithing"};

    // Any of the pointers may be null (no device: silent; no scheduler: StartBGM by hand). The
    // pitches draw from `random`, else from a source of their own: the game's draws stay the
    // same however many sounds play.
    AudioManager(AudioOutput* device, PreferenceStore* prefs, Scheduler* scheduler,
                 RandomSource* random = nullptr);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void PlaySFX(const std::string& clip) override;
    void PlayUI(const std::string& clip) override;
    void PlayLoop(const std::string& clip);

    void ToggleMuteMusic() { ToggleMute(AudioGroup::Music); }
    void ToggleMuteUI() { ToggleMute(AudioGroup::UI); }
    void ToggleMuteSFX() { ToggleMute(AudioGroup::SFX); }
    void ToggleMute(AudioGroup group) override;
    // 1 when the group plays, -1 when muted.
    int32_t Status(AudioGroup group) const { return status_[static_cast<size_t>(group)]; }
    // Reads the three switches (an absent or 0 key is stored as 1) and applies them.
    void CheckMuteStatus();
    void SavePrefs() override;

    void PauseSFX() {
        ForEachEffect([this](AudioChannel c) { device_->Pause(c, true); });
    }
    void UnpauseSFX() {
        ForEachEffect([this](AudioChannel c) { device_->Pause(c, false); });
    }
    void StopSFX() {
        ForEachEffect([this](AudioChannel c) { device_->Stop(c); });
    }
    float TransposeAudio();

    // The scene now running, by name; its music follows at the next StartBGM.
    void SetScene(std::string scene) override { scene_ = std::move(scene); }
    void StartBGM();
    void SetBGM();
    // The clip the music channel holds, empty before any campaign.
    const std::string& MusicClip() const { return musicClip_; }

    // The preference key of each group's switch.
    static constexpr const char* kMuteKeys[] = {"MusicMuted", "UIMuted", "SFXMuted"};

  private:
    // The first channel of 0-8 that is free, else 0: channel 9 is the loop's.
    AudioChannel FreeChannel(AudioGroup group) const;
    void ApplyMute(AudioGroup group);
    template <typename F>
    void ForEachEffect(const F& f) {
        if (!device_) return;
        for (int i = 0; i < MAX_FXSOURCES; ++i) f({AudioGroup::SFX, i});
    }

    AudioOutput* device_;
    PreferenceStore* prefs_;
    SeededRandom ownRandom_;
    RandomSource* random_;
    Scheduler* scheduler_;
    int32_t status_[3] = {1, 1, 1};
    std::string scene_;
    std::string musicClip_;
};

}  // namespace sawdust

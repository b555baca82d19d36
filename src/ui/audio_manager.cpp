/*
 * Plays music, interface sounds and effects through the output device, and keeps a mute status per
 * group that is mirrored in the preferences. One-shot sounds take a free channel of their group,
 * while the music and the looping effect each have a fixed one. A repeating scheduler call
 * compares the scene's track with the one held and starts it when they differ. Mute changes go to
 * the status first, then to the device and the preferences.
 */
#include "ui/audio_manager.h"

#include "platform/preferences.h"
#include "platform/scheduler.h"

namespace sawdust {

namespace {

constexpr AudioChannel kMusicChannel{AudioGroup::Music, 0};
// Channel 9, the one FreeChannel's search leaves out, so a one-shot effect never takes the loop's
// place.
constexpr AudioChannel kLoopChannel{AudioGroup::SFX, AudioManager::MAX_FXSOURCES - 1};
constexpr AudioGroup kGroups[] = {AudioGroup::Music, AudioGroup::UI, AudioGroup::SFX};

size_t Index(AudioGroup group) {
    return static_cast<size_t>(group);
}

}  // namespace

AudioManager::AudioManager(AudioOutput* device, PreferenceStore* prefs, Scheduler* scheduler,
                           RandomSource* random)
    : device_(device),
      prefs_(prefs),
      random_(random ? random : &ownRandom_),
      scheduler_(scheduler) {
    // The music follows the scene a little after it starts, so a switch needs no call of its own.
    if (scheduler_)
        scheduler_->InvokeRepeating(this, "StartBGM", 1.0, 0.25, [this] { StartBGM(); });
    CheckMuteStatus();
}

AudioManager::~AudioManager() {
    // The repeating call captures this object, so it must be cancelled before the object is gone.
    if (scheduler_) scheduler_->CancelAll(this);
    SavePrefs();
}

// Uses the device unchecked: callers test it for null first. With channels 0 to 8 all busy it
// hands out 0 again.
AudioChannel AudioManager::FreeChannel(AudioGroup group) const {
    for (int i = 0; i < MAX_FXSOURCES - 1; ++i) {
        if (!device_->IsPlaying({group, i})) return {group, i};
    }
    return {group, 0};
}

void AudioManager::PlaySFX(const std::string& clip) {
    if (!device_) return;
    device_->Play(FreeChannel(AudioGroup::SFX), clip, TransposeAudio(), false);
}

void AudioManager::PlayUI(const std::string& clip) {
    if (!device_) return;
    device_->Play(FreeChannel(AudioGroup::UI), clip, 1.0f, false);
}

void AudioManager::PlayLoop(const std::string& clip) {
    if (device_) device_->Play(kLoopChannel, clip, 1.0f, true);
}

float AudioManager::TransposeAudio() {
    return random_->Range(MIN_PITCH, MAX_PITCH);
}

void AudioManager::CheckMuteStatus() {
    for (AudioGroup group : kGroups) {
        const char* key = kMuteKeys[Index(group)];
        const int32_t stored = prefs_ ? prefs_->GetInt(key) : 0;
        if (prefs_ && stored == 0) prefs_->SetInt(key, 1);
        // Anything but -1 counts as playing, so the status is 1 or -1 and ToggleMute can flip it
        // by changing the sign.
        status_[Index(group)] = stored == -1 ? -1 : 1;
        ApplyMute(group);
    }
}

void AudioManager::ApplyMute(AudioGroup group) {
    if (!device_) return;
    const bool muted = Status(group) == -1;
    for (int i = 0; i < kGroupChannels[Index(group)]; ++i) device_->SetMuted({group, i}, muted);
}

void AudioManager::ToggleMute(AudioGroup group) {
    status_[Index(group)] = -Status(group);
    ApplyMute(group);
    SavePrefs();
}

void AudioManager::SavePrefs() {
    if (!prefs_) return;
    for (AudioGroup group : kGroups) prefs_->SetInt(kMuteKeys[Index(group)], Status(group));
}

void AudioManager::StartBGM() {
    SetBGM();
}

void AudioManager::SetBGM() {
    static constexpr const char* kScenes[] = {"Woodworking", "Blacksmithing"};
    for (size_t i = 0; i < std::size(kScenes); ++i) {
        if (scene_ != kScenes[i]) continue;
        // Without this test the repeating call would start the same track over each time. A scene
        // in neither entry of kScenes leaves the current music alone.
        if (musicClip_ != musicLevels[i]) {
            musicClip_ = musicLevels[i];
            if (device_) device_->Play(kMusicChannel, musicClip_, 1.0f, true);
        }
        return;
    }
}

}  // namespace sawdust

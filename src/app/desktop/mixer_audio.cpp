#include "app/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "app/desktop/synth.h"

namespace sawdust::desktop {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kMusicVolume = MIX_MAX_VOLUME / 6;
}  // namespace

MixerAudio::MixerAudio(const std::vector<std::string>& toolNames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate * 2, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sawdust: no sound (" << SDL_GetError() << "); playing silently\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(16);
    Mix_ReserveChannels(1);  // the music's own channel
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    Synthesise(toolNames);  // a browser page without threads: before the first frame
#else
    synthesis_ = std::thread(&MixerAudio::Synthesise, this, toolNames);
#endif
}

void MixerAudio::Synthesise(std::vector<std::string> toolNames) {
    clips_["Click"] = Load(SynthClick());
    clips_["WindowOpen"] = Load(SynthWindow(true));
    clips_["WindowClose"] = Load(SynthWindow(false));
    clips_["Refuse"] = Load(SynthRefuse());
    clips_["Purchase"] = Load(SynthPurchase());
    clips_["Page"] = Load(SynthPage());
    clips_["LevelUp"] = Load(SynthLevelUp());
    for (const std::string& tool : toolNames) {
        if (stop_) return;  // a quit right after the start does not wait for every sound
        if (!clips_.contains(tool)) clips_[tool] = Load(SynthTool(tool));
    }
    if (stop_) return;
    music_ = Load(SynthMusicLoop());
    const std::lock_guard lock(music_mutex_);
    ready_ = true;
    if (wantMusic_) PlayMusic();
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    stop_ = true;
    if (synthesis_.joinable()) synthesis_.join();
    // Closed at once: no fade is waited for on the way out.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_FreeChunk(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Load(const std::vector<int16_t>& pcm) {
    const std::vector<uint8_t> wav = EncodeWav(pcm);
    // The mixer converts the file to the device's format and keeps its own copy.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void MixerAudio::PlaySound(const std::string& clip) {
    if (!ready_) return;
    const auto it = clips_.find(clip);
    if (it != clips_.end() && it->second) Mix_PlayChannel(-1, it->second, 0);
}

void MixerAudio::StartMusic() {
    if (!open_) return;
    const std::lock_guard lock(music_mutex_);
    wantMusic_ = true;
    if (ready_) PlayMusic();
}

void MixerAudio::PlayMusic() {
    if (!music_) return;
    Mix_Volume(kMusicChannel, kMusicVolume);
    Mix_PlayChannel(kMusicChannel, music_, -1);
    if (paused_) Mix_Pause(kMusicChannel);  // ready while the game is in the background
}

void MixerAudio::Pause(bool paused) {
    if (!open_) return;
    const std::lock_guard lock(music_mutex_);
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace sawdust::desktop

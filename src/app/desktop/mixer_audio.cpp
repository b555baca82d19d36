/*
 * Plays the game's generated sounds on SDL_mixer channels. The constructor opens the device and
 * has Synthesise make the samples, on a thread where there are threads. Until `ready_` is set,
 * Play only notes loops in `waiting_`, and Synthesise starts them at its end; `mutex_` guards that
 * handover. After it the clip maps are only read, so Play uses them without the lock. When the
 * device does not open, `open_` stays false and the public calls do nothing.
 */
#include "app/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>

namespace sawdust::desktop {

namespace {

// MIX_MAX_VOLUME is 128, so the whole-number division gives 21.
constexpr int kMusicVolume = MIX_MAX_VOLUME / 6;  // quiet under the effects

// `pcm` played `pitch` times faster: higher and shorter, as a tape sped up.
Pcm Transposed(const Pcm& pcm, float pitch) {
    // Must come first: with no samples, `size() - 1` below would wrap round to a huge index.
    if (pcm.empty()) return pcm;
    Pcm out(static_cast<size_t>(static_cast<float>(pcm.size()) / pitch));
    for (size_t i = 0; i < out.size(); ++i) {
        // The place in the source that output sample `i` falls on, blended from its two
        // neighbours. At pitch 1.5, sample 3 reads at 4.5: half of sample 4 and half of sample 5.
        // The clamps keep both indexes inside the source at its end.
        const float at = static_cast<float>(i) * pitch;
        const auto low = std::min(static_cast<size_t>(at), pcm.size() - 1);
        const size_t high = std::min(low + 1, pcm.size() - 1);
        const float w = at - static_cast<float>(low);
        out[i] = static_cast<int16_t>(std::lround(pcm[low] * (1 - w) + pcm[high] * w));
    }
    return out;
}

}  // namespace

MixerAudio::MixerAudio(const std::vector<std::string>& toolNames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate * 2, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sawdust: no sound (" << SDL_GetError() << "); playing silently\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kChannels);  // every channel is chosen by the game
    Mix_Volume(MixChannel({AudioGroup::Music, 0}), kMusicVolume);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    Synthesise(toolNames);  // a browser page without threads: before the first frame
#else
    // The thread gets its own copy of the names, since the constructor's argument may be gone
    // while it runs.
    synthesis_ = std::thread(&MixerAudio::Synthesise, this, toolNames);
#endif
}

void MixerAudio::Synthesise(std::vector<std::string> toolNames) {
    pitched_["Click"] = SynthClick();
    pitched_["WindowOpen"] = SynthWindow(true);
    pitched_["WindowClose"] = SynthWindow(false);
    pitched_["Refuse"] = SynthRefuse();
    pitched_["Purchase"] = SynthPurchase();
    pitched_["Page"] = SynthPage();
    pitched_["LevelUp"] = SynthLevelUp();
    for (const std::string& tool : toolNames) {
        if (stop_) return;  // a quit right after the start does not wait for every sound
        // A tool that both campaigns have is made once, and one named like an interface clip
        // leaves that clip as it is.
        if (!pitched_.contains(tool)) pitched_[tool] = SynthTool(tool);
    }
    for (const auto& [name, pcm] : pitched_) clips_[name] = Load(pcm);
    static const char* kMusic[kMusicPieces] = {"Music/Woodworking", "Music/Blacksmithing"};
    for (int piece = 0; piece < kMusicPieces; ++piece) {
        if (stop_) return;
        clips_[kMusic[piece]] = Load(SynthMusicLoop(piece));
    }
    // Setting `ready_` and starting the waiting loops under one lock means no loop is lost: Play
    // has either noted it before this or sees `ready_` and starts it itself.
    const std::lock_guard lock(mutex_);
    ready_ = true;
    for (int channel = 0; channel < kChannels; ++channel) {
        Waiting& w = waiting_[channel];
        const auto it = clips_.find(w.clip);
        if (it != clips_.end()) Start(channel, it->second, w.loop);
        w = {};
    }
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    stop_ = true;
    // The thread writes `clips_`, so it must have ended before the chunks are freed.
    if (synthesis_.joinable()) synthesis_.join();
    // Closed at once: no fade is waited for on the way out.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    for (Mix_Chunk* chunk : owned_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::MixChannel(AudioChannel channel) {
    int first = 0;
    // The groups lie one after another: after groups of 2 and 3 channels, index 1 of the next is 2
    // + 3 + 1 = 6. The result indexes `waiting_` and `owned_`, so it must stay below kChannels.
    for (int g = 0; g < static_cast<int>(channel.group); ++g) first += kGroupChannels[g];
    return first + channel.index;
}

Mix_Chunk* MixerAudio::Load(const Pcm& pcm) {
    // Has to live until the load returns, because the reader works directly on this memory. The
    // final 1 makes the mixer close the reader.
    const std::vector<uint8_t> wav = EncodeWav(pcm);
    // The mixer converts the file to the device's format and keeps its own copy.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void MixerAudio::Start(int channel, Mix_Chunk* chunk, bool loop) {
    if (!chunk) return;
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Pausing the device reaches only sounds already started, so a new one has to be paused by
    // itself.
    if (paused_) Mix_Pause(channel);  // ready while the game is in the background
}

void MixerAudio::Play(AudioChannel channel, const std::string& clip, float pitch, bool loop) {
    if (!open_) return;
    const int mix = MixChannel(channel);
    if (!ready_) {
        const std::lock_guard lock(mutex_);
        // Asked again under the lock, as the synthesis may have finished since the first look. A
        // later loop on the same channel replaces the one noted before.
        if (!ready_) {
            if (loop) waiting_[mix] = {clip, loop};
            return;
        }
    }
    // Halted first, because the channel may still be playing the pitched copy freed next.
    Mix_HaltChannel(mix);
    Mix_FreeChunk(owned_[mix]);
    owned_[mix] = nullptr;
    const auto source = pitched_.find(clip);
    // A pitch within 0.001 of 1 uses the shared clip. Music is not in `pitched_`, so it plays
    // unchanged at whatever pitch is asked for.
    if (std::abs(pitch - 1) > 1e-3f && source != pitched_.end()) {
        owned_[mix] = Load(Transposed(source->second, pitch));
        Start(mix, owned_[mix], loop);
        return;
    }
    const auto it = clips_.find(clip);
    if (it != clips_.end()) Start(mix, it->second, loop);
}

bool MixerAudio::IsPlaying(AudioChannel channel) const {
    // A paused channel still counts as playing.
    return open_ && Mix_Playing(MixChannel(channel)) != 0;
}

void MixerAudio::SetMuted(AudioChannel channel, bool muted) {
    if (!open_) return;
    const int mix = MixChannel(channel);
    const int full = channel.group == AudioGroup::Music ? kMusicVolume : MIX_MAX_VOLUME;
    // Only the volume changes, so a muted loop runs on silently and is heard from its current
    // place when unmuted.
    Mix_Volume(mix, muted ? 0 : full);
}

void MixerAudio::Pause(AudioChannel channel, bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(MixChannel(channel));
    } else {
        Mix_Resume(MixChannel(channel));
    }
}

void MixerAudio::Stop(AudioChannel channel) {
    if (open_) Mix_HaltChannel(MixChannel(channel));
}

void MixerAudio::Pause(bool paused) {
    if (!open_) return;
    // Keeps the synthesis thread from starting loops halfway through: they have either started and
    // are paused here, or they start later and see `paused_`.
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace sawdust::desktop

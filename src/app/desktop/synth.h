#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sawdust::desktop {

// The game's own sounds, synthesised as 16-bit mono PCM at kSampleRate.
inline constexpr int kSampleRate = 22050;
using Pcm = std::vector<int16_t>;

Pcm SynthClick();
Pcm SynthWindow(bool opening);
// A refused tap, a purchase or claim, a page turn, a level gained.
Pcm SynthRefuse();
Pcm SynthPurchase();
Pcm SynthPage();
Pcm SynthLevelUp();
// The tap sound of a tool, chosen by the kind of tool its name names.
Pcm SynthTool(const std::string& toolName);
// A calm loop of plucked notes over a soft pad; its end joins its start.
Pcm SynthMusicLoop();

// A RIFF/WAVE file image of `pcm`, for loaders that read files.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace sawdust::desktop

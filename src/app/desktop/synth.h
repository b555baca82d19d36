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
// The music of a campaign (0 Woodworking, 1 Blacksmithing): a few calm bars of notes over a
// soft pad, whose end runs into its start without a seam (synth_music.cpp).
inline constexpr int kMusicPieces = 2;
Pcm SynthMusicLoop(int piece);

// Float samples in -1..1 as PCM, clipped.
Pcm ToPcm(const std::vector<float>& samples);

// A RIFF/WAVE file image of `pcm`, for loaders that read files.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace sawdust::desktop

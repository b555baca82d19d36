#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/desktop/synth.h"

namespace sawdust::desktop {

namespace {

constexpr float kTau = 6.2831853f;
constexpr int kBeats = 32;  // four bars of eight beats
constexpr int kRest = -1;

// One campaign's piece: a melody of scale steps, one chord root per bar, and how the notes ring.
struct MusicPiece {
    float beatsPerMinute;
    float scale[6];
    int melody[kBeats];
    float chords[4];
    float overtone;  // the second partial's ratio: 2 is a plucked string, about 2.76 a bell
    float decay;
};

constexpr MusicPiece kPieces[kMusicPieces] = {
    // Woodworking: a major pentatonic on plucked strings.
    {84,
     {261.6f, 293.7f, 329.6f, 392.0f, 440.0f, 523.3f},
     {0, 2, 4, 3, 2, 4, 5, 4, 3, 2, 1, 2, 0, kRest, 2,     kRest,
      4, 3, 2, 4, 5, 4, 3, 1, 2, 3, 2, 1, 0, kRest, kRest, kRest},
     {130.8f, 110.0f, 174.6f, 146.8f},
     2.0f,
     4},
    // Blacksmithing: a slower minor pentatonic rung like small anvils.
    {72,
     {220.0f, 261.6f, 293.7f, 329.6f, 392.0f, 440.0f},
     {0, kRest, 2, 3, 4, kRest, 3, 2, 1, kRest, 2, 0, kRest, kRest, 0,     kRest,
      3, kRest, 4, 5, 4, kRest, 3, 2, 1, 2,     3, 1, 0,     kRest, kRest, kRest},
     {110.0f, 87.3f, 98.0f, 82.4f},
     2.76f,
     5},
};

// Adds a sample at `index` of a loop: what rings past the end sounds at its start, so the
// loop's last samples run into its first.
void AddLooped(std::vector<float>& loop, size_t index, float value) {
    loop[index % loop.size()] += value;
}

void Note(std::vector<float>& loop, float start, float seconds, float f, float volume,
          const MusicPiece& piece) {
    const auto first = static_cast<size_t>(start * kSampleRate);
    const auto count = static_cast<size_t>(seconds * kSampleRate);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float ring = std::min(1.0f, t * 400) * std::exp(-t * piece.decay) *
                           std::min(1.0f, (seconds - t) * 50);
        const float v = std::sin(kTau * f * t) + 0.25f * std::sin(kTau * f * piece.overtone * t);
        AddLooped(loop, first + i, v * volume * ring);
    }
}

}  // namespace

Pcm SynthMusicLoop(int index) {
    const MusicPiece& piece = kPieces[std::clamp(index, 0, kMusicPieces - 1)];
    const float beat = 60.0f / piece.beatsPerMinute;
    std::vector<float> loop(static_cast<size_t>(beat * kBeats * kSampleRate), 0);
    for (int b = 0; b < kBeats; ++b) {
        if (piece.melody[b] == kRest) continue;
        const float f = piece.scale[piece.melody[b]];
        Note(loop, beat * static_cast<float>(b), beat * 1.5f, f, 0.16f, piece);
    }
    // A slow pad under each bar, swelling and fading within it.
    const size_t barSamples = loop.size() / std::size(piece.chords);
    for (size_t bar = 0; bar < std::size(piece.chords); ++bar) {
        for (float ratio : {1.0f, 1.5f, 2.0f}) {
            const float f = piece.chords[bar] * ratio;
            for (size_t i = 0; i < barSamples; ++i) {
                const float t = static_cast<float>(i) / kSampleRate;
                const float swell = std::sin(3.14159f * static_cast<float>(i) / barSamples);
                AddLooped(loop, bar * barSamples + i, std::sin(kTau * f * t) * 0.05f * swell);
            }
        }
    }
    return ToPcm(loop);
}

}  // namespace sawdust::desktop

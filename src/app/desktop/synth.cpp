/*
 * Builds the game's short sound effects from arithmetic alone, with no recorded samples. Each
 * effect starts with an empty float buffer, lets Tone and Burst add layers at chosen start times,
 * and passes the sum to ToPcm, which clips and converts it once. The helpers lengthen the buffer
 * as needed, so an effect lasts until its latest layer ends. EncodeWav wraps finished samples in a
 * WAV header for loaders that expect a file.
 */
#include "app/desktop/synth.h"

#include <algorithm>
#include <cmath>

namespace sawdust::desktop {

namespace {

constexpr float kTau = 6.2831853f;

// Float samples, mixed into and then converted once.
using Buffer = std::vector<float>;

size_t Samples(float seconds) {
    // Rounds down: 0.05 s is 1102 samples, not 1102.5.
    return static_cast<size_t>(seconds * kSampleRate);
}

// A deterministic noise source, so every run sounds (and tests) the same.
class Noise {
  public:
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The top 24 bits fit
        // a float exactly, and dividing by 2^23 and subtracting 1 gives values from -1 up to just
        // below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

  private:
    uint32_t state_ = 12345;
};

// A decaying tone whose frequency slides from `from` to `to`.
void Tone(Buffer& out, float start, float seconds, float from, float to, float volume,
          float decay) {
    const size_t first = Samples(start);
    const size_t count = Samples(seconds);
    // Only ever grows, filling with silence, so layers can be added in any order and overlap.
    if (out.size() < first + count) out.resize(first + count);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float f = from + (to - from) * t / seconds;
        // The phase is summed step by step because the frequency moves; computing the sine from f
        // * t would make the slide overshoot its target.
        phase += kTau * f / kSampleRate;
        // Fades in over the first 2.5 ms, so the tone does not begin with a click.
        const float attack = std::min(1.0f, t * 400);
        out[first + i] += std::sin(phase) * volume * attack * std::exp(-t * decay);
    }
}

// Noise through a one-pole low-pass: `brightness` near 1 is hiss, near 0 a thud.
void Burst(Buffer& out, float start, float seconds, float brightness, float volume, float decay) {
    const size_t first = Samples(start);
    const size_t count = Samples(seconds);
    if (out.size() < first + count) out.resize(first + count);
    // A fresh source per burst: bursts all start from the same noise and differ only by filter,
    // volume and decay.
    Noise noise;
    float low = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Moves a fraction of the way towards the new noise value. At 0.9 it nearly follows it, at
        // 0.05 it barely stirs and only the slow part is left.
        low += (noise.Next() - low) * brightness;
        out[first + i] += low * volume * std::exp(-t * decay);
    }
}

bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

}  // namespace

Pcm SynthClick() {
    Buffer b;
    Tone(b, 0, 0.05f, 1800, 1200, 0.35f, 80);
    Burst(b, 0, 0.02f, 0.9f, 0.15f, 200);
    return ToPcm(b);
}

Pcm SynthRefuse() {
    // Two low, dull notes falling: "no".
    Buffer b;
    Tone(b, 0, 0.09f, 220, 200, 0.22f, 22);
    Tone(b, 0.1f, 0.14f, 175, 150, 0.22f, 20);
    Burst(b, 0, 0.05f, 0.05f, 0.08f, 60);
    return ToPcm(b);
}

Pcm SynthPurchase() {
    // A bright rising pair, like a coin on the counter.
    Buffer b;
    Tone(b, 0, 0.12f, 988, 988, 0.2f, 22);
    Tone(b, 0.07f, 0.25f, 1319, 1319, 0.2f, 14);
    Tone(b, 0.07f, 0.25f, 2637, 2637, 0.04f, 20);
    return ToPcm(b);
}

Pcm SynthPage() {
    // A soft paper swish.
    Buffer b;
    Burst(b, 0, 0.12f, 0.12f, 0.12f, 30);
    return ToPcm(b);
}

Pcm SynthLevelUp() {
    // A short rising arpeggio.
    Buffer b;
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        Tone(b, 0.07f * static_cast<float>(i), 0.3f, notes[i], notes[i], 0.16f, 9);
    }
    return ToPcm(b);
}

Pcm SynthWindow(bool opening) {
    Buffer b;
    const float low = 520;
    const float high = 780;
    // Opening plays 520 then 780 Hz. Closing plays 780, then 520 sinking to 468.
    Tone(b, 0, 0.12f, opening ? low : high, opening ? low : high, 0.25f, 18);
    Tone(b, 0.07f, 0.18f, opening ? high : low, opening ? high : low * 0.9f, 0.25f, 14);
    Burst(b, 0, 0.15f, 0.08f, 0.12f, 25);
    return ToPcm(b);
}

Pcm SynthTool(const std::string& toolName) {
    Buffer b;
    // The first match wins and case counts, so the order of the tests matters: "Pickaxe" has no
    // "Axe" in it and falls through to the metallic strike at 1500 Hz.
    if (Has(toolName, "Axe")) {
        Burst(b, 0, 0.18f, 0.25f, 0.9f, 30);
        Tone(b, 0, 0.15f, 140, 70, 0.5f, 25);
    } else if (Has(toolName, "Scissors") || Has(toolName, "Shears")) {
        Burst(b, 0, 0.05f, 0.95f, 0.5f, 90);
        Burst(b, 0.07f, 0.05f, 0.95f, 0.4f, 90);
    } else if (Has(toolName, "Knife")) {
        Burst(b, 0, 0.22f, 0.7f, 0.35f, 12);
        Tone(b, 0, 0.2f, 2400, 2000, 0.06f, 15);
    } else if (Has(toolName, "Saw")) {
        // Strokes start 0.09 s apart and last 0.08 s, which leaves a short gap between them.
        for (int i = 0; i < 3; ++i) Burst(b, 0.09f * static_cast<float>(i), 0.08f, 0.6f, 0.45f, 25);
    } else if (Has(toolName, "Shovel")) {
        Burst(b, 0, 0.25f, 0.35f, 0.55f, 14);
    } else if (Has(toolName, "Pot")) {
        for (int i = 0; i < 4; ++i) {
            const float at = 0.05f * static_cast<float>(i);
            // Starting pitches are 300, 390, 480 and 570 Hz, all sliding to 500, so the first
            // three rise and the last falls.
            Tone(b, at, 0.06f, 300 + 90 * static_cast<float>(i), 500, 0.2f, 60);
        }
    } else if (Has(toolName, "Grabber")) {
        Tone(b, 0, 0.05f, 900, 700, 0.3f, 70);
        Tone(b, 0.06f, 0.05f, 1100, 800, 0.3f, 70);
    } else {  // hammers, picks, headers: a metallic strike
        Burst(b, 0, 0.03f, 0.9f, 0.5f, 120);
        const float pitch = Has(toolName, "Pick") ? 1500 : Has(toolName, "Claw") ? 1100 : 880;
        Tone(b, 0, 0.45f, pitch, pitch, 0.35f, 9);
        // A partial that is not a whole multiple sounds like struck metal; it is quieter and dies
        // away sooner than the main note.
        Tone(b, 0, 0.45f, pitch * 2.76f, pitch * 2.76f, 0.12f, 14);
    }
    return ToPcm(b);
}

Pcm ToPcm(const std::vector<float>& in) {
    Pcm out(in.size());
    std::transform(in.begin(), in.end(), out.begin(), [](float v) {
        // Layers can add up beyond 1, and clamping first keeps the result within 16 bits: 0.5
        // becomes 16000, and 1.7 becomes 32000 like 1.0.
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000));
    });
    return out;
}

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    std::vector<uint8_t> out;
    const auto put = [&out](uint32_t value, int bytes) {
        // Lowest byte first, as the format requires whatever the machine's own byte order: 22050
        // in four bytes is 22 56 00 00 in hex.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&out](const char* name) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(name[i]));
    };
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    tag("RIFF");
    // The size counts what follows this field: 36 more header bytes and the samples. Empty input
    // still gives a complete 44-byte header.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    // Bytes per second, then below it bytes per sample frame and bits per sample. All three follow
    // from 16-bit mono and must change together with it.
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int16_t sample : pcm) put(static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace sawdust::desktop

#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace sawdust {

// Uniform draws. Integer ranges include `min` and exclude `maxExclusive`; float ranges include
// both bounds.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int Range(int min, int maxExclusive) = 0;
    virtual float Range(float min, float max) = 0;

    // A percentage chance: succeeds when `chance` is at least a draw of 1 to 100.
    bool Chance(float chance) { return chance >= static_cast<float>(Range(1, 101)); }
};

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;

  private:
    std::mt19937_64 engine_;
};

// Returns queued draws first, so a test can force a lucky roll or a failed chance; falls back to
// a seeded source when the queue is empty. A queued value outside the asked range is clamped into
// it, so a script can say "lowest" with 0 and "highest" with a large number.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(uint64_t seed = 1) : fallback_(seed) {}
    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }
    void Seed(uint64_t seed) { fallback_.Seed(seed); }
    size_t PendingInts() const { return ints_.size(); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_;
};

}  // namespace sawdust

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <variant>

namespace ravenmark {

// The game's one source of random numbers. The mapping from raw bits to ranges is our own, so
// the same seed gives the same numbers on every standard library.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // An integer in [a, b); a when b <= a.
    virtual int Range(int a, int b) = 0;
    // A real number in [a, b], both ends possible.
    virtual float Range(float a, float b) = 0;
    // A real number in [0, 1], both ends possible.
    float Value() { return Range(0.0f, 1.0f); }
};

// xoshiro128** seeded through splitmix64: small, fast and with a fixed, documented sequence.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    int Range(int a, int b) override;
    float Range(float a, float b) override;

  private:
    uint32_t state_[4] = {};
};

// Answers with the rolls a test scripted, in order; when the script runs out it falls back to a
// seeded source. An integer roll outside [a, b) is clamped into it, a real roll into [a, b].
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(uint64_t fallbackSeed = 1) : fallback_(fallbackSeed) {}

    ScriptedRandom& PushInt(int value);
    ScriptedRandom& PushFloat(float value);
    size_t pending() const { return script_.size(); }

    int Range(int a, int b) override;
    float Range(float a, float b) override;

  private:
    std::deque<std::variant<int, float>> script_;
    SeededRandom fallback_;
};

}  // namespace ravenmark

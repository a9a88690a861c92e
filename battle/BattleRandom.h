#pragma once
#include <cstdint>
#include <memory>

#include "platform/Random.h"

namespace ravenmark {

// A battle's randomness, seeded once when the battle starts. Every rule that
// rolls (a dodge, a block, a target, a drop) draws from `rules()` in the order
// the rules run, and the rolls are counted so that two runs of one battle can
// be compared roll for roll. What only the player sees (where a floating text
// or a spark lands, an arc's height) draws from `presentation()`, so a change
// of look never moves a rule's roll.
class BattleRandom {
  public:
    explicit BattleRandom(uint64_t seed = 1) { Seed(seed); }
    // A copied controller starts its streams afresh from the same seed.
    BattleRandom(const BattleRandom& other) { Seed(other.seed_); }
    BattleRandom& operator=(const BattleRandom& other) {
        if (this != &other) Seed(other.seed_);
        return *this;
    }

    // Both streams start over from `seed`; the count of rule rolls restarts.
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Tests answer the rule rolls from a script; the count goes on.
    void ReplaceRules(std::unique_ptr<RandomSource> source) { rules_.inner = std::move(source); }

    RandomSource& rules() { return rules_; }
    RandomSource& presentation() { return presentation_; }
    uint64_t ruleRolls() const { return rules_.rolls; }

  private:
    struct Counted final : RandomSource {
        std::unique_ptr<RandomSource> inner;
        uint64_t rolls = 0;
        int Range(int a, int b) override {
            ++rolls;
            return inner->Range(a, b);
        }
        float Range(float a, float b) override {
            ++rolls;
            return inner->Range(a, b);
        }
    };

    uint64_t seed_ = 1;
    Counted rules_;
    SeededRandom presentation_;
};

}  // namespace ravenmark

#include "battle/BattleRandom.h"

namespace ravenmark {

void BattleRandom::Seed(uint64_t seed) {
    seed_ = seed;
    rules_.inner = std::make_unique<SeededRandom>(seed);
    rules_.rolls = 0;
    // A stream of its own: the same battle seed gives other numbers here.
    presentation_.Seed(seed ^ 0x9d2c5680a1f3b7e5ULL);
}

}  // namespace ravenmark

/*
 * Produces repeatable random numbers and scripted ones for tests. Seed spreads one 64-bit seed
 * over four state words, NextUInt advances them, and the seeded Range methods map its bits to the
 * wanted limits. The scripted source uses up its queue first and then passes calls to its own
 * seeded source, whose sequence the scripted rolls don't advance.
 */
#include "platform/Random.h"

#include <algorithm>

namespace ravenmark {
namespace {

// Advances x through the reference, so repeated calls give successive outputs.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 31; at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void SeededRandom::Seed(uint64_t seed) {
    // The two calls mix different counter values with a one-to-one function, so a and b differ and
    // the state can't be all zero, where the generator would stick.
    const uint64_t a = SplitMix64(seed);
    const uint64_t b = SplitMix64(seed);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t SeededRandom::NextUInt() {
    // Both the result and t need state_[1] from before the update, and the updates below feed each
    // other, so their order fixes the sequence.
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int SeededRandom::Range(int a, int b) {
    // An empty range returns without using up a random number.
    if (b <= a) return a;
    // Lemire's multiply-shift with rejection: unbiased for every span.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // The high 32 bits are the offset from a. With span 6, a draw of 2147483649 gives 3 * 2^32 +
    // 6, so the offset is 3.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: 4 for span 6, so low parts 0 to 3 are redrawn and each offset
        // keeps equally many draws. A power of two gives 0 and no redraw.
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

float SeededRandom::Range(float a, float b) {
    // 24 random bits over 2^24 steps, both ends included.
    const float unit = static_cast<float>(NextUInt() >> 8) / 16777215.0f;
    // Reversed limits work too: the result then runs from a down to b.
    return a + (b - a) * unit;
}

ScriptedRandom& ScriptedRandom::PushInt(int value) {
    script_.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushFloat(float value) {
    script_.emplace_back(value);
    return *this;
}

int ScriptedRandom::Range(int a, int b) {
    if (script_.empty()) return fallback_.Range(a, b);
    // The roll is taken before the limits are checked, so an empty range uses one up as well. A
    // float roll loses its fraction: 2.9 counts as 2.
    const auto roll = script_.front();
    script_.pop_front();
    const int value =
        std::holds_alternative<int>(roll) ? std::get<int>(roll) : static_cast<int>(std::get<float>(roll));
    if (b <= a) return a;
    return std::clamp(value, a, b - 1);
}

float ScriptedRandom::Range(float a, float b) {
    if (script_.empty()) return fallback_.Range(a, b);
    const auto roll = script_.front();
    script_.pop_front();
    const float value =
        std::holds_alternative<float>(roll) ? std::get<float>(roll) : static_cast<float>(std::get<int>(roll));
    // clamp needs its lower limit first, so reversed limits are put in order.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace ravenmark

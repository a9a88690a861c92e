#pragma once
// Integer results that would leave the int range stop at its ends instead of wrapping. Only a
// damaged save or an extreme table row gets there, and a wrapped result would turn a limit check
// around (a negative total passes any storage limit, a negative maximum level refuses every
// gain), while the saturated one keeps the check's meaning.
#include <cstdint>
#include <limits>

namespace ravenmark {

constexpr int32_t SaturateToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt(static_cast<int64_t>(a) + b);
}

// a × b + c in 64 bits, saturated to the int range; every product of two ints fits in 64 bits.
constexpr int32_t SaturatingMulAdd(int32_t a, int32_t b, int32_t c) {
    return SaturateToInt(static_cast<int64_t>(a) * b + c);
}

// a × b for 64-bit factors, saturated to the 64-bit range.
constexpr int64_t SaturatingMul64(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace ravenmark

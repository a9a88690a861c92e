/*
 * Turns a two-word random state into identifier text: the constructor fills the state, NewGuid
 * advances it twice for 16 bytes, and Format spells those bytes out, so equal nonzero seeds give
 * equal series.
 */
#include "platform/Guid.h"

#include <random>

namespace ravenmark {

GuidSource::GuidSource(uint64_t seed) {
    if (seed == 0) {
        std::random_device device;
        state_[0] = (static_cast<uint64_t>(device()) << 32) | device();
        state_[1] = (static_cast<uint64_t>(device()) << 32) | device();
    } else {
        state_[0] = seed * 0x9E3779B97F4A7C15ULL + 1;
        state_[1] = seed ^ 0xD1B54A32D192ED03ULL;
    }
}

std::string GuidSource::NewGuid() {
    // xorshift128+ is plenty for identifiers that only need to be unique in a list.
    std::array<uint8_t, 16> bytes{};
    // Each pass takes 64 bits and stores them lowest byte first, so a seeded series doesn't depend
    // on the machine's byte order.
    for (int half = 0; half < 2; ++half) {
        uint64_t s1 = state_[0];
        const uint64_t s0 = state_[1];
        state_[0] = s0;
        s1 ^= s1 << 23;
        state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
        const uint64_t value = state_[1] + s0;
        for (int i = 0; i < 8; ++i)
            bytes[half * 8 + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    // Byte 6 opens the third group: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Format(bytes);
}

std::string GuidSource::Format(const std::array<uint8_t, 16>& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give 8-4-4-4-12 digits; 32 digits and 4 hyphens fill the 36
        // reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0xF];
    }
    return text;
}

}  // namespace ravenmark

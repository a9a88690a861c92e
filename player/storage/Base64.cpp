/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encoding
 * indexes the alphabet with six-bit values, and decoding uses a reverse table built from that same
 * alphabet at compile time. The decoder runs a quick loop over all groups but the last, then
 * handles the last one character by character, since only it may hold padding. Each rejection goes
 * through Fail, which throws StoredDataError.
 */
#include "player/storage/Base64.h"

#include <array>

#include "player/storage/StoredDataError.h"

namespace ravenmark {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or 0xFF for a character outside the alphabet.
constexpr std::array<uint8_t, 256> kSextets = [] {
    std::array<uint8_t, 256> table{};
    table.fill(0xFF);
    // Stops at 64 to leave out the string's terminating null, which must stay invalid.
    for (uint8_t i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}();

// Used only to trim the ends; whitespace inside the text is rejected as outside the alphabet.
bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

[[noreturn]] void Fail(const std::string& what, size_t at) {
    throw StoredDataError("Base64: " + what + " at character " + std::to_string(at));
}

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    // Rounds up to whole groups, so 4 bytes take 8 characters. Filling with '=' first means the
    // tail below writes only its data characters.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const uint8_t* in = bytes.data();
    const size_t whole = bytes.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3, out += 4) {
        const uint32_t n = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out[0] = kAlphabet[n >> 18];
        out[1] = kAlphabet[(n >> 12) & 63];
        out[2] = kAlphabet[(n >> 6) & 63];
        out[3] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - whole;
    if (rest > 0) {
        // Missing bytes count as zero bits. The single byte 0x4D gives 0x4D0000, whose first two
        // sextets are 19 and 16: "TQ==".
        const uint32_t n = (in[whole] << 16) | (rest == 2 ? in[whole + 1] << 8 : 0);
        out[0] = kAlphabet[n >> 18];
        out[1] = kAlphabet[(n >> 12) & 63];
        if (rest == 2) out[2] = kAlphabet[(n >> 6) & 63];
    }
    return text;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    const size_t length = end - begin;
    if (length % 4 != 0) Fail("length " + std::to_string(length) + " is not a multiple of four", end);
    std::vector<uint8_t> bytes(length / 4 * 3);
    // Must come before the last group is located, since end - 4 would be wrong for empty text.
    if (length == 0) return bytes;
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    uint8_t* out = bytes.data();
    // Every group but the last has no padding: four sextets, checked together.
    const size_t last = end - 4;
    for (size_t group = begin; group < last; group += 4, out += 3) {
        const uint8_t a = kSextets[in[group]], b = kSextets[in[group + 1]], c = kSextets[in[group + 2]],
                      d = kSextets[in[group + 3]];
        // Valid sextets are below 64, so the top two bits appear only if some character mapped to
        // 0xFF. The inner loop then finds which one, for the message.
        if ((a | b | c | d) & 0xC0) {
            for (size_t k = 0; k < 4; ++k)
                if (kSextets[in[group + k]] == 0xFF)
                    Fail(in[group + k] == '=' ? "data after padding" : "character outside the alphabet",
                         group + k);
        }
        const uint32_t n = (a << 18) | (b << 12) | (c << 6) | d;
        out[0] = static_cast<uint8_t>(n >> 16);
        out[1] = static_cast<uint8_t>(n >> 8);
        out[2] = static_cast<uint8_t>(n);
    }
    int sextets[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = text[last + k];
        // Padding can stand only in the last two places; an earlier '=' falls through to the table
        // and is rejected.
        if (c == '=' && k >= 2) {
            sextets[k] = 0;
            ++padding;
            continue;
        }
        if (padding > 0) Fail("data after padding", last + k);
        sextets[k] = kSextets[static_cast<uint8_t>(c)];
        if (sextets[k] == 0xFF) Fail("character outside the alphabet", last + k);
    }
    const uint32_t n = (sextets[0] << 18) | (sextets[1] << 12) | (sextets[2] << 6) | sextets[3];
    // Bits that belong to no output byte must be zero. "TQ==" passes, but "TR==" gives 0x4D1000,
    // whose low 16 bits are not zero, and fails.
    if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0))
        Fail("unused bits set in the last group", last);
    out[0] = static_cast<uint8_t>(n >> 16);
    if (padding < 2) out[1] = static_cast<uint8_t>(n >> 8);
    if (padding < 1) out[2] = static_cast<uint8_t>(n);
    // The buffer was sized for full groups, so one byte is dropped per padding character.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace ravenmark

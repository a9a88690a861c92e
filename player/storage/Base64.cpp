#include "player/storage/Base64.h"

#include "player/storage/StoredDataError.h"

namespace ravenmark {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

[[noreturn]] void Fail(const std::string& what, size_t at) {
    throw StoredDataError("Base64: " + what + " at character " + std::to_string(at));
}

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        text += '=';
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
    std::vector<uint8_t> bytes;
    bytes.reserve(length / 4 * 3);
    for (size_t group = begin; group < end; group += 4) {
        const bool last = group + 4 == end;
        int sextets[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[group + k];
            if (c == '=' && last && k >= 2) {
                sextets[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) Fail("data after padding", group + k);
            sextets[k] = SextetOf(c);
            if (sextets[k] < 0) Fail("character outside the alphabet", group + k);
        }
        const uint32_t n = (sextets[0] << 18) | (sextets[1] << 12) | (sextets[2] << 6) | sextets[3];
        if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0))
            Fail("unused bits set in the last group", group);
        bytes.push_back(static_cast<uint8_t>(n >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(n >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(n));
    }
    return bytes;
}

}  // namespace ravenmark

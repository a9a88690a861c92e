#pragma once
// Base64 with the standard alphabet ("+", "/"), "=" padding and no line breaks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ravenmark {

std::string Base64Encode(const std::vector<uint8_t>& bytes);
// Strict: only the alphabet, length a multiple of four, padding only at the end, and the unused
// bits of the last character zero. Leading and trailing whitespace (a line break at the end of a
// file) is allowed. Throws StoredDataError naming the offending position.
std::vector<uint8_t> Base64Decode(std::string_view text);

}  // namespace ravenmark

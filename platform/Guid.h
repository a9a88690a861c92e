#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ravenmark {

// A random 128-bit identifier in the text form 8-4-4-4-12 of lowercase hex digits (version 4).
class GuidSource {
  public:
    // Seeded for tests; 0 draws the seed from the operating system.
    explicit GuidSource(uint64_t seed = 0);
    std::string NewGuid();

    static std::string Format(const std::array<uint8_t, 16>& bytes);

  private:
    uint64_t state_[2];
};

}  // namespace ravenmark

#pragma once
#include <cstdint>

namespace ravenmark {

// The device's language as the platform numbers it. The player info database stores this value,
// so the numbers never change; the game offers three of them.
enum class SystemLanguage : int32_t {
    English = 10,
    Japanese = 22,
    Korean = 23,
};

}  // namespace ravenmark

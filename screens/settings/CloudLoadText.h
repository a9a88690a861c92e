#pragma once
// The cloud load button's text: "Load (5h)" while a load is allowed, otherwise the time left of
// the cool-down that follows a load.
#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace ravenmark {

inline constexpr const char* kCloudLoadAllowedKey = "Load (5h)";

// "({0}h {1}m {2}s)" of the time left, in whole hours, minutes and seconds. The hours are the
// total: a clock set back can leave more than a day, and "(25h 0m 0s)" must not read as one hour.
std::string CloudLoadCoolTimeText(int64_t remainingTicks);

}  // namespace ravenmark

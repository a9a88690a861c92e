/*
 * Builds a local DateTime from the system clock: calendar fields from the C library first, then
 * the fraction of the second on top.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace ravenmark {

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime result = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_hour, local.tm_min, local.tm_sec, DateTimeKind::Local);
    const auto sub =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    // A tick is 100 ns, so 250 ms adds 2,500,000 ticks.
    result.ticks += sub / 100;
    return result;
}

}  // namespace ravenmark

/*
 * Splits remaining ticks into hours, minutes and seconds: 90061 seconds give 25h 1m 1s, negative
 * time gives zeros.
 */
#include "screens/settings/CloudLoadText.h"

#include "ui/TextFormat.h"

namespace ravenmark {

std::string CloudLoadCoolTimeText(int64_t remainingTicks) {
    const int64_t seconds = remainingTicks > 0 ? remainingTicks / DateTime::TicksPerSecond : 0;
    return FormatText("({0}h {1}m {2}s)", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace ravenmark

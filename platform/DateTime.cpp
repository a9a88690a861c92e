/*
 * Converts between ticks and calendar fields by way of a day count, using integer arithmetic on
 * years that begin in March, which puts the leap day at the end of the year. Adding time keeps the
 * kind and clamps the result to the valid tick range.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace ravenmark {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February belong to the previous March-based year. For 0001-01-01 the year
    // becomes 0, the day of year (153 * 10 + 2) / 5 = 306, and the final shift by 306 gives day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Turns a month into the days before it, counted from March: April gives (153 * 1 + 2) / 5 =
    // 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era-based day number counts from 0000-03-01; shift to 0001-01-01.
    return era * 146097 + doe - 306;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing. Day 1460, the last of the first four years, gives
    // (1460 - 1) / 365 = 3 rather than 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    // Fields are not range checked; hour 25 simply runs into the next day.
    const int64_t days = DaysFromCivil(year, month, day);
    return {days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond, kind};
}

uint64_t DateTime::ToBinary() const {
    // MaxTicks is below 2 to the power 62, so ticks within the range never reach the kind bits.
    return (static_cast<uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFULL) | (static_cast<uint64_t>(kind) << 62);
}

DateTime DateTime::FromBinary(uint64_t packed) {
    return {static_cast<int64_t>(packed & 0x3FFF'FFFF'FFFF'FFFFULL), static_cast<DateTimeKind>(packed >> 62)};
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * 3600.0);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick before adding, so 0.1 seconds is exactly 1,000,000 ticks.
    return {Clamp(ticks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond))), kind};
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks % TicksPerDay / TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks % TicksPerHour / (60 * TicksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks % (60 * TicksPerSecond) / TicksPerSecond);
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buffer;
}

}  // namespace ravenmark

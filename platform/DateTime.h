#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ravenmark {

// How a date-time relates to UTC; the values are those of the stored player data.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A wall-clock date-time as the stored player data holds it: ticks of 100 ns since
// 0001-01-01 00:00:00 and a kind. Local times are kept as local ticks, never converted.
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerHour = 3600 * TicksPerSecond;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Local);

    // The packed 64-bit form of the stored format: ticks in the low 62 bits, kind in the top two.
    uint64_t ToBinary() const;
    static DateTime FromBinary(uint64_t packed);

    DateTime AddHours(double hours) const;
    DateTime AddSeconds(double seconds) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // "yyyy-MM-dd HH:mm:ss", for logs and tools.
    std::string ToString() const;

    // Ordering compares the instants only, as .NET does: the kind does not take part.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }
};

}  // namespace ravenmark

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A reading of the calendar and the clock, to the millisecond, with no time zone of its own.
// It stays within the years 1 to 9999; the default is the first moment of year 1.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The reading that many milliseconds after 1970-01-01 00:00:00.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Reads "2025-03-09 14:05:00", the same with a "T" for the space, or the date alone.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // Midnight at the start of this day.
    DateTime Date() const;

    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    // Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;
    // Whole spans of 24 hours, rounded toward zero. Compare Date()s to count midnights.
    int DaysSince(DateTime earlier) const;

    std::int64_t ToUnixMilliseconds() const;
    // "2025-03-09 14:05:00", whatever the locale.
    std::string ToString() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t _milliseconds = 0;  // Since the start of year 1.
};

}  // namespace platform

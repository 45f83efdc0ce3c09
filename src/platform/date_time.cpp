/*
 * Holds a moment as milliseconds since the start of year 1 and derives the calendar fields from
 * that count with std::chrono. Construction and arithmetic clamp to years 1 to 9999, so the count
 * is never negative and plain division and remainder can split it into days and times. No zone is
 * stored; the caller must know which one a value is in.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>

#include "platform/format.h"
#include "platform/numbers.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The distance from year 1 to 1970, 719162 days, which separates the stored count from Unix time.
constexpr std::int64_t kUnixEpoch = (chrono::sys_days() - kFirstDay).count() * kDay;
constexpr std::int64_t kLast = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::year_month_day CalendarDay(std::int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kDay);
}

}  // namespace

// Only year and month are clamped on their own; the other fields carry over. February 30 of 2023
// is February 1 plus 29 days, which is March 2.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days firstOfMonth =
        chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
    const std::int64_t days = (firstOfMonth - kFirstDay).count() + day - 1;
    _milliseconds =
        std::clamp<std::int64_t>(days * kDay + hour * kHour + minute * kMinute + second * kSecond, 0, kLast);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime result;
    // The sum must saturate before the clamp, as an input near INT64_MAX would overflow.
    result._milliseconds = std::clamp<std::int64_t>(SaturatingAdd(milliseconds, kUnixEpoch), 0, kLast);
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string full = ReplaceAll(Trim(text), "T", " ");
    if (full.size() == std::string_view("0000-00-00").size()) full += " 00:00:00";
    if (full.size() != std::string_view("0000-00-00 00:00:00").size()) return std::nullopt;

    const auto field = [&](size_t at, size_t length) {
        // Text that is not a number reads as 0 and is caught by the comparison with ToString
        // below.
        return ParseInt(full.substr(at, length)).value_or(0);
    };
    const DateTime result(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // A wrong separator or a day that does not exist would not be written back the same.
    if (result.ToString() != full) return std::nullopt;
    return result;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_milliseconds).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(_milliseconds % kDay / kHour);
}

int DateTime::Minute() const {
    return static_cast<int>(_milliseconds % kHour / kMinute);
}

int DateTime::Second() const {
    return static_cast<int>(_milliseconds % kMinute / kSecond);
}

int DateTime::DayOfWeek() const {
    // Counts from Sunday as 0 to Saturday as 6.
    return static_cast<int>(chrono::weekday(CalendarDay(_milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(ToUnixMilliseconds() - _milliseconds % kDay);
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (kDay / kSecond));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to whole milliseconds, so adding 0.0004 seconds changes nothing.
    const auto change = Saturate<std::int64_t>(RoundHalfEven(seconds * kSecond));
    return FromUnixMilliseconds(SaturatingAdd(ToUnixMilliseconds(), change));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / kSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Counts full 24-hour spans, not midnights passed: 23:00 to 01:00 the next day gives 0. Taking
    // Date() of both first gives 1.
    return static_cast<int>((_milliseconds - earlier._milliseconds) / kDay);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return _milliseconds - kUnixEpoch;
}

std::string DateTime::ToString() const {
    // Milliseconds are dropped. Parse depends on this exact zero-padded layout to check its input.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace platform

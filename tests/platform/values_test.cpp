/*
 * Holds the value helpers to their behaviour at the edges: rounding, text, big integers, dates,
 * random draws and step pacing. Input past a limit is expected to clamp, and malformed text to
 * give a false result, rather than to trap or throw. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>

#include "platform/big_int.h"
#include "platform/date_time.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/step_pacer.h"

namespace platform {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    // The float is 2^31, one past INT_MAX, where a plain cast would be undefined.
    EXPECT_EQ(Saturate<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(Saturate<unsigned>(-1), 0u);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(Format, FillsPlaceholdersOnceAndLeavesTheRest) {
    // The text put in for {1} is itself "{0}", and it stays so: what was filled in is not scanned
    // again.
    EXPECT_EQ(Format("{1} x{0} {1}", 1.1f, "{0}"), "{0} x1.1 {0}");
    // With one argument only {0} is filled. Doubled braces are no escape: the inner {0} becomes 7
    // and the outer pair stays, giving {7}.
    EXPECT_EQ(Format("{2} {} {x} {{0}} {", BigInt(7)), "{2} {} {x} {7} {");
    EXPECT_EQ(FloatText(0.1f + 0.2f) + " " + FloatText(1e7f) + " " + FloatText(-0.0f), "0.3 1E+07 0");
    EXPECT_EQ(PercentEncode("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1E+07"), 1e7f);
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(BigInt, CrossesThe64BitBoundaryBothWays) {
    const BigInt past = BigInt(INT64_MAX) + 1;
    EXPECT_EQ(past.ToString(), "9223372036854775808");
    EXPECT_EQ(past - 1, INT64_MAX);
    // In 64 bits this division overflows, as the result is 2^63.
    EXPECT_EQ(BigInt(INT64_MIN) / -1, past);
    EXPECT_EQ(BigInt(UINT64_MAX), past * 2 - 1);
    EXPECT_TRUE(-past * 2 < -5 && 5 < past && past < past * past);
    // Division drops the fraction towards zero, and the remainder below takes the sign of the
    // dividend.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ((-BigInt::Pow(10, 30) - 7) % 10, -7);
    // A zero divisor gives 0 instead of a trap.
    EXPECT_EQ(past / 0, 0);
}

TEST(BigInt, ConvertsWithoutTrapping) {
    EXPECT_EQ(BigInt::Parse("-010"), -10);
    for (const char* text : {"", "-", "1 2", "1.0", "0x1"}) EXPECT_FALSE(BigInt::Parse(text)) << text;
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInt::FromDouble(NAN), 0);
    EXPECT_EQ(BigInt::FromDouble(INFINITY).ToDouble(), DBL_MAX);
    const BigInt huge = BigInt::Pow(10, 400);
    // 10^400 is beyond even a double, so narrowing has to clamp and keep the sign.
    EXPECT_EQ((-huge).ToFloat(), -FLT_MAX);
    EXPECT_EQ(huge.ToInt(), INT_MAX);
}

TEST(DateTime, CountsCalendarTime) {
    const DateTime evening(2024, 2, 28, 23, 59, 30);
    const DateTime later = evening.AddSeconds(45);
    EXPECT_EQ(later.ToString(), "2024-02-29 00:00:15");
    EXPECT_EQ(later.DayOfWeek(), 4);
    // DaysSince counts full 24-hour days, so 45 seconds across midnight are 0 days; with the time
    // of day removed by Date, they are 1.
    EXPECT_EQ(later.DaysSince(evening), 0);
    EXPECT_EQ(later.Date().DaysSince(evening.Date()), 1);
    EXPECT_EQ(evening.SecondsSince(later), -45);
    EXPECT_EQ(DateTime(1970, 1, 2).ToUnixMilliseconds(), 86'400'000);
    EXPECT_EQ(evening.AddDays(1e30).Year(), 9999);
    // Going back too far stops at the default DateTime, as going forward stops in year 9999.
    EXPECT_EQ(evening.AddDays(-1e30), DateTime());
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2025-03-09T14:05:00"), DateTime(2025, 3, 9, 14, 5));
    EXPECT_EQ(DateTime::Parse("2025-03-09"), DateTime(2025, 3, 9));
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    for (const char* text : {"", "2025-02-29", "2025-13-01", "09/03/2025", "2025-03-09 24:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Random, IsFixedByItsSeedAndKeepsToItsRange) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0x99EC5F36CB75F2B4u);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-2, 2));
    // The upper bound is left out: 2 is never drawn. An empty range, as in Int(3, 3), gives its
    // lower end.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Int(3, 3), 3);
    // The width of this range, 2^32 - 1, does not fit in an int.
    EXPECT_LT(random.Int(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(random.Guid().size(), 36u);
}

TEST(StepPacer, KeepsItsRateOnAnyDisplayAndDropsLongStalls) {
    for (int rate : {24, 60, 144}) {
        StepPacer pacer(1.0 / 60, 0);
        int steps = 0;
        // Ten seconds of frames at 60 steps a second make 600 steps; at 24 frames a second, each
        // frame owes 2.5 on average.
        for (int frame = 0; frame <= rate * 10; ++frame) steps += pacer.TakeDueSteps(1.0 * frame / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
        // The jump from 10 s to 500.001 s owes some 29,400 steps. One frame takes the maximum and
        // the rest are dropped, so the next step is still ahead at that same moment.
        EXPECT_EQ(pacer.TakeDueSteps(500.001), StepPacer::kMaxStepsPerFrame);
        EXPECT_GT(pacer.IdleSeconds(500.001), 0);
    }
}

}  // namespace
}  // namespace platform

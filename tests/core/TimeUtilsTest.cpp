/*
 * Checks the fixed base time, the signed difference of two times and the count-down text of
 * TimeUtils, each against literal values. The calls share no state, so the tests can run in any
 * order.
 */
#include "core/TimeUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace roadlet {
namespace {

using namespace std::chrono_literals;

TEST(TimeUtils, BaseTimeIsTheFirstSecondOf2019) {
    TimeUtils::DateTime base = TimeUtils::baseTime();
    std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(base);
    EXPECT_EQ(std::chrono::year_month_day(day), std::chrono::year(2019) / std::chrono::January / 1);
    EXPECT_EQ(base - day, 0s);
    // 17897 days of 86400 seconds lie between 1970 and 2019, which gives 1546300800.
    EXPECT_EQ(base.time_since_epoch(), 1546300800s);
}

// The first argument is the target; a target two hours before the core gives -2h.
TEST(TimeUtils, TimeSpanIsTargetMinusCore) {
    TimeUtils::DateTime base = TimeUtils::baseTime();
    EXPECT_EQ(TimeUtils::timeSpan(base + 90s, base), 90s);
    EXPECT_EQ(TimeUtils::timeSpan(base, base + 2h), -2h);
    // A finer clock reading keeps its precision.
    std::chrono::sys_time<std::chrono::milliseconds> later = base + 1500ms;
    EXPECT_EQ(TimeUtils::timeSpan(later, base), 1500ms);
}

TEST(TimeUtils, TimeFormatCountsDownInWholeSeconds) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Fractions are cut, not rounded, and hours grow past two digits. Negative values and NaN show
    // zero. Values too large for a 32-bit int stop at 2147483647 s, which is 596523 hours, 14
    // minutes and 7 seconds.
    const Case cases[] = {
        {0.0f, "00:00:00"},
        {5.0f, "00:00:05"},
        {59.9f, "00:00:59"},
        {60.0f, "00:01:00"},
        {61.5f, "00:01:01"},
        {3599.5f, "00:59:59"},
        {3600.0f, "01:00:00"},
        {3725.0f, "01:02:05"},
        {359999.0f, "99:59:59"},
        {360000.0f, "100:00:00"},
        // Just below a whole minute: the minutes must not round up ahead of the seconds.
        {119.99999f, "00:01:59"},
        {3599.9998f, "00:59:59"},
        // A count-down that ran past zero between two frames.
        {-0.25f, "00:00:00"},
        {-3600.0f, "00:00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00:00"},
        {std::numeric_limits<float>::infinity(), "596523:14:07"},
        {1e30f, "596523:14:07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::TimeFormat(c.seconds), c.expected) << c.seconds;
    }
}

} // namespace
} // namespace roadlet

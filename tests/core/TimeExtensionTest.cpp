/*
 * Pins the date helpers of TimeExtension by fixed readings. The zone tests set the process time
 * zone through ScopedTimeZone and compare the offset, the shifted reading and the wall clock with
 * hand-worked values. The text tests send times through ToText and FromText, then feed
 * ParseGeneral looser spellings. Readings are built by at(), so expected and actual values share
 * one DateTime type.
 */
#include "core/TimeExtension.h"
#include "engine/CalendarClock.h"
#include "support/ProcessFixture.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <memory>

namespace roadlet {
namespace {

using namespace std::chrono;
using testing::ScopedTimeZone;
using DateTime = TimeExtension::DateTime;

// The hours, minutes and seconds are added to midnight of the day, so the result carries no zone
// of its own; each test decides whether it reads as UTC or local.
DateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

struct ZoneCase {
    // A POSIX zone string, whose sign is reversed from the usual one: "IST-5:30" lies 5:30 ahead
    // of UTC, "NST3:30" 3:30 behind it.
    const char* zone;
    DateTime when; // local
    float hours;
};

class TimeZoneHours : public ::testing::TestWithParam<ZoneCase> {};

// Half hours are cut toward zero: +5:30 gives 5, and -3:30 gives -3, not -4.
TEST_P(TimeZoneHours, AreTheWholeHoursOfTheOffsetAtThatTime) {
    ScopedTimeZone zone(GetParam().zone);
    EXPECT_EQ(TimeExtension::GetTimeZone(GetParam().when), GetParam().hours);
}

// The two CET rows differ only in the date, so the offset must come from the reading passed in: 1
// in January, 2 under summer time in July.
INSTANTIATE_TEST_SUITE_P(Zones, TimeZoneHours,
                         ::testing::Values(ZoneCase{"UTC0", at(2026, 12, 24, 12), 0.0f},
                                           ZoneCase{"IST-5:30", at(2026, 12, 24, 12), 5.0f},
                                           ZoneCase{"NST3:30", at(2026, 12, 24, 12), -3.0f},
                                           ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", at(2026, 1, 15, 12), 1.0f},
                                           ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", at(2026, 7, 15, 12), 2.0f},
                                           ZoneCase{"EST5EDT,M3.2.0,M11.1.0", at(2026, 7, 15, 12), -4.0f},
                                           ZoneCase{"ACST-9:30", at(2026, 7, 15, 12), 9.0f}));

// The half hour of the zone is dropped here too: 20:10 plus 5 hours is 01:10 on the next day, not
// 01:40.
TEST(TimeExtension, LocalTimeOfAUtcReadingAddsTheWholeHours) {
    ScopedTimeZone zone("IST-5:30");
    EXPECT_EQ(TimeExtension::GetLocalTimeZone(at(2026, 12, 24, 20, 10)), at(2026, 12, 25, 1, 10));
}

TEST(TimeExtension, DayHelpersKeepTheCalendarDay) {
    DateTime t = at(2027, 2, 28, 23, 59, 59);
    EXPECT_EQ(TimeExtension::GetZeroTime(t), at(2027, 2, 28));
    EXPECT_EQ(TimeExtension::GetTargetTime(t, 6, 30, 5), at(2027, 2, 28, 6, 30, 5));
    // The span is the second argument minus the first, so swapping them flips the sign.
    EXPECT_EQ(TimeExtension::GetTimeSpan(t, at(2027, 3, 1)), seconds{1});
    EXPECT_EQ(TimeExtension::GetTimeSpan(at(2027, 3, 1), t), seconds{-1});
}

TEST(TimeExtension, TextFormGoesBothWaysAndRefusesOtherTexts) {
    for (DateTime t : {at(2000, 1, 1), at(2026, 12, 24, 5, 26, 13), TimeExtension::MinValue}) {
        EXPECT_EQ(TimeExtension::FromText(TimeExtension::ToText(t)), t) << TimeExtension::ToText(t);
    }
    EXPECT_EQ(TimeExtension::ToText(at(2026, 3, 4, 5, 6, 7)), "2026-03-04 05:06:07");
    for (const char* bad : {"", "2026-02-30 00:00:00", "2026-12-24", "2026-12-24 24:00:00",
                            "2026-12-24 00:00:00x", "yesterday"}) {
        EXPECT_FALSE(TimeExtension::FromText(bad).has_value()) << bad;
    }
}

TEST(TimeExtension, GeneralParserReadsTheWaysServersWriteTheDate) {
    struct Case {
        const char* text;
        std::optional<DateTime> time;
    };
    // A two-digit year lands in the 2000s, missing seconds count as zero, and a leap second
    // 23:59:60 is held at 59 instead of rolling into the next day. A date or a time alone gives
    // nullopt.
    const Case cases[] = {
        {"26-12-24 05:26:13", at(2026, 12, 24, 5, 26, 13)},
        {"2026-12-24 05:26:13", at(2026, 12, 24, 5, 26, 13)},
        {"24 DEC 2026 05:26:13 UTC\r\n", at(2026, 12, 24, 5, 26, 13)},
        {"Thursday, December 24, 2026 05:26:13-UTC", at(2026, 12, 24, 5, 26, 13)},
        {"2026/12/24 5:26", at(2026, 12, 24, 5, 26, 0)},
        {"26-12-24 23:59:60", at(2026, 12, 24, 23, 59, 59)},
        {"DEC 2026", std::nullopt},
        {"26-12-24", std::nullopt},
        {"05:26:13", std::nullopt},
        {"26-13-24 05:26:13", std::nullopt},
        {"26-12-24 05:61:13", std::nullopt},
        {"31 FEB 2026 05:26:13", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeExtension::ParseGeneral(c.text), c.time) << c.text;
    }
}

// Unlike GetLocalTimeZone, Now keeps the half hour: 20:00 UTC becomes 01:30.
TEST(TimeExtension, NowIsTheLocalWallClockOfTheGamesClock) {
    testing::ScopedTimeZone zone("IST-5:30");
    engine::CalendarClock::setCurrent(std::make_shared<engine::ManualCalendarClock>(
        sys_seconds{at(2026, 12, 24, 20, 0)}.time_since_epoch().count()));
    EXPECT_EQ(TimeExtension::Now(), at(2026, 12, 25, 1, 30));
    // The current clock is shared by the process, so the manual one must be taken out again before
    // other tests run.
    engine::CalendarClock::resetToStartup();
}

} // namespace
} // namespace roadlet

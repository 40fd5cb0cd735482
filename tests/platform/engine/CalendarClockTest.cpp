/*
 * Checks clocks that report UTC and local calendar time, and the parser that turns local text into
 * UTC seconds. Tests set the process's time zone first, then parse or fix an instant and compare
 * the local date, offset and seconds counted from year one. The zone is process-wide state, so a
 * test must not overlap another that reads local time. The last tests swap the current clock and
 * shift the system one.
 */
#include "engine/CalendarClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace roadlet::engine;

namespace {

// Switches the process's time zone for one test and restores it afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        // Remembered apart from the text, because a variable that was unset has to be removed
        // again and not set to an empty value.
        m_Had = old != nullptr;
        if (m_Had) {
            // Copied, since the pointer from getenv may no longer be valid after setenv.
            m_Old = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ; setting the variable alone need not take
        // effect.
        tzset();
    }
    ~ZoneScope() {
        if (m_Had) {
            setenv("TZ", m_Old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_Had = false;
    std::string m_Old;
};

TEST(CalendarClock, TimeSecondCountsLocalSecondsFromYearOne) {
    ZoneScope zone("UTC");
    ManualCalendarClock clock(0);
    // The Unix epoch lies 719162 days after 0001-01-01, and 719162 * 86400 = 62135596800.
    EXPECT_EQ(clock.timeSecond(), 62135596800LL);
    // 2026-12-22 00:00:00 UTC
    clock.setUtcSeconds(1797897600LL);
    EXPECT_EQ(clock.timeSecond(), 1797897600LL + 62135596800LL);
    EXPECT_EQ(clock.local().dateText(), "20261222");
    EXPECT_EQ(clock.local().text(), "2026-12-22 00:00:00");
}

struct ZoneCase {
    const char* zone;
    const char* localText; // local wall-clock time
    int offsetSeconds;     // expected local minus UTC
    const char* dateText;
};

class CalendarClockZones : public ::testing::TestWithParam<ZoneCase> {};

// Summer time and zone offsets come from the system's zone data.
TEST_P(CalendarClockZones, LocalTimeFollowsTheZoneAndSummerTime) {
    const ZoneCase& c = GetParam();
    ZoneScope zone(c.zone);
    std::optional<std::int64_t> utc = parseLocalDateTime(c.localText);
    ASSERT_TRUE(utc.has_value());
    ManualCalendarClock clock(*utc);
    LocalDateTime local = clock.local();
    EXPECT_EQ(local.text(), std::string(c.localText));
    EXPECT_EQ(local.utcOffsetSeconds, c.offsetSeconds);
    EXPECT_EQ(local.dateText(), c.dateText);
    // The count follows the wall clock, so it includes the offset: in Berlin it runs 3600 s ahead
    // of UTC in January and 7200 s in July.
    EXPECT_EQ(clock.timeSecond(), *utc + c.offsetSeconds + kSecondsFromYearOneToUnixEpoch);
}

// New York's 23:30 is already 04:30 on 1 January in UTC, and Shanghai's midnight is still 31 May
// there, so a date taken from UTC would fail. Kolkata covers an offset that is not a whole hour.
INSTANTIATE_TEST_SUITE_P(
    Zones, CalendarClockZones,
    ::testing::Values(ZoneCase{"Europe/Berlin", "2026-01-15 12:00:00", 3600, "20260115"},
                      ZoneCase{"Europe/Berlin", "2026-07-15 12:00:00", 7200, "20260715"},
                      ZoneCase{"America/New_York", "2026-12-31 23:30:00", -18000, "20261231"},
                      ZoneCase{"Asia/Shanghai", "2026-06-01 00:00:00", 28800, "20260601"},
                      ZoneCase{"Asia/Kolkata", "2026-03-01 08:15:00", 19800, "20260301"}));

TEST(CalendarClock, TheDateChangesAtLocalMidnight) {
    ZoneScope zone("Asia/Shanghai");
    ManualCalendarClock clock(*parseLocalDateTime("2026-12-22 23:59:59"));
    EXPECT_EQ(clock.local().dateText(), "20261222");
    clock.advanceSeconds(1);
    EXPECT_EQ(clock.local().dateText(), "20261223");
}

TEST(CalendarClock, ParseRejectsWhatIsNotADate) {
    ZoneScope zone("UTC");
    // Days and hours out of range must be refused, not carried over: 30 February must not become 2
    // March.
    for (const char* bad : {"", "2026", "2026-13-01 00:00", "2026-02-30 10:00", "2026-01-01 24:00",
                            "2026-01-01 10:00:00 extra", "yesterday", "2026-01-01T10:61"}) {
        EXPECT_EQ(parseLocalDateTime(bad), std::nullopt) << bad;
    }
    // The date and time may be joined by a T or a space, and seconds may be left out.
    EXPECT_EQ(parseLocalDateTime("2024-02-29T10:00"), 1709200800LL);
    // Zero is a real instant, which is why failure is an empty optional and not a special number.
    EXPECT_EQ(parseLocalDateTime("1970-01-01 00:00:00"), 0);
}

TEST(CalendarClock, CurrentIsReplaceableAndResets) {
    auto manual = std::make_shared<ManualCalendarClock>(1000);
    CalendarClock::setCurrent(manual);
    EXPECT_EQ(CalendarClock::current().utcSeconds(), 1000);
    // Moves the clock through the test's own pointer; the current clock shows 1002.5 s, so both
    // are the same object.
    manual->advanceSeconds(2.5);
    EXPECT_EQ(CalendarClock::current().utcMicros(), 1002500000);
    CalendarClock::resetToStartup();
    EXPECT_GT(CalendarClock::current().utcSeconds(), 1700000000);
}

TEST(CalendarClock, OffsetClockMovesTheSystemTime) {
    OffsetCalendarClock clock;
    // Read before the shifted clock, so real time passing in between can only add to the
    // difference; the upper bound allows 5 s for it.
    std::int64_t before = SystemCalendarClock{}.utcSeconds();
    clock.advanceSeconds(86400.0 * 3);
    EXPECT_GE(clock.utcSeconds(), before + 86400 * 3);
    EXPECT_LE(clock.utcSeconds(), before + 86400 * 3 + 5);
}

} // namespace

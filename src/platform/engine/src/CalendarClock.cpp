/*
 * Supplies wall-clock time in microseconds since the Unix epoch and derives seconds, local dates
 * and local counts from it. One shared slot holds the current clock, which setCurrent() can
 * replace; the derived values all start from utcMicros(), so a replaced clock shifts them
 * together. parseLocalDateTime() goes the other way, from text in the process's time zone to UTC
 * seconds.
 */
#include "engine/CalendarClock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace roadlet::engine {
namespace {

// C++ division cuts towards zero; this rounds down, so moments before 1970 fall into the right
// second: -1 / 1000000 gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year, 1900 is not. The month must lie in 1 to 12, as it indexes the table.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::shared_ptr<CalendarClock>& slot() {
    // Built on first use, so code running during static initialization can already ask for the
    // clock.
    static std::shared_ptr<CalendarClock> clock = std::make_shared<SystemCalendarClock>();
    return clock;
}

} // namespace

std::string LocalDateTime::dateText() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

std::string LocalDateTime::text() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

LocalDateTime localDateTimeOf(std::int64_t utcMicros) {
    std::int64_t seconds = floorDiv(utcMicros, 1000000);
    auto time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    LocalDateTime local;
    local.year = tm.tm_year + 1900;
    local.month = tm.tm_mon + 1;
    local.day = tm.tm_mday;
    local.hour = tm.tm_hour;
    local.minute = tm.tm_min;
    local.second = tm.tm_sec;
    // As seconds was rounded down, the remainder is not negative: -1 microsecond gives second -1
    // and millisecond 999.
    local.millisecond = static_cast<int>((utcMicros - seconds * 1000000) / 1000);
    local.utcOffsetSeconds = static_cast<int>(tm.tm_gmtoff);
    return local;
}

std::int64_t CalendarClock::utcSeconds() const {
    return floorDiv(utcMicros(), 1000000);
}

LocalDateTime CalendarClock::local() const {
    return localDateTimeOf(utcMicros());
}

std::int64_t CalendarClock::timeSecond() const {
    std::int64_t seconds = utcSeconds();
    // The offset is looked up for this very moment, so daylight saving counts; the constant then
    // moves the origin from 1970 to year one.
    return seconds + localDateTimeOf(seconds * 1000000).utcOffsetSeconds + kSecondsFromYearOneToUnixEpoch;
}

std::int64_t CalendarClock::localMillis() const {
    // One reading serves both the time and the offset, so the two cannot come from different sides
    // of an offset change.
    std::int64_t micros = utcMicros();
    return floorDiv(micros, 1000) +
           static_cast<std::int64_t>(localDateTimeOf(micros).utcOffsetSeconds) * 1000;
}

CalendarClock& CalendarClock::current() {
    return *slot();
}

void CalendarClock::setCurrent(std::shared_ptr<CalendarClock> clock) {
    // Null brings the system clock back, so the slot is not left empty and current() can
    // dereference it. A reference taken from current() earlier lasts only as long as something
    // still owns that clock.
    slot() = clock ? std::move(clock) : std::make_shared<SystemCalendarClock>();
}

void CalendarClock::resetToStartup() {
    setCurrent(nullptr);
}

std::int64_t SystemCalendarClock::utcMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t OffsetCalendarClock::utcMicros() const {
    // The offset is added to the running system time, so the shifted clock keeps ticking.
    return SystemCalendarClock{}.utcMicros() + m_OffsetMicros;
}

// Reads year-month-day, a space or T, then hour:minute with optional :second. Numbers need no
// leading zeros.
std::optional<std::int64_t> parseLocalDateTime(std::string_view text) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    const char separators[] = {'-', '-', ' ', ':', ':'};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    int count = 0;
    for (; count < 6; ++count) {
        auto [next, ec] = std::from_chars(p, end, parts[count]);
        if (ec != std::errc{} || next == p) {
            return std::nullopt;
        }
        p = next;
        if (p == end) {
            ++count;
            break;
        }
        // The sixth number must end the text; this also keeps the index into separators at 4 or
        // less.
        if (count == 5) {
            return std::nullopt;
        }
        char expected = separators[count];
        if (*p != expected && !(expected == ' ' && *p == 'T')) {
            return std::nullopt;
        }
        ++p;
    }
    // Text ending after the minute leaves count at 5 and second at 0; a bare date stops at 3 and
    // is refused.
    if (count < 5 || p != end) {
        return std::nullopt;
    }
    auto [year, month, day, hour, minute, second] = parts;
    // mktime would quietly roll 31 April over to 1 May, so the ranges are checked first.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

} // namespace roadlet::engine

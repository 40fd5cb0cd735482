#pragma once
// The local calendar clock: what day and time it is for the player. Every garage timer, boost,
// sign-in and daily reset reads it through `CalendarClock::current()`, never the system clock
// directly, so tests and the playtest runner can set or move the date.
//
// The clock itself only gives the instant (UTC). Turning it into the player's local date and time,
// with time zone and summer time, is left to the C library (`localtime_r`, driven by TZ and the
// system's zone files).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace roadlet::engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffsetSeconds = 0; // local minus UTC, summer time included

    // "yyyyMMdd", the form the daily reset compares.
    std::string dateText() const;
    // "yyyy-MM-dd HH:mm:ss"
    std::string text() const;
};

// Seconds from 0001-01-01 00:00 to 1970-01-01 00:00 in the proleptic Gregorian calendar.
inline constexpr std::int64_t kSecondsFromYearOneToUnixEpoch = 62135596800LL;

class CalendarClock {
public:
    virtual ~CalendarClock() = default;

    // Microseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t utcMicros() const = 0;

    std::int64_t utcSeconds() const;
    LocalDateTime local() const;
    // Local wall-clock time as whole seconds since 0001-01-01 00:00: what the save calls a time
    // second.
    std::int64_t timeSecond() const;
    // Local wall-clock time in milliseconds since 1970-01-01 00:00 local (for short intervals such
    // as the cars' payout timers).
    std::int64_t localMillis() const;

    static CalendarClock& current();
    // Installs a clock for the whole game; null restores the system clock.
    static void setCurrent(std::shared_ptr<CalendarClock> clock);
    static void resetToStartup();
};

// The real clock of the machine.
class SystemCalendarClock final : public CalendarClock {
public:
    std::int64_t utcMicros() const override;
};

// A clock that stands still until told to move. Tests and headless runs use it.
class ManualCalendarClock final : public CalendarClock {
public:
    explicit ManualCalendarClock(std::int64_t utcSeconds = 0) : m_Micros(utcSeconds * 1000000) {}
    std::int64_t utcMicros() const override { return m_Micros; }
    void setUtcSeconds(std::int64_t seconds) { m_Micros = seconds * 1000000; }
    void setUtcMicros(std::int64_t micros) { m_Micros = micros; }
    void advanceSeconds(double seconds) { m_Micros += static_cast<std::int64_t>(seconds * 1e6); }

private:
    std::int64_t m_Micros;
};

// The system clock moved by a fixed offset (the playtest runner's "move the clock" on a live run).
class OffsetCalendarClock final : public CalendarClock {
public:
    std::int64_t utcMicros() const override;
    void advanceSeconds(double seconds) { m_OffsetMicros += static_cast<std::int64_t>(seconds * 1e6); }
    std::int64_t offsetMicros() const { return m_OffsetMicros; }

private:
    std::int64_t m_OffsetMicros = 0;
};

// The UTC instant of a local date and time "yyyy-MM-dd HH:mm[:ss]" (or "yyyy-MM-ddTHH:mm[:ss]") in the
// current time zone, or nothing when the text is not such a date. A time that does not exist or
// exists twice because of summer time resolves the way the C library's mktime does.
std::optional<std::int64_t> parseLocalDateTime(std::string_view text);

// Local date and time of a UTC instant in the current time zone.
LocalDateTime localDateTimeOf(std::int64_t utcMicros);

} // namespace roadlet::engine

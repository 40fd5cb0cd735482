#pragma once
// Date helpers of the time services. A date-time is a wall-clock reading to the second
// (TimeUtils::DateTime); the zone it is read in is the player's local one unless said otherwise.

#include "core/TimeUtils.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace roadlet {

class TimeExtension {
public:
    using DateTime = TimeUtils::DateTime;

    // 0001-01-01 00:00:00, the smallest date-time: "no time known".
    static constexpr DateTime MinValue =
        std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1} + std::chrono::seconds{0};

    // The whole hours of the local zone's offset from UTC at the local time `time`, summer time
    // included; the minutes of the offset are dropped (UTC+5:30 gives 5, UTC-3:30 gives -3).
    static float GetTimeZone(DateTime time);
    // targetTime - time.
    static std::chrono::seconds GetTimeSpan(DateTime time, DateTime targetTime);
    // A UTC reading as local time: `time` plus the whole hours of the local zone's offset now.
    static DateTime GetLocalTimeZone(DateTime time);
    // The same calendar day at that clock time.
    static DateTime GetTargetTime(DateTime time, int hour, int minute, int second);
    // The same calendar day at 00:00:00.
    static DateTime GetZeroTime(DateTime time);

    // The local wall clock now, from the game's calendar clock.
    static DateTime Now();
    // The default text form, "yyyy-MM-dd HH:mm:ss".
    static std::string ToText(DateTime time);
    // Reads the default text form back; nothing for any other text.
    static std::optional<DateTime> FromText(std::string_view text);
    // A date and a time of day found in free text, the way DAYTIME servers write them: "26-12-24
    // 05:26:13" (two-digit year first), "2026-12-24 05:26:13", "24 DEC 2026 05:26:13 UTC",
    // "Thursday, December 24, 2026 05:26:13-UTC". Zone names are ignored. Nothing when the text holds
    // no valid date with a time of day.
    static std::optional<DateTime> ParseGeneral(std::string_view text);
};

} // namespace roadlet

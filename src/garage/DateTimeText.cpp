/*
 * Converts between a count of seconds since year one and its text by splitting the count into
 * whole days, which std::chrono turns into a calendar date, and the seconds left within the day.
 * Both directions shift by the same epoch constant, so they stay inverse.
 */
#include "garage/DateTimeText.h"

#include <chrono>
#include <cstdio>

namespace roadlet {
namespace {

// Time seconds count from 0001-01-01; std::chrono's sys_days from 1970-01-01, on the same proleptic
// calendar.
constexpr std::int64_t kYearOneToEpoch = 62135596800LL;
constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

std::string DateTimeText::format(std::int64_t timeSecond) {
    using namespace std::chrono;
    std::int64_t sinceEpoch = timeSecond - kYearOneToEpoch;
    std::int64_t days = sinceEpoch / kSecondsPerDay;
    std::int64_t rest = sinceEpoch % kSecondsPerDay;
    // Integer division truncates toward zero, so times before 1970 need a borrow: -1 gives day 0
    // and rest -1, corrected to day -1 and 86399, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    year_month_day date{sys_days{std::chrono::days{days}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

std::optional<std::int64_t> DateTimeText::parse(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    int used = 0;
    // %n stores the characters consumed without adding to the 6 results, so comparing it with the
    // length rejects trailing text.
    if (std::sscanf(text.c_str(), "%d-%u-%u %d:%d:%d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        static_cast<std::size_t>(used) != text.size()) {
        return std::nullopt;
    }
    year_month_day date{year{y}, month{mo}, day{d}};
    // ok() checks only the date, refusing 2023-02-29 for example.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    std::int64_t days = sys_days{date}.time_since_epoch().count();
    return kYearOneToEpoch + days * kSecondsPerDay + h * 3600 + mi * 60 + s;
}

} // namespace roadlet

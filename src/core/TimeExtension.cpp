/*
 * Handles date-times as seconds from the Unix epoch and splits them into calendar fields only
 * where text or the C library needs them. Zone offsets come from localtime_r and are cut to whole
 * hours. Two readers turn text into a date-time: FromText takes one fixed layout, while
 * ParseGeneral cuts the text into words and sorts them into time, date, day, month and year. Both
 * finish in makeDateTime, which refuses impossible dates and clock times.
 */
#include "core/TimeExtension.h"

#include "engine/CalendarClock.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

namespace roadlet {

using namespace std::chrono;
using DateTime = TimeExtension::DateTime;

namespace {

// Whole hours of a UTC offset in seconds, toward zero.
float wholeHours(long offsetSeconds) {
    return static_cast<float>(offsetSeconds / 3600);
}

// Fills the C library's fields, which count years from 1900 and months from 0: December 2026
// becomes tm_year 126 and tm_mon 11.
std::tm wallTm(TimeExtension::DateTime time) {
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(clock.hours().count());
    tm.tm_min = static_cast<int>(clock.minutes().count());
    tm.tm_sec = static_cast<int>(clock.seconds().count());
    // A negative value makes mktime decide from the zone's rules whether summer time applies; 0
    // would force standard time.
    tm.tm_isdst = -1;
    return tm;
}

// The calendar check covers month lengths and leap years, so 30 February gives nothing. Second 60
// is let through for leap seconds.
std::optional<TimeExtension::DateTime> makeDateTime(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    year_month_day date{year{y}, month{mo}, day{d}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) {
        return std::nullopt;
    }
    // A leap second reads as the last second of its minute.
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s > 59 ? 59 : s};
}

// Splits at white space and commas. Runs of separators give no empty words, so "December 24, 2026"
// yields three.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            if (!word.empty()) {
                out.push_back(std::move(word));
                // A moved-from string has unspecified content, so it is emptied before the next
                // word is collected.
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        out.push_back(std::move(word));
    }
    return out;
}

bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// "h:mm" or "h:mm:ss" at the start of a word; what follows the digits (a zone, a fraction) is left.
bool readTimeOfDay(std::string_view word, int& h, int& mi, int& s) {
    std::size_t at = 0;
    // Reads digits from the shared position and moves it on. It fails on too few digits and also
    // when another digit follows the longest allowed run, so "123:00" is not taken as hour 12.
    auto number = [&](std::size_t minDigits, std::size_t maxDigits, int& out) {
        std::size_t start = at;
        out = 0;
        while (at < word.size() && at - start < maxDigits &&
               std::isdigit(static_cast<unsigned char>(word[at]))) {
            out = out * 10 + (word[at] - '0');
            ++at;
        }
        return at - start >= minDigits &&
               (at == word.size() || !std::isdigit(static_cast<unsigned char>(word[at])));
    };
    if (!number(1, 2, h) || at >= word.size() || word[at] != ':') {
        return false;
    }
    ++at;
    if (!number(2, 2, mi)) {
        return false;
    }
    // Seconds are optional, but a second colon commits to them: "5:26" reads as 5:26:00, while
    // "5:26:" fails.
    s = 0;
    if (at < word.size() && word[at] == ':') {
        ++at;
        return number(2, 2, s);
    }
    return true;
}

// "yy-MM-dd", "yyyy-MM-dd" or the same with slashes.
bool readNumericDate(const std::string& word, int& y, unsigned& mo, unsigned& d) {
    char sep1 = 0;
    char sep2 = 0;
    int used = 0;
    int first = 0;
    // The count of characters used must cover the whole word: "24-12-2026" stops after 8 of its 10
    // characters and is refused, so a day-first date is not misread.
    if (std::sscanf(word.c_str(), "%4d%c%2u%c%2u%n", &first, &sep1, &mo, &sep2, &d, &used) != 5 ||
        static_cast<std::size_t>(used) != word.size() || sep1 != sep2 || (sep1 != '-' && sep1 != '/')) {
        return false;
    }
    // The first separator's position is the number of year digits, which the parsed number cannot
    // tell: "26-12-24" gives 2 and so 2026, and "0026-12-24" gives 4 and stays year 26.
    std::size_t yearDigits = word.find(sep1);
    if (yearDigits == 2) {
        y = 2000 + first;
    } else if (yearDigits == 4) {
        y = first;
    } else {
        return false;
    }
    return true;
}

// Compares only the first three letters, ignoring case, so "DEC" and "December" both give 12. The
// result is 0 when no month matches.
unsigned monthOfName(std::string_view word) {
    static constexpr std::array<const char*, 12> names{"jan", "feb", "mar", "apr", "may", "jun",
                                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    if (word.size() < 3) {
        return 0;
    }
    std::string lower;
    for (char c : word) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (unsigned i = 0; i < names.size(); ++i) {
        if (lower.compare(0, 3, names[i]) == 0) {
            return i + 1;
        }
    }
    return 0;
}

} // namespace

// The wall time goes through mktime to an instant, and localtime_r then gives the offset in force
// at that instant rather than today's.
float TimeExtension::GetTimeZone(DateTime time) {
    std::tm tm = wallTm(time);
    std::time_t instant = std::mktime(&tm);
    std::tm local{};
    localtime_r(&instant, &local);
    return wholeHours(local.tm_gmtoff);
}

seconds TimeExtension::GetTimeSpan(DateTime time, DateTime targetTime) {
    return targetTime - time;
}

DateTime TimeExtension::GetLocalTimeZone(DateTime time) {
    // The offset at the instant itself (a network reading is "now"): safe on any thread, where the
    // game's clock is not.
    std::time_t instant = static_cast<std::time_t>(time.time_since_epoch().count());
    std::tm local{};
    // If the instant cannot be converted, the UTC reading is returned unshifted.
    if (localtime_r(&instant, &local) == nullptr) {
        return time;
    }
    return time + hours{static_cast<int>(wholeHours(local.tm_gmtoff))};
}

// The parts are added as durations without a range check, so hour 24 gives midnight of the next
// day.
DateTime TimeExtension::GetTargetTime(DateTime time, int hour, int minute, int second) {
    return GetZeroTime(time) + hours{hour} + minutes{minute} + seconds{second};
}

DateTime TimeExtension::GetZeroTime(DateTime time) {
    // Rounding down matters before 1970: an hour before the epoch is -3600 seconds, which floor
    // puts on 31 December 1969, while truncation would give 1 January 1970.
    return DateTime{floor<days>(time)};
}

DateTime TimeExtension::Now() {
    // The clock's count starts at year one, so the distance to the Unix epoch is taken off first.
    std::int64_t local =
        engine::CalendarClock::current().timeSecond() - engine::kSecondsFromYearOneToUnixEpoch;
    return DateTime{seconds{local}};
}

std::string TimeExtension::ToText(DateTime time) {
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<DateTime> TimeExtension::FromText(std::string_view text) {
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    int used = 0;
    // sscanf needs a terminated string, which a view does not guarantee.
    std::string copy(text);
    if (std::sscanf(copy.c_str(), "%5d-%2u-%2u %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        static_cast<std::size_t>(used) != copy.size() || s > 59) {
        return std::nullopt;
    }
    return makeDateTime(y, mo, d, h, mi, s);
}

std::optional<DateTime> TimeExtension::ParseGeneral(std::string_view text) {
    std::vector<std::string> parts = words(text);
    int h = -1;
    int mi = 0;
    int s = 0;
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    bool haveTime = false;
    bool haveDate = false;
    // Day, month name and year may stand in any order around the time.
    int nameMonth = 0;
    int dayNumber = 0;
    int yearNumber = 0;
    // The first word that fits a role keeps it, and words that fit none, such as "Thursday" or
    // "UTC", are skipped. In "Thursday, December 24, 2026 05:26:13-UTC" the words give month 12,
    // day 24, year 2026 and the time. A failed reader may leave values behind, but they are used
    // only once a later match has overwritten them.
    for (const std::string& word : parts) {
        if (!haveTime && readTimeOfDay(word, h, mi, s)) {
            haveTime = true;
        } else if (!haveDate && readNumericDate(word, y, mo, d)) {
            haveDate = true;
        } else if (unsigned m = monthOfName(word); m != 0 && nameMonth == 0 && !allDigits(word)) {
            nameMonth = static_cast<int>(m);
        } else if (allDigits(word) && word.size() <= 2 && dayNumber == 0) {
            dayNumber = std::stoi(word);
        } else if (allDigits(word) && word.size() == 4 && yearNumber == 0) {
            yearNumber = std::stoi(word);
        }
    }
    // A numeric date wins over separate parts, which count only when all three were found; 0 marks
    // a part as absent.
    if (!haveDate && nameMonth != 0 && dayNumber != 0 && yearNumber != 0) {
        y = yearNumber;
        mo = static_cast<unsigned>(nameMonth);
        d = static_cast<unsigned>(dayNumber);
        haveDate = true;
    }
    if (!haveTime || !haveDate) {
        return std::nullopt;
    }
    return makeDateTime(y, mo, d, h, mi, s);
}

} // namespace roadlet

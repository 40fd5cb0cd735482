#pragma once
// Calendar helpers of the garage screens: the epoch the saved times count from and the count-down
// texts of the boost buttons and panels.
//
// A date-time is a wall-clock reading to the second, held as std::chrono::sys_seconds. No zone is
// attached: whoever reads the clock decides which wall it is (the game reads the player's local one).

#include <chrono>
#include <string>

namespace roadlet {

class TimeUtils {
public:
    using DateTime = std::chrono::sys_seconds;

    // 2019-01-01 00:00:00.
    static DateTime baseTime();

    // Seconds left as "hh:mm:ss", each part at least two digits ("100:00:00" past 99 hours). The
    // fraction of a second is dropped (59.9 shows 00:00:59). A count-down that has run past zero, or
    // is not a number, shows 00:00:00; anything beyond 2147483647 seconds shows that many.
    static std::string TimeFormat(float time);

    // targetTime - coreTime, at the finer of the two precisions.
    template <class Duration1, class Duration2>
    static constexpr auto timeSpan(std::chrono::sys_time<Duration1> targetTime,
                                   std::chrono::sys_time<Duration2> coreTime) {
        return targetTime - coreTime;
    }
};

} // namespace roadlet

#pragma once
// The sign-in calendar as the store keeps it: the day of the last sign-in under "Signin Date" (a
// local date-time text at 00:00:00) and the next reward's index 0..6 under "Signin CurrentDay". The
// sign-in badge asks it whether today's gift has been taken; the sign-in panel keeps it.

#include <cstdint>

namespace roadlet {

class SigninDay {
public:
    SigninDay() = delete;

    static constexpr const char* kDateKey = "Signin Date";
    static constexpr const char* kCurrentDayKey = "Signin CurrentDay";
    // What an absent date reads as: long ago, so a new player's first gift waits.
    static constexpr const char* kNeverText = "2000-01-01 00:00:00";

    // Today's gift has been taken: less than a day has passed since the day of the last sign-in.
    static bool getCurrentDayGift();
    // The index of the next gift in the seven-day cycle.
    static int currentDay();
};

} // namespace roadlet

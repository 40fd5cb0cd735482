#pragma once
// Pays the turntable slot the wheel stopped on, into the saved state and onto the live board.

#include "garage/TurntableDetail.h"
#include "state/BigInteger.h"

#include <string>

namespace roadlet {

class TurntableReward {
public:
    TurntableReward() = delete;

    // The gold a gold slot pays now: `seconds` of the board's income (its nominal gold per second,
    // level x 100 a car), at least 100 a second so that an empty board still pays something.
    static BigInteger goldOf(int seconds);
    // Pays the slot; returns what the panel shows for it ("+1.23k", "+5", "X2 SPEED 2:00", ...).
    static std::string pay(const TurntableDetail& slot);
};

} // namespace roadlet

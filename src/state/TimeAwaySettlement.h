#pragma once
// Pays the time away from the garage: the board's rate for the seconds since the player last left
// it (capped, half rate), credited to the player at once. It reads and writes the saved state, so
// it lives here beside G rather than among the pure formulas it uses.

#include "state/BigInteger.h"

#include <cstdint>

namespace roadlet {

class TimeAwaySettlement {
public:
    TimeAwaySettlement() = delete;

    struct Result {
        std::int64_t away = 0; // seconds paid for
        BigInteger paid = 0;
        bool showPanel = false; // the offline panel should open (away was above OFFLINE_MIN_SECOND)
    };
    // Settles the time since G::lastOffLineStartSecond() at the board's `rate` gold per second:
    // credits the gold, remembers it in G::offLineGoldIncome, raises G::needShowOffLineGoldincome
    // when the offline panel should show, and logs the settlement. Does not move the leaving time.
    static Result settle(std::int32_t rate);
};

} // namespace roadlet

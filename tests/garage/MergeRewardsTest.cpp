// Which merges offer to skip the new car a level up: only into levels 4 to 27, one roll in five, and
// never twice within the minimum interval.

#include "garage/MergeRewards.h"
#include "state/G.h"

#include <gtest/gtest.h>

namespace roadlet {
namespace {

TEST(MergeRewards, TheSkipOfferComesForMidLevelsOnAFifthOfTheRollsAndNotTooOften) {
    constexpr std::int64_t now = 100000;
    constexpr std::int64_t longAgo = now - G::SHOW_SKIP_UPGRADE_MIN_INTERVAL - 1;
    struct Case {
        const char* name;
        int highLevel;
        int roll;
        std::int64_t lastOffer;
        bool offered;
    };
    const Case cases[] = {
        {"level 4, roll 0", 4, 0, longAgo, true},
        {"level 27, roll 1", 27, 1, longAgo, true},
        {"roll 2 and above lose", 10, 2, longAgo, false},
        {"the highest roll loses", 10, MergeRewards::SKIP_OFFER_ROLLS - 1, longAgo, false},
        {"level 3 is too low", 3, 0, longAgo, false},
        {"level 28 cannot be skipped past", 28, 0, longAgo, false},
        {"the interval just passed", 10, 0, longAgo, true},
        {"exactly the interval is too soon", 10, 0, now - G::SHOW_SKIP_UPGRADE_MIN_INTERVAL, false},
        {"just offered", 10, 0, now, false},
        {"the first offer of the session", 10, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeRewards::offersSkip(c.highLevel, c.roll, now, c.lastOffer), c.offered) << c.name;
    }
}

} // namespace
} // namespace roadlet

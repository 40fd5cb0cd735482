/*
 * Checks what the player earns for time spent away from the garage. Each test loads the game,
 * moves the stored leaving time relative to the standing clock and settles with a gold rate per
 * second, then compares the result with the player's gold and the flags in G.
 */
#include "state/TimeAwaySettlement.h"

#include "StateFixture.h"
#include "state/Economy.h"

using namespace roadlet;
using roadlet::testing::StateFixture;

namespace {

class TimeAway : public StateFixture {
protected:
    // The player left the garage `seconds` ago (negative: the clock now reads earlier).
    TimeAwaySettlement::Result awayFor(std::int64_t seconds, std::int32_t rate) {
        G::loadData();
        // A negative `seconds` puts the leaving time in the future, as after a clock set back.
        G::setLastOffLineStartSecond(G::curTimeSecond() - seconds);
        return TimeAwaySettlement::settle(rate);
    }
};

TEST_F(TimeAway, PaysHalfTheRateForUpToTwoHours) {
    struct Case {
        std::int64_t away;
        std::int64_t paidFor;
        bool panel;
    };
    // At rate 1000 a second away pays 500: 45 s give 22500, and 36000 s are cut to 7200 and give
    // 3600000. The panel needs more than 60 s.
    const Case cases[] = {{36000, 7200, true}, {45, 45, false}, {60, 60, false}, {61, 61, true}};
    for (const Case& c : cases) {
        // Both the statics and the store are emptied, since each case expects to start from 20000
        // gold.
        G::resetToStartup();
        store().deleteAll();
        engine::LogCapture log;
        TimeAwaySettlement::Result result = awayFor(c.away, 1000);
        EXPECT_EQ(result.away, c.paidFor);
        EXPECT_EQ(result.paid, c.paidFor * 500);
        EXPECT_EQ(G::player.gold(), 20000 + c.paidFor * 500);
        EXPECT_EQ(G::offLineGoldIncome, c.paidFor * 500);
        EXPECT_EQ(G::needShowOffLineGoldincome, c.panel) << c.away;
        EXPECT_EQ(result.showPanel, c.panel);
        EXPECT_TRUE(
            log.contains("-- check OffLine Goldincome -- offline time = " + std::to_string(c.paidFor) +
                         ", gain gold = " + std::to_string(c.paidFor * 500)));
    }
}

TEST_F(TimeAway, AClockSetBackPaysNothingAndTakesNothing) {
    TimeAwaySettlement::Result result = awayFor(-5000, 1000);
    EXPECT_EQ(result.away, 0);
    EXPECT_EQ(result.paid, 0);
    EXPECT_EQ(G::player.gold(), 20000);
    EXPECT_FALSE(G::needShowOffLineGoldincome);
}

TEST_F(TimeAway, AnEmptyBoardPaysNothingAndTheLeavingTimeStays) {
    G::loadData();
    std::int64_t left = G::curTimeSecond() - 500;
    G::setLastOffLineStartSecond(left);
    TimeAwaySettlement::Result result = TimeAwaySettlement::settle(Economy::goldIncomeOfSecond({}));
    EXPECT_EQ(result.paid, 0);
    // The panel depends on the 500 s away, not on the amount paid.
    EXPECT_TRUE(result.showPanel);
    EXPECT_EQ(G::lastOffLineStartSecond(), left);
}

} // namespace

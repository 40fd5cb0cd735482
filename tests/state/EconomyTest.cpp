/*
 * Pins down the game's arithmetic with worked numbers: car prices, the car offered for purchase,
 * payouts, exp and board size, pay for time away, and label texts. The functions are called with
 * plain values and small tables built on the spot, so no saved state or loaded design table is
 * involved. Offers build on prices, and the offer tests therefore compare against carPrice()
 * instead of repeating its numbers. Many cases sit right on a limit, where rounding or a
 * comparison would first go wrong.
 */
#include "state/Economy.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace roadlet;

namespace {

// Builds a buy-count list for all 28 levels from its first few entries, the rest being 0. Index 0
// belongs to level 1. More than 28 entries would write past the end of the vector.
std::vector<std::int32_t> counts(std::initializer_list<std::int32_t> first) {
    std::vector<std::int32_t> all(28, 0);
    std::copy(first.begin(), first.end(), all.begin());
    return all;
}

TEST(EconomyPrices, WorkedValues) {
    struct Case {
        int level;
        int buys;
        float reduce;
        const char* price;
    };
    // Prices are whole numbers, compared as text because they are BigIntegers. For the 10 % card,
    // 94 * 90 / 100 = 84.6 is cut to 84; a factor of 89, as double precision would give, would end
    // at 83.
    const Case cases[] = {
        {1, 0, 0.0f, "94"},
        {1, 1, 0.0f, "100"},
        {1, 2, 0.0f, "107"},
        {1, 10, 0.0f, "184"},
        {2, 0, 0.0f, "1368"},
        {3, 0, 0.0f, "4560"},
        // A 10 % card: (1 - 0.1f) * 100 is 90 in single precision (89.99... in double).
        {1, 0, 0.1f, "84"},
        {1, 0, 1.0f, "0"}, // a 100 % card would make every car free
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Economy::carPrice(c.level, c.buys, c.reduce).str(), c.price)
            << "level " << c.level << " buys " << c.buys << " reduce " << c.reduce;
    }
}

TEST(EconomyPrices, RiseWithLevelAndBuysAndNeverReachZero) {
    for (int level = 1; level <= 28; ++level) {
        // Starting from 0 makes the first comparison also prove that the price is above zero. The
        // 35 % card is applied to check that rounding down never makes two neighbouring prices
        // equal.
        BigInteger previous = 0;
        for (int buys = 0; buys < 50; ++buys) {
            BigInteger price = Economy::carPrice(level, buys, 0.35f);
            EXPECT_GT(price, previous) << level << " " << buys;
            previous = price;
        }
        if (level > 1) {
            EXPECT_GT(Economy::carPrice(level, 0, 0), Economy::carPrice(level - 1, 0, 0));
        }
    }
}

TEST(EconomyOffer, PicksTheLeastBoughtLevelInItsRange) {
    struct Case {
        const char* what;
        int maxLevel;
        std::vector<std::int32_t> buys;
        BigInteger gold;
        int level;
    };
    // From max level 5 the range is four levels wide and ends four below the maximum: max 8 gives
    // 1..4, max 10 gives 3..6. In the range 3..6 the counts are 5, 4, 4, 6, so levels 4 and 5 tie
    // and the higher one wins. If the gold doesn't cover that choice, the top of the range is
    // offered instead, even though it is dearer.
    const std::vector<Case> cases = {
        {"below 5 always level 1", 4, counts({9, 0, 0, 0}), 1000000, 1},
        {"max 1", 1, counts({}), 1000000, 1},
        {"least bought, higher of the tie", 8, counts({3, 1, 1, 2}), 1000000, 3},
        {"all equal: the highest", 8, counts({2, 2, 2, 2}), 1000000, 4},
        {"range 3..6", 10, counts({0, 0, 5, 4, 4, 6}), BigInteger("1000000000000"), 5},
        {"too poor: the top of the range", 10, counts({0, 0, 5, 4, 4, 6}), 100, 6},
    };
    for (const Case& c : cases) {
        Economy::Offer offer = Economy::offer(c.maxLevel, c.buys, c.gold, 0.0f);
        EXPECT_EQ(offer.level, c.level) << c.what;
        // The buy count is looked up at level - 1, and the quoted price must match the level
        // finally offered, also after the switch to the top of the range.
        EXPECT_EQ(offer.price, Economy::carPrice(offer.level, c.buys[offer.level - 1], 0.0f)) << c.what;
    }
}

TEST(EconomyOffer, GoldExactlyEnoughKeepsTheChosenLevel) {
    std::vector<std::int32_t> buys = counts({3, 1, 1, 2});
    // The price of level 3 after one buy is the exact limit: with that much gold level 3 stays,
    // with one less the offer jumps to level 4, the top of 1..4.
    BigInteger price3 = Economy::carPrice(3, 1, 0.0f);
    EXPECT_EQ(Economy::offer(8, buys, price3, 0.0f).level, 3);
    EXPECT_EQ(Economy::offer(8, buys, price3 - 1, 0.0f).level, 4);
}

TEST(EconomyPayout, WorkedValues) {
    struct Case {
        int level;
        float mul;
        int payout;
    };
    // The multiplier is applied before the fraction is dropped: 16 * 1.1 = 17.6 pays 17, not 18.
    const Case cases[] = {{1, 1.0f, 16},  {2, 1.0f, 32}, {3, 1.0f, 72}, {4, 1.0f, 156},
                          {5, 1.0f, 332}, {1, 1.1f, 17}, {1, 5.0f, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(Economy::carPayout(c.level, c.mul), c.payout) << c.level << " x" << c.mul;
    }
    // Every level pays more than the one below it.
    for (int level = 2; level <= 28; ++level) {
        EXPECT_GT(Economy::carPayout(level, 1.0f), Economy::carPayout(level - 1, 1.0f));
    }
}

TEST(EconomyPayout, IntervalHalvesAtDoubleSpeed) {
    EXPECT_FLOAT_EQ(Economy::payoutIntervalMs(1), 4000.0f);
    EXPECT_FLOAT_EQ(Economy::payoutIntervalMs(2), 2000.0f);
}

// The board has level + 3 places, up to 12: level 8 gives 11, level 9 reaches the limit, and level
// 150 still has 12.
TEST(EconomyExp, WorkedValuesAndBoardSize) {
    EXPECT_EQ(Economy::mergeExp(1), 8);
    EXPECT_EQ(Economy::mergeExp(2), 22);
    EXPECT_EQ(Economy::mergeExp(3), 41);
    EXPECT_EQ(Economy::mergeExp(4), 64);
    EXPECT_EQ(Economy::mapUnitCount(1), 4);
    EXPECT_EQ(Economy::mapUnitCount(8), 11);
    EXPECT_EQ(Economy::mapUnitCount(9), 12);
    EXPECT_EQ(Economy::mapUnitCount(150), 12);
}

TEST(EconomyExp, BarFractionBetweenThresholds) {
    Dict_Player table;
    // Each row holds the total exp at which its level ends, so the bar runs from the previous
    // row's value to its own. At level 2 with 200 exp that is (200 - 100) / (300 - 100) = 0.5;
    // level 1 starts from 0. An empty table gives 0 rather than a division by nothing.
    table.data = {{.level = 1, .exp = 100}, {.level = 2, .exp = 300}, {.level = 3, .exp = 600}};
    EXPECT_FLOAT_EQ(Economy::expBarFraction(0, 1, table), 0.0f);
    EXPECT_FLOAT_EQ(Economy::expBarFraction(50, 1, table), 0.5f);
    EXPECT_FLOAT_EQ(Economy::expBarFraction(200, 2, table), 0.5f);
    EXPECT_FLOAT_EQ(Economy::expBarFraction(450, 3, table), 0.5f);
    // Level 3 is the last; at and past its threshold the bar stays full.
    EXPECT_FLOAT_EQ(Economy::expBarFraction(600, 3, table), 1.0f);
    EXPECT_FLOAT_EQ(Economy::expBarFraction(100000, 3, table), 1.0f);
    EXPECT_FLOAT_EQ(Economy::expBarFraction(10, 1, Dict_Player{}), 0.0f);
}

TEST(EconomyExp, TheLeastExpOwningABoard) {
    Dict_Player table;
    table.data = {{.level = 1, .exp = 100}, {.level = 2, .exp = 300}, {.level = 3, .exp = 600}};
    // A level begins where the row before it ends, so level 2 needs 100 and level 3 needs 300.
    // Levels up to 1 cost nothing, and levels past the table get the start of its last level.
    EXPECT_EQ(Economy::expToReachLevel(0, table), 0);
    EXPECT_EQ(Economy::expToReachLevel(1, table), 0);
    EXPECT_EQ(Economy::expToReachLevel(2, table), 100);
    EXPECT_EQ(Economy::expToReachLevel(3, table), 300);
    EXPECT_EQ(Economy::expToReachLevel(4, table), 300) << "the table ends at level 3";
    EXPECT_EQ(Economy::expToReachLevel(5, Dict_Player{}), 0);

    using Cars = std::vector<Data_ComposeElement>;
    // The car whose place opens latest decides. Place 1,1 is open from the start, 2,0 needs level
    // 2 and 2,1 needs level 3, so the pair with 0,0 and 2,1 costs 300. The third number, the car's
    // level, plays no part.
    EXPECT_EQ(Economy::leastExpOwning(Cars{}, table), 0);
    EXPECT_EQ(Economy::leastExpOwning(Cars{{1, 1, 3}}, table), 0);
    EXPECT_EQ(Economy::leastExpOwning(Cars{{2, 0, 3}}, table), 100);
    EXPECT_EQ(Economy::leastExpOwning(Cars{{0, 0, 1}, {2, 1, 3}}, table), 300);
    EXPECT_EQ(Economy::leastExpOwning(Cars{{2, 3, 3}}, table), 300) << "as far as the table goes";
    EXPECT_EQ(Economy::leastExpOwning(Cars{{5, 9, 3}, {-1, 0, 1}}, table), 0) << "off the grid: ignored";
}

TEST(EconomyTimeAway, RateAndPay) {
    // Only positive entries earn, 100 per car level each second: 1 + 5 + 28 = 34 gives 3400. Empty
    // places (0) and gifts (-1) add nothing, so a gift must not lower the sum.
    const std::int32_t board[] = {1, 0, -1, 5, 28, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Economy::goldIncomeOfSecond(board), (1 + 5 + 28) * 100);
    const std::int32_t giftsOnly[] = {-1, -1, 0};
    EXPECT_EQ(Economy::goldIncomeOfSecond(giftsOnly), 0);
    EXPECT_EQ(Economy::goldIncomeOfSecond({}), 0);

    // Time away is paid for two hours at most, so ten hours count as 7200 seconds. A negative
    // span, as a clock set back would give, counts as 0.
    EXPECT_EQ(Economy::paidAwaySeconds(36000), 7200);
    EXPECT_EQ(Economy::paidAwaySeconds(45), 45);
    EXPECT_EQ(Economy::paidAwaySeconds(-3600), 0);
    EXPECT_EQ(Economy::offlineGoldIncome(7200, 3400), 7200 * 3400 / 2);
    // Half the normal income is paid, halving after the multiplication: 45 * 101 = 4545 gives
    // 2272. Halving the rate first would give 45 * 50 = 2250.
    EXPECT_EQ(Economy::offlineGoldIncome(45, 101), 45 * 101 / 2);
}

TEST(EconomyLabels, ProfitAndSpeedTexts) {
    EXPECT_EQ(Economy::profitText(1.0f), "PROFIT 100%");
    // The sums are made in single precision, as a card bonus on top of 1. The text must show the
    // whole percent, without a leftover fraction turning 110 into 109 or 145 into 144.
    EXPECT_EQ(Economy::profitText(1.0f + 0.1f), "PROFIT 110%");
    EXPECT_EQ(Economy::profitText(5.0f), "PROFIT 500%");
    EXPECT_EQ(Economy::profitText(1.0f + 0.45f), "PROFIT 145%");
    EXPECT_EQ(Economy::speedText(1), "SPEED 100%");
    EXPECT_EQ(Economy::speedText(2), "SPEED 200%");
}

} // namespace

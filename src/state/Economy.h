#pragma once
// The garage's numbers: car prices, the car the buy button offers, payouts, experience, board
// size, the exp bar and the pay for time away. Pure functions over their inputs (they read no saved
// state), so the game and the designers' balance tool compute every number with the same code.
//
// Float steps are single precision on purpose: prices and payouts truncate products such as
// (1 - 0.1f) * 100, and the float result (90) differs from the double one (89.99...).

#include "state/BigInteger.h"
#include "state/Data_ComposeElement.h"
#include "state/Dict_Player.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace roadlet {

class Economy {
public:
    Economy() = delete;

    // Price of one car of `level` after `buyCount` purchases of that level, with a cost-reduction
    // buff (percent / 100, 0 for none).
    static BigInteger carPrice(std::int32_t level, std::int32_t buyCount, float reduceBuff);

    struct Offer {
        std::int32_t level = 1;
        BigInteger price = 0;
    };
    // The car the buy button offers: among the levels from max - 7 (at least 1) to max - 4 the least
    // bought, the higher level on a tie (always level 1 while the highest made is below 5); when
    // the player cannot pay for it, the highest level of that range instead (bought by video).
    // `buyCounts` holds the counts of levels 1, 2, ... (missing entries count as 0).
    static Offer offer(std::int32_t maxLevel, const std::vector<std::int32_t>& buyCounts,
                       const BigInteger& gold, float reduceBuff);

    // Gold one car of `level` pays per payout at a total income multiplier.
    static BigInteger carPayout(std::int32_t level, float totalMul);
    // Milliseconds between two payouts of one car at a speed factor (4000 at 1, 2000 at 2).
    static float payoutIntervalMs(std::int32_t speed);
    // Experience for merging two cars of `level`.
    static std::int32_t mergeExp(std::int32_t level);
    // Board cells owned at a player level.
    static std::int32_t mapUnitCount(std::int32_t playerLevel);
    // Total exp needed to reach `playerLevel` (0 for level 1). A level past the table's last row
    // gives the last row's level.
    static std::int32_t expToReachLevel(std::int32_t playerLevel, const Dict_Player& table);
    // The least total exp whose board has a cell under every car of `cars` (gift boxes too; cars
    // off the 3 x 4 grid are ignored). Stands in for a damaged saved exp, so that the board the
    // player had never shrinks under the cars.
    static std::int32_t leastExpOwning(const std::vector<Data_ComposeElement>& cars,
                                       const Dict_Player& table);
    // Fill of the exp bar (0..1) at a total exp and player level. At the table's last level the bar
    // fills up and then stays full.
    static float expBarFraction(std::int32_t exp, std::int32_t playerLevel, const Dict_Player& table);

    // The board's nominal gold per second for time away: level x 100 summed over the cars (gift
    // boxes, level -1, and empty cells, level 0, count nothing).
    static std::int32_t goldIncomeOfSecond(std::span<const std::int32_t> levels);
    // The time away that is paid: capped at OFFLINE_MAX_SECOND; a negative span (the clock was set
    // back) counts as no time at all, so it pays nothing and takes nothing.
    static std::int64_t paidAwaySeconds(std::int64_t away);
    // Gold for `away` seconds (already capped) at `rate` gold per second: half the rate.
    static BigInteger offlineGoldIncome(std::int64_t away, std::int32_t rate);

    // "PROFIT 110%" and "SPEED 200%" as the garage screen shows them.
    static std::string profitText(float totalMul);
    static std::string speedText(std::int32_t speed);
};

} // namespace roadlet

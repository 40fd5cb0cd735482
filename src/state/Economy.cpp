/*
 * Turns levels, counts, experience and time away into the garage's numbers, mostly with
 * whole-number steps that cut fractions off. Gold amounts stay in BigInteger, while powers, buffs
 * and multipliers go through single(), so every platform truncates the same float. offer() prices
 * its candidates with carPrice(), and leastExpOwning() combines mapUnitCount() with
 * expToReachLevel(). No function keeps state, so they can be called in any order.
 */
#include "state/Economy.h"

#include "state/BoardShape.h"
#include "state/Tuning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace roadlet {
namespace {

// A float truncated toward zero into a 32-bit integer, saturating instead of overflowing.
std::int32_t truncToInt(float value) {
    // Written as a negated comparison so that NaN lands here too; casting NaN or an out-of-range
    // float to an integer is undefined behaviour.
    if (!(value > -2147483648.0f)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

// Forces a value through a float variable, so every step rounds to single precision.
inline float single(float value) {
    volatile float v = value;
    return v;
}

} // namespace

BigInteger Economy::carPrice(std::int32_t level, std::int32_t buyCount, float reduceBuff) {
    BigInteger t = buyCount;
    // Divides last, so 3 * t * t keeps its precision: 0 purchases give 94, 1 gives 100 and 10 give
    // 30 + 60 + 94 = 184.
    BigInteger base = (3 * t * t) / 10 + 6 * t + 94;
    BigInteger cost = base;
    if (level != 1) {
        // Level 2 gives 2.72^1.14, about 3.13, and 3.63 after adding a half, cut to 3. A first
        // purchase then costs 486 * 94 / 100 = 456, times 3 = 1368; a 10 % cut leaves 1231.
        float f = single(single(std::pow(2.72f, single(static_cast<float>(level - 1) * 1.14f))) + 0.5f);
        cost = ((486 * base) / 100) * truncToBigInteger(static_cast<double>(f));
    }
    std::int32_t keep = truncToInt(single(single(1.0f - reduceBuff) * 100.0f));
    return (cost * keep) / 100;
}

Economy::Offer Economy::offer(std::int32_t maxLevel, const std::vector<std::int32_t>& buyCounts,
                              const BigInteger& gold, float reduceBuff) {
    auto countOf = [&](std::int32_t level) {
        return level >= 1 && static_cast<std::size_t>(level) <= buyCounts.size() ? buyCounts[level - 1] : 0;
    };
    // A highest level of 10 gives the range 3 to 6, and 6 gives 1 to 2. Below 5 both ends stay at
    // 1.
    std::int32_t hi = 1;
    std::int32_t lo = 1;
    if (maxLevel >= 5) {
        hi = maxLevel - 4;
        lo = maxLevel - 7 > 1 ? maxLevel - 7 : 1;
    }
    std::int32_t chosen = lo;
    std::int32_t fewest = countOf(lo);
    for (std::int32_t k = lo + 1; k <= hi; ++k) {
        if (countOf(k) <= fewest) {
            chosen = k;
            fewest = countOf(k);
        }
    }
    BigInteger price = carPrice(chosen, countOf(chosen), reduceBuff);
    if (price > gold) {
        return {hi, carPrice(hi, countOf(hi), reduceBuff)};
    }
    return {chosen, price};
}

BigInteger Economy::carPayout(std::int32_t level, float totalMul) {
    float a = single(std::pow(2.72f, single(static_cast<float>(level) * 0.75f)));
    // Level 1 at multiplier 1: 2.72^0.75 * 100 is cut to 211, 197 * 211 / 10000 to 4, and the
    // payout is 16. Merging the divisions would change the amounts.
    BigInteger x = 197 * truncToBigInteger(static_cast<double>(single(a * 100.0f)));
    x = x / 10000;
    x = x * 4;
    x = x * truncToInt(single(totalMul * 100.0f));
    return x / 100;
}

float Economy::payoutIntervalMs(std::int32_t speed) {
    return Tuning::ELE_INCOME_GOLD_SHOW_INTERVAL / static_cast<float>(std::max(1, speed));
}

std::int32_t Economy::mergeExp(std::int32_t level) {
    double exp = std::pow(static_cast<double>(level), static_cast<double>(Tuning::EXP_POWER_COEFFICIENT)) *
                 Tuning::EXP_BASE_NUM;
    return static_cast<std::int32_t>(std::floor(exp));
}

std::int32_t Economy::mapUnitCount(std::int32_t playerLevel) {
    return std::min(playerLevel + 3, Tuning::MAX_MAP_UNIT_COUNT);
}

std::int32_t Economy::expToReachLevel(std::int32_t playerLevel, const Dict_Player& table) {
    const auto& rows = table.data;
    // Row level - 2 holds the exp that leaves the level below; the table's rows bound the level.
    std::int64_t row = std::min<std::int64_t>(playerLevel, static_cast<std::int64_t>(rows.size())) - 2;
    // Level 3 reads row 1. Level 1 and an empty table both give a negative row, hence 0.
    return row < 0 ? 0 : rows[static_cast<std::size_t>(row)].exp;
}

std::int32_t Economy::leastExpOwning(const std::vector<Data_ComposeElement>& cars, const Dict_Player& table) {
    std::int32_t level = 1;
    // Goes up one level at a time and stops at the first board that holds every car. At the full
    // board size no check is needed, since each car on the grid fits. No cars at all give level 1.
    for (; mapUnitCount(level) < Tuning::MAX_MAP_UNIT_COUNT; ++level) {
        const int count = mapUnitCount(level);
        bool holdsAll = std::all_of(cars.begin(), cars.end(), [count](const Data_ComposeElement& car) {
            bool onGrid = BoardShape::isCell(Tuning::MAX_MAP_UNIT_COUNT, car.row, car.column);
            return !onGrid || BoardShape::isCell(count, car.row, car.column);
        });
        if (holdsAll) {
            break;
        }
    }
    return expToReachLevel(level, table);
}

float Economy::expBarFraction(std::int32_t exp, std::int32_t playerLevel, const Dict_Player& table) {
    const auto& rows = table.data;
    if (rows.empty() || playerLevel < 1) {
        return 0.0f;
    }
    std::size_t nextRow = std::min(static_cast<std::size_t>(playerLevel - 1), rows.size() - 1);
    std::int32_t next = rows[nextRow].exp;
    std::int32_t prev = playerLevel >= 2 && nextRow >= 1 ? rows[nextRow - 1].exp : 0;
    if (exp >= next && static_cast<std::size_t>(playerLevel) >= rows.size()) {
        return 1.0f; // the last level: nothing further to fill towards
    }
    if (next <= prev) {
        return 0.0f;
    }
    float fraction = static_cast<float>(exp - prev) / static_cast<float>(next - prev);
    // The remainder wraps the bar: exp equal to the next threshold shows 0, not full.
    return std::fmod(fraction, 1.0f);
}

std::int32_t Economy::goldIncomeOfSecond(std::span<const std::int32_t> levels) {
    std::int64_t rate = 0;
    for (std::int32_t level : levels) {
        if (level > 0) {
            // Summed in 64 bits and capped at the end, so a large total cannot wrap to a negative
            // income.
            rate += static_cast<std::int64_t>(level) * 100;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(rate, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Economy::paidAwaySeconds(std::int64_t away) {
    return std::clamp<std::int64_t>(away, 0, Tuning::OFFLINE_MAX_SECOND);
}

BigInteger Economy::offlineGoldIncome(std::int64_t away, std::int32_t rate) {
    std::int32_t share = truncToInt(single(Tuning::OFFLINE_GOLDINCOME_COEFFICIENT * 100.0f));
    return BigInteger(away * static_cast<std::int64_t>(rate)) * share / 100;
}

std::string Economy::profitText(float totalMul) {
    char number[32];
    // Seven significant digits without trailing zeros: 1.1 shows as "110", not "110.0000".
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(single(totalMul * 100.0f)));
    return std::string("PROFIT ") + number + "%";
}

std::string Economy::speedText(std::int32_t speed) {
    return "SPEED " + std::to_string(speed * 100) + "%";
}

} // namespace roadlet

#pragma once
// What a merge pays and opens once its animation has ended. A car of a new highest level is
// unlocked (its panel opens and it becomes the driving car); every merge earns exp. A level-up opens
// the level-up panel and, when it brings a cell, grows the board; a merge without a level-up now and
// then offers to skip the new car a level up.

#include "state/Data_ComposeElement.h"

#include <cstdint>

namespace roadlet {

class ComposeHandleLayer;

class MergeRewards {
public:
    // The merges that can offer the skip: into levels 4 to 27, one in five (a roll of 0 or 1 out of
    // 0..9), and never twice within SHOW_SKIP_UPGRADE_MIN_INTERVAL seconds.
    static constexpr int SKIP_OFFER_MIN_LEVEL = 4;
    static constexpr int SKIP_OFFER_MAX_LEVEL = 27;
    static constexpr int SKIP_OFFER_ROLLS = 10;
    static constexpr int SKIP_OFFER_WINNING_ROLLS = 2;

    explicit MergeRewards(ComposeHandleLayer& board) : m_Board(board) {}

    // Two cars of `level` became `merged` (its record, level + 1).
    void pay(int level, const Data_ComposeElement& merged);

    // Whether a merge into `highLevel` with this roll, at time second `now`, offers the skip when the
    // last offer was made at `lastOffer`.
    static bool offersSkip(int highLevel, int roll, std::int64_t now, std::int64_t lastOffer);

    // Time second of the last skip offer (0: none yet).
    std::int64_t m_LastSkipUpgradeLevelTime = 0;

private:
    ComposeHandleLayer& m_Board;
};

} // namespace roadlet

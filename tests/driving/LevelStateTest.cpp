// The outcome of an attempt and the run-wide flags between runs.

#include "driving/LevelState.h"
#include "core/ProcessReset.h"
#include "driving/Gloable.h"

#include <gtest/gtest.h>

namespace roadlet {
namespace {

TEST(LevelOutcome, OnlyAWinOrAFailureFinishesTheAttempt) {
    EXPECT_FALSE(isFinished(LevelFinishState::unFinish));
    EXPECT_TRUE(isFinished(LevelFinishState::win));
    EXPECT_TRUE(isFinished(LevelFinishState::fail));
    // The stored numbers are the ones the game's data and logs use.
    EXPECT_EQ(static_cast<int>(LevelState::pause), 0);
    EXPECT_EQ(static_cast<int>(LevelState::run), 1);
    EXPECT_EQ(static_cast<int>(LevelState::nil), 2);
}

TEST(LevelOutcome, ARestartClearsTheRunWideFlags) {
    Gloable::reviveTime = 2.0f;
    Gloable::hasRevived = true;
    Gloable::hasGetItemWin = true;
    resetProcessState();
    EXPECT_EQ(Gloable::reviveTime, 0.0f);
    EXPECT_FALSE(Gloable::hasRevived);
    EXPECT_FALSE(Gloable::hasGetItemWin);
}

} // namespace
} // namespace roadlet

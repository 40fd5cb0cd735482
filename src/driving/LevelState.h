#pragma once
// Where the driving level stands, and how the attempt ended.

namespace roadlet {

enum class LevelState : int {
    pause = 0,
    run = 1,
    nil = 2,
};

enum class LevelFinishState : int {
    unFinish = 0,
    win = 1,
    fail = 2,
};

// Won or failed: the attempt is over and nothing moves any more.
constexpr bool isFinished(LevelFinishState state) {
    return state == LevelFinishState::win || state == LevelFinishState::fail;
}

} // namespace roadlet

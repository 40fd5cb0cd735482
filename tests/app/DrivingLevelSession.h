#pragma once
// The game started headless on the garage, from where a test goes into the driving mode at the
// level of its choice (as the garage hands over) and plays a script there.

#include "GameScenes.h"
#include "GameSession.h"

#include "state/G.h"

#include <string>

namespace roadlet::testing {

class DrivingLevelSession : public GameSession {
protected:
    void startOnGarage() {
        startGame("MenuScene", 5);
        ASSERT_EQ(runner->runText("wait 0.5"), 0) << runner->lastMessage();
    }
    // Into the driving mode at `level` (0-based); the script starts a second later.
    int drive(int level, const std::string& script) {
        G::roadlet.setLevel(level);
        if (!app::startDriving()) {
            ADD_FAILURE() << "the driving mode did not start";
            return -1;
        }
        return runner->runText("wait 1\n" + script);
    }
};

} // namespace roadlet::testing

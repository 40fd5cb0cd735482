// When the board writes its record: after every change of what stands on it, so that a game killed
// right after keeps what the player saw, and never before it has placed the saved cars.

#include "GarageFixture.h"

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace roadlet::testing {
namespace {

class BoardRecord : public GarageTest {
protected:
    // Plays `play` in a child process on the board of the test's save file, with the store committed
    // each frame as in the game, and kills it with SIGKILL once the frames have run. False when the
    // child could not play.
    bool playAndKill(const std::function<void()>& play) {
        // The child opens the file itself; a database connection must not cross a fork.
        store().save();
        resetProcessState();
        int ready[2];
        if (pipe(ready) != 0) {
            return false;
        }
        pid_t child = fork();
        if (child < 0) {
            return false;
        }
        if (child == 0) {
            close(ready[0]);
            open();
            engine::Engine::current().setCommitStoreEachFrame(true);
            menu = buildBoardScreen(*UICanvas::CreateUI());
            char played = 0;
            if (menu != nullptr) {
                board = menu->composeLogic;
                frame();
                play();
                frame(); // the frame that commits the last change
                played = 1;
            }
            (void)!write(ready[1], &played, 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        char played = 0;
        bool answered = read(ready[0], &played, 1) == 1;
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The same file, as the next start of the game opens it.
        open();
        return answered && played == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

TEST_F(BoardRecord, WhatThePlayerDidSurvivesAKillRightAfter) {
    struct Case {
        const char* name;
        int expShortOfLevel2; // -1: stay at level 1
        const char* record;
        int fromRow, fromColumn, toRow, toColumn;
        float settle; // seconds after the drop (a merge's rewards wait for its animation)
        const char* savedAfter;
    };
    const Case cases[] = {
        {"moved into an empty cell", -1, "0,0,3|0,1,5", 0, 0, 1, 1, 0.0f, "0,1,5|1,1,3"},
        {"swapped with another car", -1, "0,0,3|0,1,5", 0, 0, 0, 1, 0.0f, "0,0,5|0,1,3"},
        // The merge brings level 2 and its fifth cell: the board repacks row by row.
        {"repacked after a level-up", 8, "0,0,1|0,1,1|1,0,4|1,1,5", 0, 0, 0, 1, 1.0f, "0,0,2|0,1,4|1,0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.expShortOfLevel2 >= 0) {
            store().setInt("save-id-playerExp", DictManger::m_PlayerDict.data[0].exp - c.expShortOfLevel2);
        }
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 5);
        saveBoard(c.record);
        ASSERT_TRUE(playAndKill([&] {
            drag(cellPoint(c.fromRow, c.fromColumn), cellPoint(c.toRow, c.toColumn));
            run(c.settle);
        }));
        EXPECT_EQ(savedBoard(), c.savedAfter);
        // The next start shows each car where it was, and nothing else.
        std::vector<Data_ComposeElement> kept = G::getComposeElementData();
        build();
        int cars = 0;
        for (int i = 0; i < BoardGrid::MAX_MAP_UNIT_COUNT; ++i) {
            cars += levelAt(i / BoardGrid::MAX_COLUMN, i % BoardGrid::MAX_COLUMN) > 0;
        }
        EXPECT_EQ(cars, static_cast<int>(kept.size()));
        for (const Data_ComposeElement& car : kept) {
            EXPECT_EQ(levelAt(car.row, car.column), car.level) << car.row << "," << car.column;
        }
        EXPECT_EQ(savedBoard(), c.savedAfter);
    }
}

TEST_F(BoardRecord, AQuitBeforeTheFirstFrameLeavesTheSavedBoardAlone) {
    saveBoard("0,0,3|1,1,5");
    // Built, but no frame yet: the saved cars are not on the board.
    menu = buildBoardScreen(*UICanvas::CreateUI());
    ASSERT_NE(menu, nullptr);
    engine::Engine::current().applicationQuit();
    EXPECT_EQ(savedBoard(), "0,0,3|1,1,5");

    // Once the board stands, a quit writes what stands on it.
    restart();
    ASSERT_EQ(levelAt(1, 1), 5);
    saveBoard("");
    engine::Engine::current().applicationQuit();
    EXPECT_EQ(savedBoard(), "0,0,3|1,1,5");
}

} // namespace
} // namespace roadlet::testing

#pragma once
// The game started headless on a scene, with a playtest runner on it, in a temporary data folder
// (a fixed seed and calendar, so every run plays the same).

#include "GameApp.h"
#include "PlaytestRunner.h"

#include "core/ProcessReset.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace roadlet::testing {

class GameSession : public ::testing::Test {
protected:
    void startGame(const char* screen, std::uint32_t seed) {
        resetProcessState();
        app::GameOptions options;
        options.headless = true;
        options.dataDir = dir.path();
        options.seed = seed;
        options.clock = "2026-12-22 10:00:00";
        options.screen = screen;
        game = std::make_unique<app::GameApp>(options);
        ASSERT_TRUE(game->start());
        runner = std::make_unique<app::PlaytestRunner>(*game, dir / "out");
    }
    // The game starts in a driving level waiting for the first touch; a player gets to the garage
    // by its garage button.
    void goToGarage() { ASSERT_EQ(runner->runText(kHomeToGarage), 0) << runner->lastMessage(); }
    static constexpr const char* kHomeToGarage = R"(
        wait 2.5
        expect scenes.active == RoadletScene
        expect board.shown == false
        tap GarageButton
        wait 1.5
        expect scenes.active == MenuScene
        expect board.shown == true
    )";
    void TearDown() override {
        runner.reset();
        game.reset();
        resetProcessState();
    }
    TempDir dir;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::PlaytestRunner> runner;
};

} // namespace roadlet::testing

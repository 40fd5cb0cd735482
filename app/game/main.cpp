// roadlet: the game. In a window by default; --headless draws off screen; --script plays a test
// script (see the README).

#include "GameApp.h"
#include "PlaytestRunner.h"
#include "engine/Log.h"
#include "engine/Platform.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    using namespace roadlet::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<GameOptions> options = parseOptions(args, error);
    if (!options) {
        std::cerr << "roadlet: " << error << "\n\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    GameApp::listenForStopSignals();
    auto game = std::make_unique<GameApp>(*options);
    if (!game->start()) {
        std::cerr << "roadlet: the game could not start (see the log above)\n";
        return 1;
    }
    if (options->script) {
        PlaytestRunner runner(*game, game->dataFolder() / "playtest");
        // The runner reports a failing line itself, once.
        int status = runner.runFile(*options->script);
        game->quit();
        if (roadlet::engine::Platform::loopOutlivesCaller()) {
            // The page has no exit status to read: it reads this line.
            std::cout << "roadlet: the script ended with status " << status << std::endl;
        }
        return status;
    }
    int status = game->run();
    if (roadlet::engine::Platform::loopOutlivesCaller()) {
        // The page's animation frames go on with the game after main returns.
        static_cast<void>(game.release());
    }
    return status;
}

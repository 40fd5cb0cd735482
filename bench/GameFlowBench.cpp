// The whole loop as a player meets it, the real game in process, headless with 1/45 s frames (run
// as the headless game runs them, undrawn, and the frame that completes a step drawn by the software
// renderer at 720 x 1280, as a device shows it):
//   - BM_StartUpToFirstDrivingFrame: a fresh install started as a device starts it (the loading
//     screen, the garage loading the save, the switch into the level reached) up to the first drawn
//     frame of the driving level waiting for its first touch. Every registry and cache of the game
//     is reset and the save folder is new for each run; the operating system's file cache is warm.
//     Target: under 300 ms.
//   - BM_SwitchDrivingToGarage / BM_SwitchGarageToDriving: the way home by the driving menu's garage
//     button (the driving scene unloaded, the garage shown and settled) and back by the garage's
//     play button (the level loaded and waiting for the first touch). Counters: `frames_ms`, the
//     time all the frames of the switch took (target: under 100 ms each way), `longest_frame_ms`
//     (no frame over 50 ms), `frames`.

#include "GameApp.h"

#include "core/ProcessReset.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Player.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "garage/Menu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace roadlet;
using Clock = std::chrono::steady_clock;

constexpr float kFrameTime = 1.0f / 45.0f;
// Game time any step of the loop may take before the benchmark gives up on it.
constexpr int kMaxFrames = 45 * 20;

std::filesystem::path assets() {
    return engine::resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR));
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool drivingScene() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (engine::SceneManager::getSceneAt(i)->name() == "RoadletScene") {
            return true;
        }
    }
    return false;
}

// The driving level is on screen and waits for the first touch.
bool waitingForTouch() {
    Manager_Game* game = Manager_Game::live();
    Manager_Level* level = Manager_Level::live();
    return game != nullptr && level != nullptr && game->prepareToStart && Player::Instance.get() != nullptr &&
           !level->canRace() && Menu::instance != nullptr &&
           !Menu::instance->gameObject()->activeInHierarchy();
}

// The garage is shown and the driving scene is gone.
bool garageShown() {
    return Menu::instance != nullptr && Menu::instance->gameObject()->activeInHierarchy() && !drivingScene();
}

// A game on a save folder of its own, removed at the end.
class Game {
public:
    Game() {
        static int made = 0;
        m_Dir = std::filesystem::temp_directory_path() /
                ("roadlet-flow-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        resetProcessState();
        app::GameOptions options;
        options.headless = true;
        options.audio = false;
        options.dataDir = m_Dir;
        options.assets = assets();
        options.seed = 20261224u;
        options.clock = "2026-12-24 10:00:00";
        options.frameTime = kFrameTime;
        m_App = std::make_unique<app::GameApp>(options);
    }
    ~Game() {
        m_App.reset();
        resetProcessState();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool start() { return m_App->start(); }

    struct Run {
        bool reached = false;
        int frames = 0;
        Clock::duration total{};
        Clock::duration longest{};
    };
    // Frames until `done` holds, the last one drawn.
    Run framesUntil(const std::function<bool()>& done) {
        Run run;
        while (run.frames < kMaxFrames && !done()) {
            const Clock::time_point start = Clock::now();
            m_App->frame();
            if (done()) {
                m_App->platform().drawNow();
            }
            const Clock::duration took = Clock::now() - start;
            run.total += took;
            run.longest = std::max(run.longest, took);
            ++run.frames;
        }
        run.reached = done();
        return run;
    }

private:
    std::filesystem::path m_Dir;
    std::unique_ptr<app::GameApp> m_App;
};

void BM_StartUpToFirstDrivingFrame(benchmark::State& state) {
    double longest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetProcessState();
        state.ResumeTiming();
        auto game = std::make_unique<Game>();
        if (!game->start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        const Game::Run run = game->framesUntil(waitingForTouch);
        state.PauseTiming();
        if (!run.reached) {
            state.SkipWithError("the first driving level never waited for its touch");
            break;
        }
        longest = std::max(longest, milliseconds(run.longest));
        frames = run.frames;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToFirstDrivingFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The switches measured one way, on a game that has started and reached its first level.
void switchBenchmark(benchmark::State& state, bool home) {
    Game game;
    if (!game.start() || !game.framesUntil(waitingForTouch).reached) {
        state.SkipWithError("the game did not reach its first driving level");
        return;
    }
    double total = 0.0;
    double longest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        // The way home is what the driving menu's garage button does, the way back the play button.
        auto goHome = [&game] {
            Manager_Game::live()->OnQuitGame();
            return game.framesUntil(garageShown);
        };
        auto goDriving = [&game] {
            Menu::instance->startGame(true);
            return game.framesUntil(waitingForTouch);
        };
        const Game::Run measured = home ? goHome() : goDriving();
        state.PauseTiming();
        if (!measured.reached) {
            state.SkipWithError(home ? "the garage did not come back"
                                     : "the driving level did not come back");
            break;
        }
        total += milliseconds(measured.total);
        longest = std::max(longest, milliseconds(measured.longest));
        frames += measured.frames;
        // Back where the next measurement starts.
        if (!(home ? goDriving() : goHome()).reached) {
            state.SkipWithError("the way back failed");
            break;
        }
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames_ms"] = total / runs;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames / runs;
}

void BM_SwitchDrivingToGarage(benchmark::State& state) {
    switchBenchmark(state, true);
}
BENCHMARK(BM_SwitchDrivingToGarage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SwitchGarageToDriving(benchmark::State& state) {
    switchBenchmark(state, false);
}
BENCHMARK(BM_SwitchGarageToDriving)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

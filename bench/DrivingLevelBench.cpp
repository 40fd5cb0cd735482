// The driving mode on its busiest level ("Delivery champion": six cars and three trains in the
// traffic, the player's smoke and tyre marks), started as the game starts it and raced with the road
// held from the first touch (tests/support/DrivenLevel.h), headless with 1/45 s frames at 720 x 1280:
//   - BM_DrivingSimulation: one frame of the game without drawing (physics steps, the managers,
//     the vehicles, the camera, the HUD's logic);
//   - BM_DrivingDrawnFrame: the frame drawn as well, world and HUD, by the software renderer;
//   - BM_DrivingDrawnFramePlainSdl: a plain SDL program drawing the same frames (recorded call by
//     call, replayed with SDL alone); `engine_over_plain` is the drawn frame's time over its own
//     when the drawn-frame benchmark ran before it, `differing_pixels` how many pixels of its
//     picture differ from the engine's (tolerance 8 of 255 a channel);
//   - BM_DrivingWholeLevel: the level played by the level bot from the first touch to the delivery,
//     undrawn (`won`: the share of runs it won, 1); `times_real_time` is the game time it covers over
//     the time it took, the bot's looking ahead included; `game_seconds` how long the race lasted.

#include "PlainSdlReplay.h"
#include "RecordingRenderer.h"
#include "support/DrivenLevel.h"

#include "LevelBot.h"
#include "engine/Input.h"

#include "engine/DataFolder.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace roadlet;
using Clock = std::chrono::steady_clock;
using roadlet::testing::DrivenLevel;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRecordedFrames = 90;
double g_EngineFrameSeconds = 0.0;

std::filesystem::path assets() {
    return engine::resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR));
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Held down the road, the car meets the traffic about nine seconds into the race: the frame
// benchmarks take the first eight seconds of it, a fresh race each run.
constexpr int kRacingFrames = 45 * 8;

void BM_DrivingSimulation(benchmark::State& state) {
    DrivenLevel driven(assets());
    for (auto _ : state) {
        driven.step();
    }
    if (!DrivenLevel::racing()) {
        state.SkipWithError("the race was decided before the frames were measured");
    }
    state.counters["distance"] = DrivenLevel::player().m_DistanceTravelled;
}
BENCHMARK(BM_DrivingSimulation)->Unit(benchmark::kMillisecond)->Iterations(kRacingFrames)->Repetitions(5);

void BM_DrivingDrawnFrame(benchmark::State& state) {
    DrivenLevel driven(assets());
    Clock::duration total{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        driven.frame();
        total += Clock::now() - start;
    }
    if (!DrivenLevel::racing()) {
        state.SkipWithError("the race was decided before the frames were measured");
    }
    g_EngineFrameSeconds = seconds(total) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = driven.platform().renderer().stats().drawCalls;
}
BENCHMARK(BM_DrivingDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(kRacingFrames);

void BM_DrivingDrawnFramePlainSdl(benchmark::State& state) {
    std::vector<bench::RecordedFrame> recorded;
    bench::MemoryPictures memory;
    std::vector<std::uint8_t> enginePicture;
    {
        DrivenLevel driven(assets());
        engine::Renderer& renderer = driven.platform().renderer();
        bench::RecordingRenderer recorder(renderer, [](const engine::Texture& texture) {
            const std::filesystem::path& file = texture.sourceFile();
            if (file.empty()) {
                return std::string();
            }
            std::filesystem::path relative = file.lexically_relative(engine::Resources::root());
            relative.replace_extension();
            return relative.generic_string();
        });
        for (int i = 0; i < kRecordedFrames; ++i) {
            driven.step();
            // What the platform's drawing does, through the recorder.
            engine::paintFrame(recorder);
            recorder.endFrame();
        }
        enginePicture = renderer.readPixels();
        recorded = recorder.frames();
        memory = recorder.memoryPictures();
    }
    bench::PlainSdlReplay plain(recorded, memory, assets(), kWidth, kHeight);
    if (!plain.error().empty()) {
        state.SkipWithError(plain.error().c_str());
        return;
    }
    const double plainSeconds = plain.measure(state, enginePicture, kWidth, kHeight, "driving");
    if (g_EngineFrameSeconds > 0.0) {
        state.counters["engine_over_plain"] = g_EngineFrameSeconds / plainSeconds;
    }
}
BENCHMARK(BM_DrivingDrawnFramePlainSdl)->Unit(benchmark::kMillisecond);

void BM_DrivingWholeLevel(benchmark::State& state) {
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto driven = std::make_unique<DrivenLevel>(assets());
        // The level bot takes the finger from here, as a player would: it lets go before a crossing
        // it cannot smash through and holds again once the way is clear.
        engine::Input::releaseAt(DrivenLevel::kTouch);
        app::LevelBot bot;
        state.ResumeTiming();
        Clock::time_point start = Clock::now();
        // Two minutes of game time at most; the level asks for less.
        const bool played =
            bot.play([&driven] { driven->step(); }, DrivenLevel::kFrameTime, 120.0, DrivenLevel::kTouch);
        wallSeconds += seconds(Clock::now() - start);
        state.PauseTiming();
        if (!played || bot.attempts().empty()) {
            state.SkipWithError("the bot found no level to drive");
            break;
        }
        gameSeconds += bot.attempts().back().seconds;
        won += bot.attempts().back().outcome == "win" ? 1 : 0;
        driven.reset();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["game_seconds"] = gameSeconds / runs;
    state.counters["won"] = won / runs;
    state.counters["times_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_DrivingWholeLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

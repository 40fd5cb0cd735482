// A frame of the driving world (bench/DrivingWorld.h: about 4,000 triangles under a small HUD) at
// 720 x 1280:
//   - BM_WorldViewBuild: what the world renderer does before anything is drawn (culling, the
//     drawables' triangles, projection and clipping, sorting, the renderer's vertices), onto a
//     renderer that draws nothing;
//   - BM_WorldDrawnFrame: the whole drawn frame (world and HUD) through the headless platform and
//     the software renderer;
//   - BM_WorldDrawnFramePlainSdl: a plain SDL program drawing the same frames (recorded call by
//     call, replayed with SDL alone); `engine_over_plain` is the drawn frame's time over its own
//     when the drawn-frame benchmark ran before it, `differing_pixels` how many pixels of its
//     picture differ from the engine's (tolerance 8 of 255 a channel).

#include "DrivingWorld.h"
#include "NullRenderer.h"
#include "PlainSdlReplay.h"
#include "RecordingRenderer.h"

#include "core/ProcessReset.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

using namespace roadlet;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRecordedFrames = 90;
double g_EngineFrameSeconds = 0.0;

std::filesystem::path assets() {
    return engine::resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR));
}

// The world on a headless platform.
class DrivenWorld {
public:
    DrivenWorld() {
        resetProcessState();
        engine::Resources::setRoot(assets());
        engine::PlatformConfig config;
        config.headless = true;
        config.audio = false;
        config.logicalWidth = kWidth;
        config.logicalHeight = kHeight;
        config.fixedFrameTime = 1.0f / 45.0f;
        m_Platform = std::make_unique<engine::Platform>(config);
        if (!m_Platform->start()) {
            throw std::runtime_error("the headless platform did not start");
        }
        m_World = std::make_unique<bench::DrivingWorld>();
        m_Platform->frame();
    }
    ~DrivenWorld() {
        m_World.reset();
        m_Platform.reset();
        resetProcessState();
    }
    void step() {
        m_World->advance();
        m_Platform->frame();
    }
    engine::Platform& platform() { return *m_Platform; }
    bench::DrivingWorld& world() { return *m_World; }

private:
    std::unique_ptr<engine::Platform> m_Platform;
    std::unique_ptr<bench::DrivingWorld> m_World;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WorldViewBuild(benchmark::State& state) {
    DrivenWorld driven;
    bench::NullRenderer null(kWidth, kHeight);
    engine::WorldRenderStats stats;
    std::size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        driven.world().advance();
        state.ResumeTiming();
        null.beginFrame(engine::Color::black());
        stats = engine::renderWorld(null);
        vertices += null.vertices();
    }
    benchmark::DoNotOptimize(vertices);
    state.counters["world_triangles"] = driven.world().triangles();
    state.counters["drawn_triangles"] = stats.triangles;
    state.counters["drawables"] = stats.drawables;
    state.counters["culled"] = stats.culled;
    state.counters["draw_calls"] = stats.drawCalls;
}
BENCHMARK(BM_WorldViewBuild)->Unit(benchmark::kMillisecond);

void BM_WorldDrawnFrame(benchmark::State& state) {
    DrivenWorld driven;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        driven.step();
        driven.platform().drawNow();
    }
    g_EngineFrameSeconds = seconds(Clock::now() - start) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = driven.platform().renderer().stats().drawCalls;
}
BENCHMARK(BM_WorldDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_WorldDrawnFramePlainSdl(benchmark::State& state) {
    std::vector<bench::RecordedFrame> recorded;
    bench::MemoryPictures memory;
    std::vector<std::uint8_t> enginePicture;
    {
        DrivenWorld driven;
        bench::RecordingRenderer recorder(driven.platform().renderer(), [](const engine::Texture& texture) {
            std::filesystem::path relative =
                texture.sourceFile().lexically_relative(engine::Resources::root());
            relative.replace_extension();
            return relative.generic_string();
        });
        for (int i = 0; i < kRecordedFrames; ++i) {
            driven.step();
            // What the platform's drawing does, through the recorder.
            engine::paintFrame(recorder);
            recorder.endFrame();
        }
        enginePicture = driven.platform().renderer().readPixels();
        recorded = recorder.frames();
        memory = recorder.memoryPictures();
    }
    bench::PlainSdlReplay plain(recorded, memory, assets(), kWidth, kHeight);
    if (!plain.error().empty()) {
        state.SkipWithError(plain.error().c_str());
        return;
    }
    const double plainSeconds = plain.measure(state, enginePicture, kWidth, kHeight, "world");
    if (g_EngineFrameSeconds > 0.0) {
        state.counters["engine_over_plain"] = g_EngineFrameSeconds / plainSeconds;
    }
}
BENCHMARK(BM_WorldDrawnFramePlainSdl)->Unit(benchmark::kMillisecond);

} // namespace

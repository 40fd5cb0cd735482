// A drawn frame of the garage as a player sees it: the full board (cars of several levels, two gift
// boxes, the floating gift drifting), the counters, buttons and showcase, and a reward panel open
// on top over its cover, stepped and drawn by the headless platform with the software renderer at
// 720 x 1280 (tests/support/DrawnGarage.h).
//
// Beside it, a plain SDL program draws the same frames: the engine's frames are recorded call by
// call, then replayed with SDL alone (pictures and text pictures made once, a loop of
// SDL_RenderCopyExF / SDL_RenderGeometry per frame). The plain run reports the engine's time over
// its own (`engine_over_plain` for the whole frame, `engine_draw_over_plain` for the drawing alone)
// when the engine's benchmark ran before it, and how many pixels of its picture differ from the
// engine's (`differing_pixels`, tolerance 8 of 255 a channel).

#include "PlainSdlReplay.h"
#include "RecordingRenderer.h"
#include "support/DrawnGarage.h"

#include "engine/Renderer.h"
#include "engine/Resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace roadlet;
using Clock = std::chrono::steady_clock;

constexpr int kRecordedFrames = 90;
// Where the engine's benchmark leaves its seconds per frame, for the plain one's ratio.
double g_EngineFrameSeconds = 0.0;
double g_EngineDrawSeconds = 0.0;

std::filesystem::path assets() {
    return engine::resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR));
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The asset path of the picture file a texture drawn this frame comes from (an atlas page for the
// packed pictures), without its extension, as the plain program loads it.
std::string pictureName(const engine::Texture& texture) {
    const std::filesystem::path& file = texture.sourceFile();
    if (file.empty()) {
        return {};
    }
    std::filesystem::path relative = file.lexically_relative(engine::Resources::root());
    relative.replace_extension();
    return relative.generic_string();
}

void BM_GarageDrawnFrame(benchmark::State& state) {
    testing::DrawnGarage garage(assets());
    Clock::duration drawing{};
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        garage.step();
        Clock::time_point drawStart = Clock::now();
        garage.platform().drawNow();
        drawing += Clock::now() - drawStart;
    }
    Clock::duration total = Clock::now() - start;
    auto frames = static_cast<double>(state.iterations());
    g_EngineFrameSeconds = seconds(total) / frames;
    g_EngineDrawSeconds = seconds(drawing) / frames;
    state.counters["draw_ms"] = g_EngineDrawSeconds * 1000.0;
    state.counters["gift_drifting"] = garage.floatingGift() != nullptr ? 1 : 0;
    state.counters["gift_boxes"] = garage.giftBoxes();
}
BENCHMARK(BM_GarageDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_GarageDrawnFramePlainSdl(benchmark::State& state) {
    std::vector<bench::RecordedFrame> recorded;
    bench::MemoryPictures memory;
    std::vector<std::uint8_t> enginePicture;
    {
        testing::DrawnGarage garage(assets());
        bench::RecordingRenderer recorder(garage.renderer(), pictureName);
        for (int i = 0; i < kRecordedFrames; ++i) {
            garage.step();
            // What the platform's drawing does, through the recorder.
            engine::paintFrame(recorder);
            recorder.endFrame();
        }
        enginePicture = garage.renderer().readPixels();
        recorded = recorder.frames();
        memory = recorder.memoryPictures();
    }
    bench::PlainSdlReplay plain(recorded, memory, assets(), 720, 1280);
    if (!plain.error().empty()) {
        state.SkipWithError(plain.error().c_str());
        return;
    }
    const double plainSeconds = plain.measure(state, enginePicture, 720, 1280, "garage");
    if (g_EngineFrameSeconds > 0.0) {
        state.counters["engine_over_plain"] = g_EngineFrameSeconds / plainSeconds;
        state.counters["engine_draw_over_plain"] = g_EngineDrawSeconds / plainSeconds;
    }
}
BENCHMARK(BM_GarageDrawnFramePlainSdl)->Unit(benchmark::kMillisecond);

} // namespace

// One frame of a busy scene: 2,000 objects with a per-frame component and 500 running tweens,
// stepped headless with a fixed frame time. Target: 0.5 ms a frame or less in release.

#include "core/ProcessReset.h"
#include "engine/Engine.h"
#include "support/BusyScene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BusySceneFrame(benchmark::State& state) {
    roadlet::resetProcessState();
    roadlet::engine::Engine& engine = roadlet::engine::Engine::current();
    engine.setCommitStoreEachFrame(false);
    roadlet::testing::buildBusyScene();
    for (int i = 0; i < 45; ++i) {
        engine.step(1.0f / 45.0f);
    }
    for (auto _ : state) {
        engine.step(1.0f / 45.0f);
    }
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    roadlet::resetProcessState();
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Driving along a level's road: points by distance on a winding 2 km path, as every vehicle asks
// each physics step.

#include "engine/BezierPath.h"
#include "engine/VertexPath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using roadlet::engine::BezierPath;
using roadlet::engine::EndOfPathInstruction;
using roadlet::engine::Vector3;
using roadlet::engine::VertexPath;

// A road that winds left and right every 50 units, about 2 km long.
BezierPath windingRoad() {
    std::vector<Vector3> points;
    for (int i = 0; i <= 36; ++i) {
        points.push_back({(i % 2 == 0 ? -15.0f : 15.0f), 0.0f, 50.0f * static_cast<float>(i)});
    }
    return BezierPath::through(points, false);
}

void BM_PathPointAtDistance(benchmark::State& state) {
    const VertexPath path(windingRoad());
    const float step = path.length() / 10000.0f;
    for (auto _ : state) {
        Vector3 sum;
        for (int i = 0; i < 10000; ++i) {
            sum += path.pointAtDistance(static_cast<float>(i) * step * 1.37f, EndOfPathInstruction::Loop);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["length"] = path.length();
    state.counters["vertices"] = static_cast<double>(path.vertices().size());
}
BENCHMARK(BM_PathPointAtDistance);

void BM_PathSampling(benchmark::State& state) {
    const BezierPath road = windingRoad();
    for (auto _ : state) {
        VertexPath path(road);
        benchmark::DoNotOptimize(path.length());
    }
}
BENCHMARK(BM_PathSampling)->Unit(benchmark::kMillisecond);

} // namespace

// The effects of a busy driving frame: exhaust smoke and tyre trails on every car, simulated and
// handed to the camera's batch, as one frame of the driving view asks.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/WorldBatch.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace roadlet::engine;

// Times only the effects: simulate() and collect() are called directly on each system and trail
// instead of stepping the engine, so the engine's own frame work stays out of the figure. Moving
// the cars is included.
void BM_EffectsFrame(benchmark::State& state) {
    Engine::resetToStartup();
    std::vector<ParticleSystem*> smoke;
    std::vector<TrailRenderer*> trails;
    std::vector<Transform*> cars;
    for (int i = 0; i < 10; ++i) {
        GameObject* car = GameObject::create("car");
        cars.push_back(&car->transform());
        auto* ps = car->addComponent<ParticleSystem>(200);
        ps->space = ParticleSystem::Space::World;
        // At 150 a second and lives of 1 to 1.5 s, 150 to 225 particles would be alive at once,
        // around the 200 given to the constructor.
        ps->rateOverTime = 150.0f;
        ps->startLifetime = {1.0f, 1.5f};
        ps->startSpeed = {0.5f, 1.5f};
        ps->gravity = {0.0f, 0.8f, 0.0f};
        ps->sizeOverLife = Curve::linear(0.3f, 1.5f);
        ps->colorOverLife = Gradient::between(Color(0.8f, 0.8f, 0.8f, 0.7f), Color(0.5f, 0.5f, 0.5f, 0.0f));
        smoke.push_back(ps);
        for (int w = 0; w < 4; ++w) {
            GameObject* wheel = GameObject::create("wheel", &car->transform());
            wheel->transform().setLocalPosition({w % 2 == 0 ? -0.8f : 0.8f, 0.0f, w < 2 ? -1.2f : 1.2f});
            auto* trail = wheel->addComponent<TrailRenderer>(64);
            trail->time = 1.0f;
            // A car covers 20 * 0.8 / 45 = 0.36 m a frame, more than this minimum, so one second
            // of trail spans about 45 steps, under the 64 given to the constructor.
            trail->minVertexDistance = 0.25f;
            trail->alignment = TrailRenderer::Alignment::Flat;
            trail->widthOverLength = Curve::linear(1.0f, 0.2f);
            trail->colorOverLength = Gradient::between(Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0));
            trails.push_back(trail);
        }
    }
    WorldBatch batch;
    WorldView view;
    view.position = {0.0f, 30.0f, -30.0f};
    float t = 0.0f;
    auto frame = [&] {
        t += 1.0f / 45.0f;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const float a = t * 0.8f + static_cast<float>(i);
            cars[i]->setPosition({20.0f * std::cos(a), 0.0f, 20.0f * std::sin(a)});
            // A yaw of -a points the car along its circle: at a = 0 it is at x = 20 and heads
            // towards +z.
            cars[i]->setEulerAngles({0.0f, -a * Mathf::Rad2Deg, 0.0f});
        }
        // The batch is emptied before collecting, otherwise the triangles of earlier frames would
        // pile up in it.
        batch.reset(view);
        for (ParticleSystem* ps : smoke) {
            ps->simulate(1.0f / 45.0f);
            ps->collect(batch);
        }
        for (TrailRenderer* trail : trails) {
            trail->simulate(1.0f / 45.0f);
            trail->collect(batch);
        }
    };
    // Two seconds of warm-up outlast both the longest particle life, 1.5 s, and the trail time, 1
    // s.
    for (int i = 0; i < 90; ++i) {
        frame(); // every system full, every trail at its length
    }
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    // Three vertices make a triangle; the count is that of the last frame drawn into the batch.
    state.counters["triangles"] = static_cast<double>(batch.vertices().size() / 3);
    Engine::resetToStartup();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

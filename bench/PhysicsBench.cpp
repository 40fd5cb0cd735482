// A driving level's contacts: 12 vehicles driven along their roads by their transforms (as path
// followers place them each physics step) through 40 trigger volumes, and one physics step of the
// engine: the vehicles' FixedUpdate, the world's step and the hooks it tells. Target: under 0.05 ms
// a step in release.

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace roadlet::engine;

constexpr int kVehicles = 12;
constexpr int kTriggers = 40;
constexpr float kRoadLength = 200.0f;

// Drives along its lane at its own speed and wraps round at the end of the road.
class Driver : public Component {
public:
    Driver(float lane, float speed) : m_Lane(lane), m_Speed(speed) {}
    void FixedUpdate() override {
        m_Travelled = std::fmod(m_Travelled + m_Speed * 0.02f, kRoadLength);
        transform()->setPosition({m_Lane, 0.0f, m_Travelled});
        transform()->setEulerAngles({0.0f, 0.0f, 0.0f});
    }
    void OnTriggerEnter(Collider*) override { ++entered; }
    void OnTriggerExit(Collider*) override { ++left; }
    int entered = 0;
    int left = 0;

private:
    float m_Lane;
    float m_Speed;
    float m_Travelled = 0.0f;
};

// `churn`: an unrelated object is switched on or off every step (as pools and panels do), so the
// world looks at the hierarchy again each step.
void physicsStep(benchmark::State& state, bool churn) {
    Engine::resetToStartup();
    Engine& engine = Engine::current();
    engine.setCommitStoreEachFrame(false);
    std::vector<Driver*> drivers;
    for (int i = 0; i < kVehicles; ++i) {
        GameObject* car = GameObject::create("car");
        car->addComponent<Rigidbody>();
        car->addComponent<BoxCollider>()->setSize({1.6f, 1.0f, 3.2f});
        float lane = -6.0f + static_cast<float>(i);
        drivers.push_back(car->addComponent<Driver>(lane, 8.0f + static_cast<float>(i % 5) * 3.0f));
    }
    // Gates across the road, and pick-ups and stops beside it.
    for (int i = 0; i < kTriggers; ++i) {
        GameObject* gate = GameObject::create("gate");
        bool across = i % 2 == 0;
        gate->transform().setPosition(
            {across ? 0.0f : (i % 4 == 1 ? -3.0f : 3.0f), 0.0f, 5.0f * static_cast<float>(i)});
        auto* box = gate->addComponent<BoxCollider>();
        box->setSize(across ? Vector3{14.0f, 1.0f, 1.0f} : Vector3{2.0f, 1.0f, 2.0f});
        box->setIsTrigger(true);
    }
    for (int i = 0; i < 50; ++i) {
        engine.step(0.02f);
    }
    auto enteredSoFar = [&drivers] {
        int n = 0;
        for (Driver* d : drivers) {
            n += d->entered;
        }
        return n;
    };
    const int before = enteredSoFar();
    GameObject* blinker = GameObject::create("blinker");
    for (auto _ : state) {
        if (churn) {
            blinker->setActive(!blinker->activeSelf());
        }
        engine.step(0.02f);
    }
    const int entered = enteredSoFar() - before;
    state.counters["bodies"] = Physics::bodyCount();
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(entered), benchmark::Counter::kAvgIterations);
    Engine::resetToStartup();
}
void BM_PhysicsStep(benchmark::State& state) {
    physicsStep(state, false);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWhileTheHierarchyChanges(benchmark::State& state) {
    physicsStep(state, true);
}
BENCHMARK(BM_PhysicsStepWhileTheHierarchyChanges)->Unit(benchmark::kMicrosecond);

} // namespace

// Effects allocate nothing in steady frames: particles, trails, animators and the screen
// transition, stepped through the whole engine and drawn into a camera's batch every frame.

#include "CountingNew.h"

#include "core/ProcessReset.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/ScreenTransition.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/WorldBatch.h"
#include "engine/WorldDrawable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace roadlet::engine;
using roadlet::testing::startCountingAllocations;
using roadlet::testing::stopCountingAllocations;

namespace {

// Drives its object round a circle, as a car on a looping road.
struct Circling : Component {
    float angle = 0.0f;
    float radius = 5.0f;
    void Update() override {
        // The angle grows by a fixed 0.0444 rad per update, whatever the frame time, so a lap
        // takes about 142 updates and each run traces the same path.
        angle += 2.0f * 0.0222f;
        transform()->setPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        // The yaw runs against the angle so that the car turns with the circle: at angle 0 it
        // moves along +z with no yaw.
        transform()->setEulerAngles({0.0f, -angle * Mathf::Rad2Deg, 0.0f});
    }
};

// Fades the transition in and out for ever, each from the other's callback.
struct PingPong : Component {
    // Must be set before Start runs, since enter() uses it at once.
    ScreenTransition* transition = nullptr;
    long passes = 0;
    void Start() override { enter(); }
    void enter() {
        // Capturing a single pointer keeps the callback small enough for a typical std::function
        // to hold without heap memory, so re-arming it on each pass costs nothing.
        transition->playEnter([this] { exit(); });
    }
    void exit() {
        ++passes;
        transition->playExit([this] { enter(); });
    }
};

class EffectsFrame : public ::testing::Test {
protected:
    void SetUp() override { roadlet::resetProcessState(); }
    void TearDown() override { roadlet::resetProcessState(); }
};

TEST_F(EffectsFrame, ParticlesTrailsAnimatorsAndTheTransitionAllocateNothing) {
    for (int i = 0; i < 8; ++i) {
        // The first four cars already cover each pairing of space and shape: World with Sphere,
        // Local with Cone, World with Cone, Local with Sphere.
        GameObject* car = GameObject::create("car");
        auto* circling = car->addComponent<Circling>();
        circling->radius = 3.0f + static_cast<float>(i);
        auto* smoke = car->addComponent<ParticleSystem>(200);
        smoke->space = i % 2 == 0 ? ParticleSystem::Space::World : ParticleSystem::Space::Local;
        smoke->shape = i % 3 == 0 ? ParticleSystem::Shape::Sphere : ParticleSystem::Shape::Cone;
        smoke->rateOverTime = 60.0f;
        smoke->duration = 1.5f;
        smoke->bursts = {{0.0f, 20}, {0.7f, 10}};
        smoke->startLifetime = {0.5f, 2.0f};
        smoke->gravity = {0.0f, 1.0f, 0.0f};
        smoke->sizeOverLife = Curve({{0.0f, 0.2f}, {0.5f, 1.0f}, {1.0f, 1.6f}});
        smoke->colorOverLife = Gradient({{0.0f, Color::white()}, {1.0f, Color(0.4f, 0.4f, 0.4f)}},
                                        {{0.0f, 0.8f}, {0.6f, 0.5f}, {1.0f, 0.0f}});
        auto* trail = car->addComponent<TrailRenderer>(40);
        // 0.6 s is 27 frames at 45 a second. The car at radius 3 moves about 0.13 a frame and
        // needs two frames to pass the 0.2 spacing, while the one at radius 10 moves about 0.44
        // and passes it in one.
        trail->time = 0.6f;
        trail->minVertexDistance = 0.2f;
        trail->widthOverLength = Curve::linear(1.0f, 0.0f);
        trail->colorOverLength = Gradient::between(Color(0, 0, 0, 0.6f), Color(0, 0, 0, 0));
        trail->alignment = i % 2 == 0 ? TrailRenderer::Alignment::Flat : TrailRenderer::Alignment::View;

        // The child's name must match the "Body" target of the clip's keys below.
        GameObject* body = GameObject::createUI("Body", &car->transform());
        body->addComponent<Image>();
        auto* animator = car->addComponent<Animator>();
        AnimationClip bounce("Bounce", true);
        bounce.key("Body", AnimatedProperty::Position, 0.0f, Vector3{0, 0, 0})
            .key("Body", AnimatedProperty::Position, 0.2f, Vector3{0, 0.3f, 0}, Ease::OutQuad)
            .key("Body", AnimatedProperty::Position, 0.4f, Vector3{0, 0, 0})
            .key("Body", 0.0f, Color::white())
            .key("Body", 0.4f, Color(1, 0.5f, 0.5f, 0.8f))
            .alphaKey("Body", 0.3f, 0.5f)
            .event(0.2f, "top");
        animator->addClip(bounce);
        // The handler is empty, so an allocation counted around the event comes from the engine's
        // own work.
        animator->onEvent("top", [] {});
        animator->play("Bounce");
    }
    GameObject* screen = GameObject::createUI("Transition");
    auto* transition = screen->addComponent<ScreenTransition>();
    // Enter and exit together last about half a second, so the callbacks hand over to each other
    // many times while allocations are counted.
    transition->enterSeconds = 0.2f;
    transition->exitSeconds = 0.3f;
    auto* pingPong = GameObject::create("pingPong")->addComponent<PingPong>();
    pingPong->transition = transition;

    Engine& engine = Engine::current();
    // Lives outside the lambda so that its buffers can be reused from frame to frame.
    WorldBatch batch;
    WorldView view;
    view.position = {0.0f, 20.0f, -20.0f};
    auto frame = [&] {
        engine.step(1.0f / 45.0f);
        batch.reset(view);
        for (WorldDrawable* d : WorldDrawable::all()) {
            d->collect(batch);
        }
    };
    // Warm up: every system full, every trail at its longest, the batch at its largest.
    for (int i = 0; i < 180; ++i) {
        frame();
    }
    startCountingAllocations();
    for (int i = 0; i < 450; ++i) {
        frame();
    }
    EXPECT_EQ(stopCountingAllocations(), 0);
    EXPECT_GT(batch.vertices().size(), 1000u);
    // Guards against a test that passes because nothing ran. Warm-up alone gives about eight
    // passes, so more than ten means the transition kept cycling during the count.
    EXPECT_GT(pingPong->passes, 10);
}

} // namespace

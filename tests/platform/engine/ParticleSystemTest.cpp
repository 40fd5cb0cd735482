/*
 * Drives ParticleSystem through fixed frame times and checks how many particles live, where they
 * are and what they put into a WorldBatch. The fixture hands out a silent emitter with still,
 * long-lived particles, and a test switches on only what it studies. Most tests call simulate
 * themselves, so time passes for that one system alone; one goes through the engine's own steps to
 * cover scaled time. Many frame times are powers of two, which add up without rounding and allow
 * exact counts.
 */
#include "EngineFixture.h"

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldBatch.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

using roadlet::testing::expectNear;

class Particles : public EngineFixture {
protected:
    // A system that emits nothing by itself until told, with long-lived, still particles.
    ParticleSystem* system(int capacity = 1000) {
        GameObject* go = GameObject::create("emitter");
        auto* ps = go->addComponent<ParticleSystem>(capacity);
        ps->rateOverTime = 0.0f;
        ps->startLifetime = {100.0f, 100.0f};
        ps->startSpeed = {0.0f, 0.0f};
        ps->duration = 100.0f;
        return ps;
    }
    static void run(ParticleSystem* ps, float frame, int frames) {
        for (int i = 0; i < frames; ++i) {
            ps->simulate(frame);
        }
    }
    // The batch of a camera at the origin looking along +z.
    static WorldBatch& collect(ParticleSystem* ps, WorldView view = {}) {
        // One batch serves all calls, so the reference returned is good only until the next
        // collect, which resets it.
        static WorldBatch batch;
        batch.reset(view);
        ps->collect(batch);
        return batch;
    }
};

TEST_F(Particles, TheRateGivesItsCountOverAnyFrameTime) {
    struct Case {
        float rate;
        float frame;
        int frames;
        int expected;
    };
    // Fractions of a particle must carry over between frames: 3 a second at 0.125 s is 0.375 a
    // frame, yet 16 frames give 6. What remains at the end is not rounded up: 0.5 a second over
    // 2.5 s is 1.25 and gives 1.
    for (Case c : {Case{8.0f, 0.125f, 8, 8}, Case{20.0f, 0.25f, 4, 20}, Case{3.0f, 0.125f, 16, 6},
                   Case{0.5f, 0.5f, 5, 1}, Case{100.0f, 0.0625f, 16, 100}, Case{8.0f, 1.0f, 2, 16}}) {
        SCOPED_TRACE(::testing::Message() << c.rate << "/s, frames of " << c.frame);
        ParticleSystem* ps = system();
        ps->rateOverTime = c.rate;
        run(ps, c.frame, c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected);
    }
}

TEST_F(Particles, ThroughTheEngineAtTheGamesFrameRateTwoSecondsGiveTwiceTheRate) {
    ParticleSystem* ps = system();
    ps->rateOverTime = 15.0f;
    steps(90);
    // 15 a second for two seconds is 30; one either way allows for a birth that falls right at the
    // end.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    Time::setTimeScale(0.0f);
    const int frozen = ps->particleCount();
    steps(45);
    EXPECT_EQ(ps->particleCount(), frozen) << "particles run on scaled time";
    // The time scale is global, so it is set back for whatever runs next.
    Time::setTimeScale(1.0f);
}

TEST_F(Particles, BurstsFireOncePerPassAndALoopRepeatsThem) {
    struct Case {
        bool looping;
        float until;
        int expected;
        bool playing;
    };
    // A pass lasts one second and gives 5 + 3. By 2.5 s a loop has made two full passes and the
    // first burst of the third: 8 + 8 + 5 = 21. The burst due at exactly 2.5 s is not in yet, as
    // it belongs to the frame that starts there.
    for (Case c : {Case{true, 0.25f, 5, true}, Case{true, 0.75f, 8, true}, Case{true, 1.25f, 13, true},
                   Case{true, 2.5f, 21, true}, Case{false, 0.75f, 8, true}, Case{false, 2.5f, 8, false}}) {
        SCOPED_TRACE(::testing::Message() << (c.looping ? "looping" : "once") << " until " << c.until);
        ParticleSystem* ps = system();
        ps->duration = 1.0f;
        ps->looping = c.looping;
        ps->bursts = {{0.0f, 5}, {0.5f, 3}};
        run(ps, 0.125f, static_cast<int>(c.until / 0.125f));
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_EQ(ps->isPlaying(), c.playing);
        // Even the system that has finished its only pass counts as alive, because its particles
        // last 100 seconds.
        EXPECT_TRUE(ps->isAlive());
    }
}

TEST_F(Particles, LifetimeEndsEachParticleAtItsOwnAge) {
    ParticleSystem* ps = system();
    ps->startLifetime = {1.0f, 1.0f};
    ps->bursts = {{0.0f, 4}};
    // Seven frames of 0.125 s make 0.875 s, one frame short of the lifetime; the eighth brings the
    // age to exactly 1 and removes them.
    run(ps, 0.125f, 7);
    EXPECT_EQ(ps->particleCount(), 4);
    for (const auto& p : ps->particles()) {
        EXPECT_FLOAT_EQ(p.age, 0.875f) << "born at the start of the first frame";
    }
    ps->simulate(0.125f);
    EXPECT_EQ(ps->particleCount(), 0) << "gone once the age reaches the lifetime";

    // Drawn lifetimes: each goes by its own, none lives past it.
    ParticleSystem* spread = system();
    spread->startLifetime = {0.5f, 1.5f};
    spread->bursts = {{0.0f, 200}};
    int previous = 200;
    // Sixteen frames are 2 seconds, longer than the longest lifetime of 1.5, so none may be left.
    // The single burst is over after the first frame, so the count can only fall.
    for (int i = 0; i < 16; ++i) {
        spread->simulate(0.125f);
        for (const auto& p : spread->particles()) {
            EXPECT_LT(p.age, p.lifetime);
            EXPECT_GE(p.lifetime, 0.5f);
            EXPECT_LE(p.lifetime, 1.5f);
        }
        EXPECT_LE(spread->particleCount(), previous);
        previous = spread->particleCount();
    }
    EXPECT_EQ(spread->particleCount(), 0);
    EXPECT_FALSE(spread->isAlive() && !spread->isPlaying());
}

TEST_F(Particles, TheCapacityCapsThemAndFreedRoomIsFilledAgain) {
    ParticleSystem* ps = system(10);
    EXPECT_EQ(ps->capacity(), 10);
    ps->rateOverTime = 100.0f;
    ps->startLifetime = {0.5f, 0.5f};
    // 100 a second gives 6.25 births a frame, or 25 over four frames, well above the capacity of
    // 10.
    run(ps, 0.0625f, 4);
    EXPECT_EQ(ps->particleCount(), 10);
    // These 20 frames last 1.25 s, more than two lifetimes, so the first particles are long gone
    // and their places have been used again.
    run(ps, 0.0625f, 20);
    EXPECT_EQ(ps->particleCount(), 10) << "still full as the old ones die";
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 10);
    // Setting the capacity drops the living particles as well. The next frame asks for 50 births,
    // of which three find room.
    ps->setCapacity(3);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(Particles, SizeAndColourFollowTheirCurvesOverLifeInTheBatch) {
    struct Case {
        float age;
        float size;
        Color color;
    };
    // The expected values follow from the share of a 2 second life. At 0.5 s a quarter has passed,
    // so the size is 2 * 0.75 = 1.5 and green, blue and alpha are 0.75; red is 1 at both ends and
    // stays there.
    for (Case c :
         {Case{0.5f, 1.5f, Color(1.0f, 0.75f, 0.75f, 0.75f)}, Case{1.0f, 1.0f, Color(1.0f, 0.5f, 0.5f, 0.5f)},
          Case{1.75f, 0.25f, Color(1.0f, 0.125f, 0.125f, 0.125f)}}) {
        SCOPED_TRACE(c.age);
        ParticleSystem* ps = system();
        ps->startLifetime = {2.0f, 2.0f};
        ps->startSize = {2.0f, 2.0f};
        ps->startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        ps->sizeOverLife = Curve::linear(1.0f, 0.0f);
        ps->colorOverLife = Gradient::between(Color::white(), Color(1.0f, 0.0f, 0.0f, 0.0f));
        ps->transform()->setPosition({0.0f, 0.0f, 10.0f});
        ps->emit(1);
        ps->simulate(c.age);
        ASSERT_EQ(ps->particleCount(), 1);

        WorldView view;
        const WorldBatch& batch = collect(ps, view);
        ASSERT_EQ(batch.objects().size(), 1u);
        // One particle is a square of two triangles, hence six vertices. Numbers 0 and 2 are
        // opposite corners, so checking those two fixes both centre and size.
        ASSERT_EQ(batch.vertices().size(), 6u);
        const auto& v = batch.vertices();
        // Corners of a square of the size across the camera's right and up.
        expectNear(v[0].position, {-c.size / 2, -c.size / 2, 10.0f});
        expectNear(v[2].position, {c.size / 2, c.size / 2, 10.0f});
        for (const WorldVertex& corner : v) {
            EXPECT_NEAR(corner.color.r, c.color.r, 1e-5f);
            EXPECT_NEAR(corner.color.g, c.color.g, 1e-5f);
            EXPECT_NEAR(corner.color.b, c.color.b, 1e-5f);
            EXPECT_NEAR(corner.color.a, c.color.a, 1e-5f);
        }
    }
}

TEST_F(Particles, QuadsFaceTheCameraWhereverItLooksFrom) {
    ParticleSystem* ps = system();
    ps->shape = ParticleSystem::Shape::Sphere;
    ps->startSpeed = {1.0f, 3.0f};
    ps->bursts = {{0.0f, 20}};
    // The particles are made once, before the loop, so the three cameras look at the same ones and
    // only the view changes.
    ps->simulate(0.5f);
    struct Case {
        Vector3 position;
        Quaternion turn;
    };
    for (Case c : {Case{{0, 0, -20}, Quaternion::identity()}, Case{{0, 15, -15}, Quaternion::euler(45, 0, 0)},
                   Case{{20, 3, 0}, Quaternion::euler(10, -90, 20)}}) {
        WorldView view;
        view.position = c.position;
        // The three axes are turned by the same rotation, which keeps them at right angles and of
        // length one.
        view.forward = c.turn * Vector3::forward();
        view.right = c.turn * Vector3::right();
        view.up = c.turn * Vector3::up();
        const WorldBatch& batch = collect(ps, view);
        ASSERT_EQ(batch.vertices().size(), 20u * 6u);
        EXPECT_FALSE(batch.objects()[0].style.twoSided);
        for (std::size_t i = 0; i < batch.vertices().size(); i += 3) {
            const Vector3 a = batch.vertices()[i].position;
            const Vector3 b = batch.vertices()[i + 1].position;
            const Vector3 d = batch.vertices()[i + 2].position;
            // The cross product of two edges gives the side a triangle faces by its winding. The
            // quads are not two-sided, so the winding matters: a dot product near -1 means the
            // front looks straight back at the camera.
            const Vector3 front = Vector3::cross(b - a, d - a);
            EXPECT_LT(Vector3::dot(front.normalized(), view.forward), -0.999f)
                << "its front towards the camera";
        }
        // The bounds are asked for without a view, so they must leave room for the corners however
        // the quads are turned.
        const Bounds bounds = ps->worldBounds();
        for (const WorldVertex& corner : batch.vertices()) {
            EXPECT_TRUE(bounds.contains(corner.position));
        }
    }
}

TEST_F(Particles, WorldParticlesStayBehindAMovingEmitterLocalOnesGoWithIt) {
    for (auto space : {ParticleSystem::Space::Local, ParticleSystem::Space::World}) {
        SCOPED_TRACE(space == ParticleSystem::Space::Local ? "local" : "world");
        ParticleSystem* ps = system();
        ps->space = space;
        ps->transform()->setPosition({1.0f, 2.0f, 3.0f});
        ps->bursts = {{0.0f, 1}};
        ps->simulate(0.125f);
        // The particle is born before the move and has no speed. In local space it is carried from
        // x = 1 to 11, in world space it stays at 1. The turn does not shift the local one, as it
        // sits at the emitter's own origin.
        ps->transform()->setPosition({11.0f, 2.0f, 3.0f});
        ps->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
        ps->simulate(0.125f);
        ASSERT_EQ(ps->particleCount(), 1);
        const Vector3 at = ps->worldPosition(ps->particles()[0]);
        expectNear(at, space == ParticleSystem::Space::Local ? Vector3{11.0f, 2.0f, 3.0f}
                                                             : Vector3{1.0f, 2.0f, 3.0f});
    }
}

TEST_F(Particles, AMovingWorldEmitterLeavesAnEvenStream) {
    ParticleSystem* ps = system();
    ps->space = ParticleSystem::Space::World;
    ps->rateOverTime = 10.0f;
    // This short frame yields only 0.625 of a particle, so nothing is born before the emitter
    // moves.
    ps->simulate(0.0625f); // settles where the emitter starts
    // 10 units a second at 10 particles a second, in frames much longer than a particle's spacing.
    for (int i = 1; i <= 8; ++i) {
        // A frame covers 2.5 units and 2.5 births, so the births must be placed along the way
        // between the old and new positions to come out 1 unit apart.
        ps->transform()->setPosition({2.5f * static_cast<float>(i), 0.0f, 0.0f});
        ps->simulate(0.25f);
    }
    std::vector<float> xs;
    for (const auto& p : ps->particles()) {
        xs.push_back(p.position.x);
    }
    // With too few particles the loop below would compare little or nothing and still pass.
    ASSERT_GE(xs.size(), 19u);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i] - xs[i - 1], 1.0f, 1e-3f) << "not bunched at each frame's end";
    }
}

TEST_F(Particles, StartDirectionsStayInTheirConeAboutTheEmittersForward) {
    struct Case {
        ParticleSystem::Shape shape;
        float angle;
        Vector3 euler;
    };
    for (Case c : {Case{ParticleSystem::Shape::Cone, 0.0f, {0, 0, 0}},
                   Case{ParticleSystem::Shape::Cone, 30.0f, {0, 0, 0}},
                   Case{ParticleSystem::Shape::Cone, 30.0f, {-90, 0, 0}},
                   Case{ParticleSystem::Shape::Sphere, 0.0f, {0, 45, 0}}}) {
        SCOPED_TRACE(::testing::Message() << c.angle << " degrees");
        ParticleSystem* ps = system();
        // World space puts positions and velocities in the same axes as the transform's forward,
        // so the angle between them can be taken directly.
        ps->space = ParticleSystem::Space::World;
        ps->shape = c.shape;
        ps->coneAngle = c.angle;
        ps->shapeRadius = 0.5f;
        ps->startSpeed = {2.0f, 2.0f};
        ps->transform()->setEulerAngles(c.euler);
        // Nothing is simulated afterwards, so the particles still have their starting places and
        // speeds. The emitter stands at the origin, which makes the length of a position its
        // distance from the emitter.
        ps->emit(400);
        const Vector3 forward = ps->transform()->forward();
        float widest = 0.0f;
        int behind = 0;
        for (const auto& p : ps->particles()) {
            EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
            EXPECT_NEAR(p.position.magnitude(), 0.5f, 1e-4f) << "starts on the shape's radius";
            const float angle = Vector3::angle(forward, p.velocity);
            widest = std::max(widest, angle);
            behind += angle > 90.0f ? 1 : 0;
        }
        if (c.shape == ParticleSystem::Shape::Cone) {
            EXPECT_LE(widest, c.angle + 0.1f);
            // For 30 degrees the widest of the 400 must reach at least 24, so directions bunched
            // around the middle would fail.
            EXPECT_GE(widest, c.angle * 0.8f) << "and spread over it";
        } else {
            // A sphere sends about half of the 400 backwards. The limits of 150 and 250 around the
            // expected 200 leave ample room for chance.
            EXPECT_GT(behind, 150);
            EXPECT_LT(behind, 250);
        }
    }
}

TEST_F(Particles, GravityBendsTheFlightExactlyWhateverTheFrameTimeAndSpace) {
    struct Case {
        float frame;
        ParticleSystem::Space space;
        Vector3 scale;
    };
    // A local emitter turned to face +x (its forward) and scaled: gravity still pulls down the world.
    for (Case c : {Case{0.5f, ParticleSystem::Space::World, {1, 1, 1}},
                   Case{0.1f, ParticleSystem::Space::World, {1, 1, 1}},
                   Case{1.0f / 45.0f, ParticleSystem::Space::World, {1, 1, 1}},
                   Case{0.1f, ParticleSystem::Space::Local, {1, 1, 1}},
                   Case{0.1f, ParticleSystem::Space::Local, {2, 0.5f, 4}}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.frame << (c.space == ParticleSystem::Space::Local ? " local" : " world"));
        ParticleSystem* ps = system();
        ps->space = c.space;
        ps->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
        // A local particle keeps its motion in the emitter's turned and scaled axes, so gravity
        // must be converted into them to come out as 10 units down the world, here even with a y
        // scale of 0.5.
        ps->transform()->setLocalScale(c.scale);
        ps->gravity = {0.0f, -10.0f, 0.0f};
        ps->startSpeed = {4.0f, 4.0f};
        ps->coneAngle = 0.0f;
        ps->emit(1);
        float t = 0.0f;
        // Stops just under 2 because sums of 0.1 are not exact in floating point and could
        // otherwise add a step. The check uses the time that was really simulated.
        while (t < 1.999f) {
            ps->simulate(c.frame);
            t += c.frame;
        }
        // Thrown along the emitter's forward; a local one's speed is in its own (scaled) units.
        const float along = c.space == ParticleSystem::Space::Local ? 4.0f * c.scale.z : 4.0f;
        // After 2 seconds the fall is 5 * 4 = 20 at any frame time. Adding gravity to the speed
        // first and then moving would give 25 with frames of 0.5 s. A local emitter with a z scale
        // of 4 throws the particle 4 * 4 * 2 = 32 units along x.
        expectNear(ps->worldPosition(ps->particles()[0]), {along * t, -5.0f * t * t, 0.0f}, 2e-3f);
    }
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto make = [&](std::uint32_t seed) {
        ParticleSystem* ps = system();
        // The seed is set before the first particle is born, so no random number has been drawn
        // before it takes effect.
        ps->setSeed(seed);
        ps->shape = ParticleSystem::Shape::Sphere;
        ps->startSpeed = {1.0f, 5.0f};
        ps->startSize = {0.1f, 0.4f};
        ps->rateOverTime = 30.0f;
        run(ps, 1.0f / 45.0f, 45);
        return ps;
    };
    ParticleSystem* a = make(7);
    ParticleSystem* b = make(7);
    ParticleSystem* c = make(8);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    int differ = 0;
    for (std::size_t i = 0; i < a->particles().size(); ++i) {
        // Compared without a tolerance: the same draws through the same steps must give identical
        // floats.
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
        EXPECT_EQ(a->particles()[i].startSize, b->particles()[i].startSize);
        // The third system differs only in its seed. Rate and frames are the same, so it has as
        // many particles and the shared index holds.
        differ += a->particles()[i].velocity == c->particles()[i].velocity ? 0 : 1;
    }
    EXPECT_GT(differ, 0);
}

TEST_F(Particles, StopClearPlayAndDisablingAsTheGameUsesThem) {
    ParticleSystem* ps = system();
    ps->rateOverTime = 8.0f;
    ps->bursts = {{0.0f, 2}};
    EXPECT_TRUE(ps->isPlaying()) << "plays as soon as it is enabled";
    // Half a second at 8 a second gives 4, and the burst adds 2.
    run(ps, 0.125f, 4);
    EXPECT_EQ(ps->particleCount(), 6);

    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    run(ps, 0.125f, 4);
    EXPECT_EQ(ps->particleCount(), 6) << "stopped: the living stay, no new ones";
    EXPECT_TRUE(ps->isAlive());

    // Clearing removes the particles but does not start the system again; that takes the play
    // below.
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(collect(ps).vertices().size(), 0u);
    EXPECT_TRUE(ps->worldBounds().empty());

    ps->play();
    ps->simulate(0.125f);
    EXPECT_EQ(ps->particleCount(), 3) << "a new pass: the burst at its start again";
    ps->play();
    // One more frame adds a single particle at this rate. Had play begun a new pass, the burst
    // would have added two more.
    ps->simulate(0.125f);
    EXPECT_EQ(ps->particleCount(), 4) << "playing again while playing changes nothing";

    // Switching the object off both removes the particles and stops the system, and switching it
    // on starts it again for as long as playOnEnable is set.
    ps->gameObject()->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    ps->playOnEnable = false;
    // The flag matters at the moment of enabling, so the object has to go off and on again to show
    // its effect.
    ps->gameObject()->setActive(false);
    ps->gameObject()->setActive(true);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, ASpriteGivesItsRegionOfTheTexture) {
    // A texture with a size and no picture, which is enough here because only the size enters the
    // coordinates.
    struct Pixels : Texture {
        int width() const override { return 256; }
        int height() const override { return 128; }
    };
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Pixels>();
    sprite->x = 64;
    sprite->y = 32;
    sprite->width = 64;
    sprite->height = 32;
    ParticleSystem* ps = system();
    ps->sprite = sprite;
    ps->emit(1);
    const WorldBatch& batch = collect(ps);
    EXPECT_EQ(batch.objects()[0].texture, sprite->texture.get());
    const auto& v = batch.vertices();
    // The region spans 64 to 128 of 256 across and 32 to 64 of 128 down, so u runs from 0.25 to
    // 0.5 and v from 0.25 at the top to 0.5 at the bottom. v grows downwards, which is why the
    // bottom corner has the larger one.
    EXPECT_EQ(v[0].uv, (Vector2{0.25f, 0.5f})) << "bottom left";
    EXPECT_EQ(v[2].uv, (Vector2{0.5f, 0.25f})) << "top right";
}

TEST_F(Particles, TheSoftDotIsSolidInTheMiddleAndFadesToNothingAtItsRim) {
    std::shared_ptr<const Sprite> dot = ParticleSystem::softDot();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(ParticleSystem::softDot(), dot) << "made once";
    auto renderer = createHeadlessRenderer(64, 64);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(Color::black());
    // Drawn in plain white over black, so the brightness of a pixel shows how solid the dot is
    // there.
    renderer->drawTexture(*dot->texture, {0, 0, 64, 64}, {0, 0, 64, 64}, 0.0f, Color::white(), false);
    renderer->endFrame();
    const std::vector<std::uint8_t> px = renderer->readPixels();
    auto grey = [&](int x, int y) {
        return static_cast<int>(px[(static_cast<std::size_t>(y) * 64 + x) * 3]);
    };
    struct Case {
        int x, y;
        int min, max;
    };
    // The points go by their distance from the centre at (32, 32): 0 and 8 pixels are solid, 22
    // and 24 lie in the fade, 31 is at the rim and the corner at about 41 is outside. The wide
    // ranges in the fade leave its exact curve open.
    for (Case c : {Case{32, 32, 250, 255}, Case{32, 24, 250, 255}, Case{32, 8, 20, 200}, Case{32, 1, 0, 2},
                   Case{3, 3, 0, 0}, Case{54, 32, 20, 200}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_GE(grey(c.x, c.y), c.min);
        EXPECT_LE(grey(c.x, c.y), c.max);
    }
    // Compares 20 pixels from the centre with 24, so the brightness has to fall within the fade
    // and not stay at one level.
    EXPECT_GT(grey(32, 12), grey(32, 8)) << "fading outwards";
}

} // namespace

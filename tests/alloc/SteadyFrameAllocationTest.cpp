// Steady frames allocate nothing on the heap: a busy scene stepped through the whole engine, and
// every tween kind looping on its own.

#include "CountingNew.h"

#include "core/ProcessReset.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "support/BusyScene.h"

#include <gtest/gtest.h>

using namespace roadlet::engine;
using roadlet::testing::startCountingAllocations;
using roadlet::testing::stopCountingAllocations;

namespace {

class SteadyFrame : public ::testing::Test {
protected:
    void SetUp() override { roadlet::resetProcessState(); }
    void TearDown() override { roadlet::resetProcessState(); }
    // Moves the tweens alone, without an engine step, and passes the same time for both arguments.
    static void advance(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tweens::advance(seconds, seconds);
        }
    }
    static Transform* object(Vector3 local = {}) {
        GameObject* go = GameObject::create("obj");
        go->transform().setLocalPosition(local);
        return &go->transform();
    }
    static RectTransform* uiObject() { return GameObject::createUI("ui")->rectTransform(); }
};

TEST_F(SteadyFrame, ABusySceneAllocatesNothing) {
    Engine& engine = Engine::current();
    roadlet::testing::buildBusyScene();
    // Warm up: starts, first tween updates, growth of any scratch space.
    for (int i = 0; i < 90; ++i) {
        engine.step(1.0f / 45.0f);
    }
    startCountingAllocations();
    for (int i = 0; i < 450; ++i) { // ten seconds of play: every loop restarts many times
        engine.step(1.0f / 45.0f);
    }
    EXPECT_EQ(stopCountingAllocations(), 0);
}

TEST_F(SteadyFrame, EveryTweenKindLoopsWithoutAllocating) {
    std::vector<Transform*> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(object({static_cast<float>(i), 0.0f, 0.0f}));
    }
    RectTransform* rect = uiObject();
    float value = 0.0f;
    long updates = 0;
    const char padding[48] = {}; // makes the callback too big to be stored inside std::function
    for (int i = 0; i < 500; ++i) {
        // 500 tweens over 100 objects give each object five. As 100 is a multiple of 10, all five
        // are of one kind: object 37 gets tweens 37, 137, 237, 337 and 437, each from case 7.
        Transform* t = objects[static_cast<std::size_t>(i % 100)];
        // Durations run from 0.10 to 0.16 s, so the loops restart on different frames instead of
        // all together.
        const float d = 0.1f + 0.01f * static_cast<float>(i % 7);
        switch (i % 10) {
        case 0:
            Tweens::scale(t, 2.0f, d).setLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tweens::localMoveY(t, 5.0f, d).setLoops(-1).setEase(Ease::OutBounce);
            break;
        case 2:
            Tweens::punchScale(t, {0.1f, 0.1f, 0.1f}, d).setLoops(-1);
            break;
        case 3:
            Tweens::shakePosition(t, d, 0.5f).setLoops(-1);
            break;
        case 4:
            Tweens::localPath(t, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, d)
                .setLoops(-1, LoopType::Incremental);
            break;
        case 5:
            // These callbacks hold references to locals of the test, so the tweens must not be
            // advanced once it has returned.
            Tweens::to<float>(
                t, [&] { return value; }, [&](float v) { value = v; }, 1.0f, d)
                .setLoops(-1);
            break;
        case 6:
            // All fifty tweens of this kind share the one rect, unlike the other kinds, which are
            // spread over the objects.
            Tweens::anchorPos(rect, {10.0f, 0.0f}, d).setLoops(-1, LoopType::Yoyo).setUpdate(true);
            break;
        case 7:
            // The large callback may take heap memory when it is stored here, before counting
            // starts. Calling it later must not copy it, or the copy would be counted.
            Tweens::localRotate(t, {0.0f, 0.0f, 90.0f}, d).setLoops(-1).onUpdate([&updates, padding] {
                // The padding is zero, so each call adds exactly one.
                updates += 1 + padding[0];
            });
            break;
        case 8:
            Tweens::localJump(t, {0.0f, 0.0f, 1.0f}, 1.0f, 2, d).setLoops(-1, LoopType::Yoyo);
            break;
        default:
            // The two moves run one after the other, so a pass lasts twice d, at most 0.32 s.
            Tweens::sequence()
                .append(Tweens::localMoveX(t, 1.0f, d))
                .appendCallback([&value] { value += 1.0f; })
                .append(Tweens::localMoveX(t, 0.0f, d))
                .setLoops(-1);
            break;
        }
    }
    // Warm up: every tween started and looped at least once.
    advance(0.05f, 20);
    // 450 plain tweens and 50 sequences make 500: the moves nested in a sequence do not count
    // separately.
    ASSERT_EQ(Tweens::count(), 500u);
    startCountingAllocations();
    advance(1.0f / 60.0f, 60);
    EXPECT_EQ(stopCountingAllocations(), 0);
    EXPECT_GT(updates, 0);
    // The loops are endless, so an unchanged count shows that no tween ended or was dropped while
    // allocations were counted.
    EXPECT_EQ(Tweens::count(), 500u);
}

} // namespace

/*
 * Tweens are created through the static Tweens factories, run over known amounts of time and
 * compared with values worked out by hand. Where only the curve or the bookkeeping matters the
 * tests call Tweens::advance directly; where hooks, the time scale or destruction at the end of a
 * frame matter they step the whole engine. Rules that recur are that a tween reads its start when
 * it begins to move and not when it is made, that its last write is the end value itself, and that
 * an ended tween no longer counts. Time is mostly cut into quarters and halves of a second, which
 * floats add without error, so ends are met exactly.
 */
#include "EngineFixture.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;
using roadlet::testing::Recorder;
using Calls = std::vector<std::string>;

namespace {

using roadlet::testing::expectNear;

// Used where a tween has to write its end value itself. A tolerance would hide a small rest left
// over by the curve.
void expectExactly(Vector3 actual, Vector3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}
void expectExactly(Vector2 actual, Vector2 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}
// Rotations compared as rotations (Euler angles wrap).
void expectRotation(Quaternion actual, Vector3 expectedEuler, float toleranceDegrees = 0.05f) {
    EXPECT_LT(Quaternion::angle(actual, Quaternion::euler(expectedEuler)), toleranceDegrees);
}

class TweenTest : public EngineFixture {
protected:
    // Shakes draw on Random, so it is put back to the same state to give every test the same
    // numbers.
    void SetUp() override {
        EngineFixture::SetUp();
        Random::resetToStartup();
    }

    // Advances only the tweens, by the same time on both clocks.
    static void advance(float seconds, int times = 1) {
        // This runs the tween phase alone: no Update hooks are called and no destroyed objects are
        // removed. Tests that need those call Engine::step instead.
        for (int i = 0; i < times; ++i) {
            Tweens::advance(seconds, seconds);
        }
    }
    static Transform* object(Vector3 local = {}, Transform* parent = nullptr) {
        GameObject* go = GameObject::create("obj", parent);
        go->transform().setLocalPosition(local);
        return &go->transform();
    }
    static RectTransform* uiObject(Vector2 anchored = {}) {
        RectTransform* rect = GameObject::createUI("ui")->rectTransform();
        rect->setAnchoredPosition(anchored);
        return rect;
    }
};

// ---------------------------------------------------------------- timing

TEST_F(TweenTest, MoveFollowsItsCurveAndEndsExactlyAtTheEnd) {
    for (Ease ease :
         {Ease::Linear, Ease::Unset, Ease::InQuad, Ease::OutBack, Ease::OutBounce, Ease::InOutElastic}) {
        SCOPED_TRACE(static_cast<int>(ease));
        Transform* t = object({1.0f, 2.0f, 3.0f});
        TweenHandle h = Tweens::move(t, {11.0f, -2.0f, 3.0f}, 2.0f).setEase(ease);
        advance(0.5f, 3);
        // The expected fraction comes from the same curve function, asked for 1.5 s of a 2 s run
        // from 0 to 1. For Linear that is 0.75, which puts the object at (8.5, -1, 3).
        const float e = evaluate(ease, 1.5f, 0.0f, 1.0f, 2.0f);
        expectNear(t->position(), {1.0f + 10.0f * e, 2.0f - 4.0f * e, 3.0f});
        EXPECT_FLOAT_EQ(h.elapsed(), 1.5f);
        EXPECT_TRUE(h.isActive());
        advance(0.5f);
        // The last write is the end itself, even for curves (bounce) that stop just short of it.
        expectExactly(t->position(), {11.0f, -2.0f, 3.0f});
        EXPECT_FALSE(h.isActive());
    }
    // All six tweens have ended by themselves, so none may still be held.
    EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform* t = object();
    // The object is at 0 now but at 4 when the delay is over. Half way from 4 to 10 is 7; a start
    // read at creation would give 5.
    TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    advance(0.25f);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(h.elapsed(), 0.0f);
    t->setPosition({4.0f, 0.0f, 0.0f}); // moved by someone else while the tween waits
    advance(0.25f);
    EXPECT_EQ(t->position().x, 4.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(t->position().x, 7.0f);

    // Time past the delay within one update counts towards the tween.
    Transform* u = object();
    TweenHandle late = Tweens::moveX(u, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.3f);
    // The delay ends inside the second update: 0.4 s played less 0.3 s of delay leaves 0.1 s for
    // the tween, a tenth of the way.
    advance(0.2f, 2);
    EXPECT_NEAR(late.elapsed(), 0.1f, 1e-6f);
    EXPECT_NEAR(u->position().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, AQueuedTweenStartsWhereTheOneBeforeLeftTheObject) {
    Transform* t = object();
    Tweens::moveX(t, 5.0f, 1.0f).setEase(Ease::Linear);
    // Both tweens are made while x is 0, and the second begins in the very update in which the
    // first ends. It must see the 5 just written: half way from 5 to 8 is 6.5, whereas a start of
    // 0 would give 4.
    Tweens::moveX(t, 8.0f, 1.0f).setEase(Ease::Linear).setDelay(1.0f);
    advance(0.5f, 2);
    EXPECT_EQ(t->position().x, 5.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(t->position().x, 6.5f);
    advance(0.5f);
    EXPECT_EQ(t->position().x, 8.0f);
}

TEST_F(TweenTest, ZeroDurationReachesTheEndOnTheFirstUpdate) {
    Transform* t = object();
    int completed = 0;
    TweenHandle h = Tweens::scale(t, 2.0f, 0.0f).onComplete([&] { ++completed; });
    // Making the tween writes nothing, even with no duration; the value changes in the first
    // update, which also completes it.
    EXPECT_EQ(t->localScale().x, 1.0f);
    advance(0.01f);
    expectExactly(t->localScale(), {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.isActive());
    advance(0.01f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensMadeBeforeTheTweenPhaseMoveThatFrameAndOnesMadeInItFromTheNext) {
    Transform* t = object();
    TweenHandle fromUpdate;
    GameObject& go = *t->gameObject();
    go.addComponent<Recorder>(&log)->onHook = [&](Recorder&, const std::string& hook) {
        // The id is 0 as long as the handle has never been assigned. Testing it as well as
        // isActive() keeps later frames from making a second tween once the first has ended.
        if (hook == "Update" && !fromUpdate.isActive() && fromUpdate.id() == 0) {
            fromUpdate = Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear);
        }
    };
    TweenHandle fromCallback;
    Transform* u = object();
    Tweens::delayedCall(0.1f, [&] { fromCallback = Tweens::moveX(u, 10.0f, 1.0f).setEase(Ease::Linear); });

    // In one engine frame Update runs before the tween phase, so the tween made there already
    // moves by 0.1 s. The one made by the delayed call is born inside the tween phase and has to
    // wait for the next frame, or its progress would depend on its place in the list.
    Engine::current().step(0.1f);
    EXPECT_FLOAT_EQ(fromUpdate.elapsed(), 0.1f);
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
    ASSERT_TRUE(fromCallback.isActive());
    EXPECT_EQ(fromCallback.elapsed(), 0.0f);
    EXPECT_EQ(u->position().x, 0.0f);

    Engine::current().step(0.1f);
    EXPECT_FLOAT_EQ(fromCallback.elapsed(), 0.1f);
    EXPECT_FLOAT_EQ(u->position().x, 1.0f);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroWhileUnscaledOnesRun) {
    Transform* a = object();
    Transform* b = object();
    TweenHandle scaled = Tweens::moveX(a, 10.0f, 1.0f).setEase(Ease::Linear);
    // setUpdate(true) puts a tween on the unscaled clock. The same switch works for a delayed
    // call, as used below.
    TweenHandle unscaled = Tweens::moveX(b, 10.0f, 1.0f).setEase(Ease::Linear).setUpdate(true);
    int scaledCalls = 0;
    int unscaledCalls = 0;
    Tweens::delayedCall(0.25f, [&] { ++scaledCalls; });
    Tweens::delayedCall(0.25f, [&] { ++unscaledCalls; }).setUpdate(true);
    // Even a zero-length scaled tween waits for time to move.
    Transform* c = object();
    TweenHandle instant = Tweens::scale(c, 2.0f, 0.0f);

    Time::setTimeScale(0.0f);
    // Two frames of 0.25 s bring the unscaled tween half way and fire its delayed call once, while
    // the scaled ones receive no time at all.
    Engine::current().step(0.25f);
    Engine::current().step(0.25f);
    EXPECT_EQ(a->position().x, 0.0f);
    EXPECT_EQ(scaled.elapsed(), 0.0f);
    EXPECT_TRUE(scaled.isActive());
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_FLOAT_EQ(b->position().x, 5.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_TRUE(instant.isActive());
    EXPECT_EQ(c->localScale().x, 1.0f);

    Time::setTimeScale(1.0f);
    // The scaled clock has now moved by 0.25 s in total and the unscaled one by 0.75 s, hence 2.5
    // against 7.5. The zero-length scale ends in this frame, the first in which its clock moves.
    Engine::current().step(0.25f);
    EXPECT_FLOAT_EQ(a->position().x, 2.5f);
    EXPECT_FLOAT_EQ(b->position().x, 7.5f);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(c->localScale().x, 2.0f);
    EXPECT_TRUE(unscaled.isActive());
}

struct LoopCase {
    const char* what;
    // -1 repeats without end, so such a case never completes.
    int loops;
    LoopType type;
    float checkAt; // seconds
    float xThere;  // position at checkAt
    float runTo;   // seconds
    float xAtEnd;  // position at runTo
    bool activeAtEnd;
    int stepsDone; // loops finished by runTo
};

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
    // One loop lasts 1 s and covers 10 units. At 1.25 s a restart is 2.5 into its second loop, a
    // yoyo is on its way back at 10 - 2.5 = 7.5, and an incremental one has added a whole loop and
    // stands at 12.5. At 9.75 s the endless yoyo has finished nine loops and is three quarters of
    // the way back, at 2.5.
    const LoopCase cases[] = {
        {"restart", 3, LoopType::Restart, 1.25f, 2.5f, 3.0f, 10.0f, false, 3},
        {"yoyo", 2, LoopType::Yoyo, 1.25f, 7.5f, 2.0f, 0.0f, false, 2},
        {"yoyo odd count ends at the end", 3, LoopType::Yoyo, 2.25f, 2.5f, 3.0f, 10.0f, false, 3},
        {"incremental", 3, LoopType::Incremental, 1.25f, 12.5f, 3.0f, 30.0f, false, 3},
        {"forever", -1, LoopType::Restart, 1.25f, 2.5f, 10.25f, 2.5f, true, 10},
        {"yoyo forever", -1, LoopType::Yoyo, 1.25f, 7.5f, 9.75f, 2.5f, true, 9},
    };
    for (const LoopCase& k : cases) {
        SCOPED_TRACE(k.what);
        Transform* t = object();
        int steps = 0;
        int completes = 0;
        TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f)
                            .setEase(Ease::Linear)
                            .setLoops(k.loops, k.type)
                            .onStepComplete([&] { ++steps; })
                            .onComplete([&] { ++completes; });
        float time = 0.0f;
        // Quarter seconds add up exactly in a float, so the loop stops right on checkAt and not
        // one frame late.
        while (time < k.checkAt) {
            advance(0.25f);
            time += 0.25f;
        }
        EXPECT_FLOAT_EQ(t->position().x, k.xThere);
        while (time < k.runTo) {
            advance(0.25f);
            time += 0.25f;
        }
        EXPECT_FLOAT_EQ(t->position().x, k.xAtEnd);
        EXPECT_EQ(h.isActive(), k.activeAtEnd);
        EXPECT_EQ(steps, k.stepsDone);
        EXPECT_EQ(completes, k.activeAtEnd ? 0 : 1);
        // The endless cases are still running here and would otherwise go on moving their objects
        // during the next case.
        h.kill();
    }
}

TEST_F(TweenTest, CallbacksRunInOrderOnTheLastFrame) {
    Transform* t = object();
    Calls seen;
    Tweens::moveX(t, 1.0f, 0.5f)
        .setLoops(2)
        .onUpdate([&] { seen.push_back("update"); })
        .onStepComplete([&] { seen.push_back("step"); })
        .onComplete([&] { seen.push_back("complete"); })
        .onKill([&] { seen.push_back("kill"); });
    advance(0.25f);
    // This frame ends the first loop of two: the value is written and reported first, then the
    // finished loop. Completion has to wait for the second loop.
    advance(0.25f);
    EXPECT_EQ(seen, (Calls{"update", "update", "step"}));
    seen.clear();
    // One frame covers the whole second loop, so a single update is reported, followed by the
    // step, the completion and the kill in that order.
    advance(0.5f);
    EXPECT_EQ(seen, (Calls{"update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, PauseHoldsATweenUntilPlay) {
    Transform* t = object();
    TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear);
    advance(0.25f);
    h.pause();
    EXPECT_FALSE(h.isPlaying());
    EXPECT_TRUE(h.isActive());
    // A full second goes by, more than the tween had left. The paused time must not be made up for
    // later, so after play() it goes on from 2.5 to 5.
    advance(0.25f, 4);
    EXPECT_FLOAT_EQ(t->position().x, 2.5f);
    h.play();
    advance(0.25f);
    EXPECT_FLOAT_EQ(t->position().x, 5.0f);
}

// ---------------------------------------------------------------- kinds

TEST_F(TweenTest, RelativeTweensAddTheirEndToTheStart) {
    Transform* t = object({1.0f, 2.0f, 3.0f});
    // The given value is an offset here: 1 + 3, 2 + 0 and 3 - 1 end at (4, 2, 2), and the scale of
    // 1 grows by its own offset to (2, 1.5, 1).
    Tweens::move(t, {3.0f, 0.0f, -1.0f}, 1.0f).setRelative();
    Tweens::scale(t, {1.0f, 0.5f, 0.0f}, 1.0f).setRelative();
    RectTransform* rect = uiObject({10.0f, 20.0f});
    Tweens::anchorPos(rect, {-5.0f, 5.0f}, 1.0f).setRelative();
    Transform* spinner = object();
    // A full turn: absolute 360 would be no turn at all, relative turns all the way round.
    Tweens::localRotate(spinner, {0.0f, 0.0f, 360.0f}, 1.0f).setRelative().setEase(Ease::Linear);
    Transform* still = object();
    Tweens::localRotate(still, {0.0f, 0.0f, 360.0f}, 1.0f).setEase(Ease::Linear);
    advance(0.5f);
    expectRotation(spinner->localRotation(), {0.0f, 0.0f, 180.0f});
    expectRotation(still->localRotation(), {0.0f, 0.0f, 0.0f});
    advance(0.5f);
    expectExactly(t->position(), {4.0f, 2.0f, 2.0f});
    expectExactly(t->localScale(), {2.0f, 1.5f, 1.0f});
    expectExactly(rect->anchoredPosition(), {5.0f, 25.0f});
    expectRotation(spinner->localRotation(), {0.0f, 0.0f, 0.0f});
}

TEST_F(TweenTest, RotationTakesTheShortWayRoundEachAxis) {
    Transform* t = object();
    t->setLocalEulerAngles({0.0f, 0.0f, 350.0f});
    // From 350 to 10 degrees the short way is 20 forward, not 340 back. A quarter of it gives 355
    // and half gives 360, the same rotation as 0.
    Tweens::localRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).setEase(Ease::Linear);
    advance(0.25f);
    expectRotation(t->localRotation(), {0.0f, 0.0f, 355.0f});
    advance(0.25f);
    expectRotation(t->localRotation(), {0.0f, 0.0f, 0.0f});
    advance(0.5f);
    expectRotation(t->localRotation(), {0.0f, 0.0f, 10.0f}, 0.01f);

    // World rotation under a turned parent.
    Transform* parent = object();
    parent->setEulerAngles({0.0f, 90.0f, 0.0f});
    Transform* child = object({}, parent);
    // The child starts with its parent's 90 degrees in world terms, so half way to 120 is 105. At
    // the end its own local part is 120 - 90 = 30.
    Tweens::rotate(child, {0.0f, 120.0f, 0.0f}, 1.0f).setEase(Ease::Linear);
    advance(0.5f);
    expectRotation(child->rotation(), {0.0f, 105.0f, 0.0f});
    advance(0.5f);
    expectRotation(child->rotation(), {0.0f, 120.0f, 0.0f}, 0.01f);
    expectRotation(child->localRotation(), {0.0f, 30.0f, 0.0f}, 0.01f);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    Transform* parent = object({100.0f, 0.0f, 0.0f});
    Transform* a = object({}, parent);
    Transform* b = object({}, parent);
    Tweens::move(a, {110.0f, 5.0f, 0.0f}, 1.0f);
    Tweens::localMove(b, {5.0f, 0.0f, 1.0f}, 1.0f);
    advance(1.0f);
    // The world target lies 10 to the right of the parent at 100. The local value is worked back
    // through the parent, hence the tolerance, while the local move below writes its target
    // directly and can be compared exactly.
    expectNear(a->localPosition(), {10.0f, 5.0f, 0.0f});
    expectNear(b->position(), {105.0f, 0.0f, 1.0f});
    expectExactly(b->localPosition(), {5.0f, 0.0f, 1.0f});
}

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesToOthers) {
    Transform* t = object({1.0f, 2.0f, 3.0f});
    // Three tweens share one position and must each write a single axis. Half way, x is at 5.5 and
    // z at 0, while y has already arrived at 20 after its 0.5 s.
    Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear);
    Tweens::moveY(t, 20.0f, 0.5f).setEase(Ease::Linear);
    Tweens::localMoveZ(t, -3.0f, 1.0f).setEase(Ease::Linear);
    Tweens::scaleX(t, 3.0f, 1.0f);
    Tweens::scaleY(t, 0.5f, 1.0f);
    RectTransform* rect = uiObject({7.0f, 8.0f});
    Tweens::anchorPosX(rect, 70.0f, 1.0f);
    Tweens::anchorPosY(rect, 80.0f, 0.5f);
    advance(0.5f);
    expectNear(t->position(), {5.5f, 20.0f, 0.0f});
    // The y tween is gone by now. If the x or z tween wrote back a whole vector remembered from
    // its start, y would jump away from 20.
    advance(0.5f);
    expectExactly(t->position(), {10.0f, 20.0f, -3.0f});
    expectExactly(t->localScale(), {3.0f, 0.5f, 1.0f});
    expectExactly(rect->anchoredPosition(), {70.0f, 80.0f});
}

TEST_F(TweenTest, GenericTweensReachFloatsVectorsAndColoursThroughAccessors) {
    float speed = 2.0f;
    Vector2 v2{0.0f, 10.0f};
    Vector3 v3{1.0f, 1.0f, 1.0f};
    Color colour = Color::white();
    // With no target object the tween reaches its value through the getter and setter alone. Both
    // capture locals by reference, so those locals have to live for as long as the tween runs.
    Tweens::to<float>(
        nullptr, [&] { return speed; }, [&](float v) { speed = v; }, 6.0f, 1.0f)
        .setEase(Ease::Linear);
    Tweens::to<Vector2>(
        nullptr, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4.0f, 0.0f}, 1.0f)
        .setEase(Ease::Linear);
    Tweens::to<Vector3>(
        nullptr, [&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3.0f, -1.0f, 1.0f}, 1.0f)
        .setEase(Ease::Linear);
    Tweens::to<Color>(
        nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, Color::clear(), 1.0f)
        .setEase(Ease::Linear);
    // Half way, 2 to 6 gives 4, (0, 10) to (4, 0) gives (2, 5), and white to clear gives 0.5 in
    // the channels checked.
    advance(0.5f);
    EXPECT_FLOAT_EQ(speed, 4.0f);
    EXPECT_FLOAT_EQ(v2.x, 2.0f);
    EXPECT_FLOAT_EQ(v2.y, 5.0f);
    expectNear(v3, {2.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    advance(0.5f);
    EXPECT_EQ(speed, 6.0f);
    expectExactly(v2, {4.0f, 0.0f});
    expectExactly(v3, {3.0f, -1.0f, 1.0f});
    EXPECT_TRUE(colour == Color::clear());
}

TEST_F(TweenTest, PunchOscillatesAroundTheStartWithDecayAndEndsThere) {
    // Elasticity decides how far the swing goes past the start on the other side: with 1 it swings
    // back nearly as far, with 0 it must not go below the start at all.
    for (float elasticity : {1.0f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        Transform* t = object({1.0f, 1.0f, 1.0f});
        Tweens::punchPosition(t, {0.0f, 10.0f, 0.0f}, 1.0f, 10, elasticity);
        float highest = -1e9f;
        float lowest = 1e9f;
        float lateSwing = 0.0f; // largest offset over the last fifth
        // Ninety-nine steps of 0.01 s stop just short of the 1 s duration, so all samples are
        // taken while the punch still runs.
        for (int i = 1; i < 100; ++i) {
            advance(0.01f);
            const Vector3 p = t->localPosition();
            EXPECT_EQ(p.x, 1.0f);
            EXPECT_EQ(p.z, 1.0f);
            highest = std::max(highest, p.y);
            lowest = std::min(lowest, p.y);
            if (i >= 80) {
                lateSwing = std::max(lateSwing, std::fabs(p.y - 1.0f));
            }
        }
        EXPECT_GT(highest, 1.0f + 8.0f); // the first swing nearly reaches the punch
        if (elasticity > 0.0f) {
            EXPECT_LT(lowest, 1.0f - 6.0f); // and the swing back goes as far the other way
        } else {
            EXPECT_GE(lowest, 1.0f - 1e-5f);
        }
        // The last fifth must have decayed to under a quarter of the punch of 10, but the second
        // check makes sure that it has not stopped altogether.
        EXPECT_LT(lateSwing, 2.5f);
        EXPECT_GT(lateSwing, 0.0f);
        // The remaining 0.01 s is overrun, which ends the punch. The object has to be back on its
        // start to the last bit, or repeated punches would make it drift.
        advance(0.05f);
        expectExactly(t->localPosition(), {1.0f, 1.0f, 1.0f});
    }
}

TEST_F(TweenTest, EveryPunchAndShakeEndsExactlyAtItsStart) {
    Transform* t = object({2.0f, 3.0f, 4.0f});
    t->setLocalScale({1.5f, 1.5f, 1.5f});
    t->setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // Scale and rotation of the same object are punched together; they are separate properties, so
    // each has to return to its own start.
    const Quaternion startRotation = t->localRotation();
    RectTransform* rect = uiObject({12.0f, -7.0f});
    RectTransform* rect2 = uiObject({-3.0f, 9.0f});
    Transform* u = object({-1.0f, 0.5f, 0.0f});
    Transform* s = object();
    s->setLocalScale({2.0f, 2.0f, 2.0f});
    Tweens::punchScale(t, {0.2f, 0.2f, 0.2f}, 0.7f, 5);
    Tweens::punchRotation(t, {0.0f, 0.0f, 25.0f}, 0.9f);
    Tweens::punchAnchorPos(rect, {30.0f, 10.0f}, 0.8f, 4, 0.5f);
    Tweens::shakeAnchorPos(rect2, 0.6f, 40.0f);
    Tweens::shakePosition(u, 0.5f, {1.0f, 2.0f, 0.5f}, 20, 45.0f, false);
    Tweens::shakeScale(s, 0.4f, 0.5f);
    float moved[6] = {};
    // The loop plays 24 * 0.05 = 1.2 s, longer than the longest of the tweens at 0.9 s.
    for (int i = 0; i < 24; ++i) {
        advance(0.05f);
        // Each entry is the distance of one tweened value from its start. The largest is kept per
        // tween, because ending at the start would also be true of a tween that did nothing.
        const float now[6] = {t->localScale().x - 1.5f,
                              Quaternion::angle(t->localRotation(), startRotation),
                              (rect->anchoredPosition() - Vector2{12.0f, -7.0f}).magnitude(),
                              (rect2->anchoredPosition() - Vector2{-3.0f, 9.0f}).magnitude(),
                              (u->localPosition() - Vector3{-1.0f, 0.5f, 0.0f}).magnitude(),
                              s->localScale().x - 2.0f};
        for (int k = 0; k < 6; ++k) {
            moved[k] = std::max(moved[k], std::fabs(now[k]));
        }
    }
    for (float m : moved) {
        EXPECT_GT(m, 0.01f); // each of them moved on the way
    }
    EXPECT_EQ(Tweens::count(), 0u);
    expectExactly(t->localScale(), {1.5f, 1.5f, 1.5f});
    // Rotations are compared by angle and with a little room, since they may pass through Euler
    // angles on the way.
    EXPECT_LT(Quaternion::angle(t->localRotation(), startRotation), 1e-3f);
    expectExactly(rect->anchoredPosition(), {12.0f, -7.0f});
    expectExactly(rect2->anchoredPosition(), {-3.0f, 9.0f});
    expectExactly(u->localPosition(), {-1.0f, 0.5f, 0.0f});
    expectExactly(s->localScale(), {2.0f, 2.0f, 2.0f});
}

// Returns the offsets from (5, 5, 5) at 99 moments of a 1 s shake. The shake is still running on
// return, so the caller has to advance past its end before starting another on the same object;
// otherwise two of them would write the same position.
std::vector<Vector3> shakeSamples(Transform* t, Vector3 strength, bool fadeOut) {
    t->setLocalPosition({5.0f, 5.0f, 5.0f});
    Tweens::shakePosition(t, 1.0f, strength, 10, 90.0f, fadeOut);
    std::vector<Vector3> samples;
    for (int i = 0; i < 99; ++i) {
        Tweens::advance(0.01f, 0.01f);
        samples.push_back(t->localPosition() - Vector3{5.0f, 5.0f, 5.0f});
    }
    return samples;
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndRepeatsForTheSameSeed) {
    Transform* t = object();
    const Vector3 strength{2.0f, 3.0f, 0.0f};
    const std::vector<Vector3> first = shakeSamples(t, strength, true);
    float early = 0.0f;
    float late = 0.0f;
    // The offset is checked per axis, and a strength of 0 must leave its axis untouched. The first
    // 30 samples give the early peak and those from 60 on the late one, so that fading is judged
    // by peaks and not by single moments, which may happen to be near the centre.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vector3 d = first[i];
        EXPECT_LE(std::fabs(d.x), strength.x + 1e-4f);
        EXPECT_LE(std::fabs(d.y), strength.y + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);
        if (i < 30) {
            early = std::max(early, d.magnitude());
        } else if (i >= 60) {
            late = std::max(late, d.magnitude());
        }
    }
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(late, early); // fading out
    advance(0.05f);
    expectExactly(t->localPosition(), {5.0f, 5.0f, 5.0f});

    // With the random state put back, the second shake draws the same numbers, and its samples
    // must match the first bit for bit.
    Random::resetToStartup();
    const std::vector<Vector3> again = shakeSamples(t, strength, true);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        expectExactly(again[i], first[i]);
    }
    advance(0.05f);

    // Without fading the offsets keep their size to the end.
    const std::vector<Vector3> steady = shakeSamples(t, {1.0f, 1.0f, 0.0f}, false);
    float lateSteady = 0.0f;
    // These samples cover the last 0.3 s, where a fading shake would have become small.
    for (std::size_t i = 70; i < steady.size(); ++i) {
        lateSteady = std::max(lateSteady, steady[i].magnitude());
    }
    EXPECT_GT(lateSteady, 0.5f);
}

TEST_F(TweenTest, ShakeRotationWithOneStrengthTurnsAboutZOnly) {
    Transform* t = object();
    Tweens::shakeRotation(t, 1.0f, 30.0f);
    float largest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        advance(0.01f);
        // A turn about z alone has no x or y part in its quaternion, which is a direct test of the
        // axis.
        const Quaternion q = t->localRotation();
        EXPECT_NEAR(q.x, 0.0f, 1e-6f);
        EXPECT_NEAR(q.y, 0.0f, 1e-6f);
        largest = std::max(largest, Quaternion::angle(q, Quaternion::identity()));
    }
    EXPECT_GT(largest, 1.0f);
    // The limit is the strength of 30 degrees plus a little for rounding in the angle.
    EXPECT_LE(largest, 30.01f);
}

TEST_F(TweenTest, JumpHopsAboveTheStraightLineAndLandsOnTheEnd) {
    Transform* t = object();
    // Two hops of height 3 are laid over the straight line to the end, each taking half of the 1
    // s. At 0.25 s the first is at its top: the line is at y = 0.5, so the object is at 3.5.
    Tweens::jump(t, {10.0f, 2.0f, 4.0f}, 3.0f, 2, 1.0f).setEase(Ease::Linear);
    advance(0.25f);
    expectNear(t->position(), {2.5f, 0.5f + 3.0f, 1.0f}); // top of the first hop
    advance(0.25f);
    expectNear(t->position(), {5.0f, 1.0f, 2.0f}); // touching down between hops
    // At 0.625 s the second hop is a quarter through. Its arc has the height 4 * 0.25 * 0.75 =
    // 0.75 of the full 3, added to 1.25 from the line.
    advance(0.125f);
    expectNear(t->position(), {6.25f, 1.25f + 3.0f * 0.75f, 2.5f});
    advance(0.375f);
    expectExactly(t->position(), {10.0f, 2.0f, 4.0f});

    Transform* parent = object({0.0f, 100.0f, 0.0f});
    Transform* child = object({1.0f, 0.0f, 0.0f}, parent);
    // The parent sits at y = 100, so a jump that mixed up world and local positions would miss by
    // that much.
    Tweens::localJump(child, {-1.0f, 0.0f, 0.0f}, 5.0f, 1, 0.5f).setEase(Ease::Linear);
    advance(0.25f);
    expectNear(child->localPosition(), {0.0f, 5.0f, 0.0f});
    advance(0.25f);
    expectExactly(child->localPosition(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(TweenTest, PathRunsThroughItsWaypointsAtEvenSpeedAndEndsOnTheLast) {
    Transform* t = object();
    const std::vector<Vector3> waypoints{{10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}};
    Tweens::path(t, waypoints, 1.0f).setEase(Ease::Linear);
    std::vector<Vector3> samples{t->position()};
    // Together with the start this gives 200 samples over 0.995 s, all before the path ends.
    for (int i = 0; i < 199; ++i) {
        advance(0.005f);
        samples.push_back(t->position());
    }
    for (const Vector3& w : waypoints) {
        float nearest = 1e9f;
        for (const Vector3& p : samples) {
            nearest = std::min(nearest, Vector3::distance(p, w));
        }
        // The straight way through the waypoints is 30 long, so one frame moves the object by at
        // least about 0.15. Being nearer than that to a waypoint means that the path runs through
        // it and does not cut the corner.
        EXPECT_LT(nearest, 0.15f);
    }
    float shortest = 1e9f;
    float longest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float d = Vector3::distance(samples[i - 1], samples[i]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    // Equal times should cover nearly equal distances, including in the bends and across the
    // joins; the ratio allows for the chords being a little shorter than the curve.
    EXPECT_LT(longest / shortest, 1.2f);
    advance(0.05f);
    expectExactly(t->position(), {0.0f, 10.0f, 0.0f});

    // Relative waypoints are offsets from the start; local paths move the local position.
    Transform* parent = object({50.0f, 0.0f, 0.0f});
    Transform* child = object({5.0f, 5.0f, 0.0f}, parent);
    Tweens::localPath(child, {{0.0f, 10.0f, 0.0f}, {3.0f, 10.0f, 0.0f}}, 0.5f).setRelative();
    // The offsets are both taken from the start and not chained: (5, 5, 0) plus the last one, (3,
    // 10, 0), gives (8, 15, 0).
    advance(0.5f);
    expectExactly(child->localPosition(), {8.0f, 15.0f, 0.0f});
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    TweenHandle h = Tweens::delayedCall(0.5f, [&] { ++calls; });
    Engine::current().step(0.25f);
    EXPECT_EQ(calls, 0);
    Engine::current().step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.isActive());
    Engine::current().step(0.25f);
    EXPECT_EQ(calls, 1);

    // One given a target goes with it.
    GameObject* owner = GameObject::create("owner");
    Tweens::delayedCall(
        0.5f, [&] { ++calls; }, owner);
    // The owner is gone by the end of the next frame, before the 0.5 s are over, so the call must
    // be dropped and not run late.
    GameObject::destroy(owner);
    Engine::current().step(0.25f);
    Engine::current().step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::count(), 0u);
}

// ---------------------------------------------------------------- ending

TEST_F(TweenTest, KillLeavesTheValueWhereItIsAndRunsOnlyOnKill) {
    Transform* t = object();
    Calls seen;
    TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f)
                        .setEase(Ease::Linear)
                        .onComplete([&] { seen.push_back("complete"); })
                        .onKill([&] { seen.push_back("kill"); });
    advance(0.25f);
    // A plain kill leaves x at the 2.5 reached so far and skips onComplete; onKill still runs,
    // which makes it the place for tidying up.
    h.kill();
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(seen, Calls{"kill"});
    advance(0.25f);
    EXPECT_FLOAT_EQ(t->position().x, 2.5f);
    h.kill(true); // already ended: nothing more
    EXPECT_EQ(seen, Calls{"kill"});
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndStateThenCompletes) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        float delay;
        float played;
        float endX;
    };
    // The end follows from the loops: two yoyo loops finish back at 0, and three incremental ones
    // add up to 30. An endless yoyo has no last loop, so at 1.25 s it finishes the one it is in,
    // which runs backwards to 0. A tween still waiting must first read its start and then jump to
    // 10.
    const Case cases[] = {
        {"half way", 1, LoopType::Restart, 0.0f, 0.5f, 10.0f},
        {"yoyo even count ends at the start", 2, LoopType::Yoyo, 0.0f, 0.5f, 0.0f},
        {"incremental plays all loops", 3, LoopType::Incremental, 0.0f, 0.5f, 30.0f},
        {"endless ends its current loop", -1, LoopType::Yoyo, 0.0f, 1.25f, 0.0f},
        {"still waiting for its delay", 1, LoopType::Restart, 2.0f, 0.5f, 10.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Transform* t = object();
        Calls seen;
        TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f)
                            .setLoops(k.loops, k.type)
                            .setDelay(k.delay)
                            .onComplete([&] { seen.push_back("complete"); })
                            .onKill([&] { seen.push_back("kill"); });
        advance(k.played);
        h.complete();
        EXPECT_EQ(t->position().x, k.endX);
        // Completing reports the completion before the kill, the same order as when a tween runs
        // out by itself.
        EXPECT_EQ(seen, (Calls{"complete", "kill"}));
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(TweenTest, KillByTargetMatchesComponentsExactlyAndObjectsWithAllTheirParts) {
    Transform* a = object();
    Transform* b = object();
    GameObject* objectA = a->gameObject();
    auto* part = objectA->addComponent<roadlet::testing::Owner>();
    float value = 0.0f;
    const auto get = [&] { return value; };
    const auto set = [&](float v) { value = v; };
    // Two tweens are aimed at the transform, one at the object and one at another of its
    // components. The fifth, on a second object, must survive until it is killed itself.
    Tweens::move(a, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::scale(a, 2.0f, 1.0f);
    Tweens::to<float>(objectA, get, set, 1.0f, 1.0f);
    Tweens::to<float>(part, get, set, 1.0f, 1.0f);
    TweenHandle other = Tweens::move(b, {1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Tweens::count(), 5u);
    EXPECT_TRUE(Tweens::isTweening(a));
    EXPECT_TRUE(Tweens::isTweening(part));

    // A component as target matches just the tweens aimed at that component, so the object's own
    // and the other part's stay.
    EXPECT_EQ(Tweens::kill(a), 2);
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_TRUE(Tweens::isTweening(objectA)); // its own tween and its component's remain
    // An object as target also takes in the tweens of its components: its own and the one on part
    // make 2. The transform's are already gone and must not be counted again.
    EXPECT_EQ(Tweens::kill(objectA), 2);
    EXPECT_FALSE(Tweens::isTweening(part));
    EXPECT_EQ(Tweens::kill(objectA), 0);
    EXPECT_TRUE(other.isActive());
    EXPECT_EQ(Tweens::count(), 1u);

    // By object, with complete: the tween jumps to its end.
    EXPECT_EQ(Tweens::kill(b->gameObject(), true), 1);
    EXPECT_EQ(b->position().x, 1.0f);
    // Null must match nothing, although tweens can be made without a target.
    EXPECT_EQ(Tweens::kill(nullptr), 0);
}

TEST_F(TweenTest, KillAllEndsEverythingAndCanComplete) {
    Transform* a = object();
    Transform* b = object();
    int completes = 0;
    Tweens::moveX(a, 5.0f, 1.0f).onComplete([&] { ++completes; });
    Tweens::moveX(b, 6.0f, 1.0f).setLoops(-1).onComplete([&] { ++completes; });
    Tweens::delayedCall(3.0f, [&] { ++completes; });
    advance(0.1f);
    // With true every tween is brought to its end: the endless one finishes its current loop at 6,
    // and the delayed call runs at once instead of after 3 s. All three therefore count as
    // completed.
    EXPECT_EQ(Tweens::killAll(true), 3);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(a->position().x, 5.0f);
    EXPECT_EQ(b->position().x, 6.0f);
    EXPECT_EQ(Tweens::count(), 0u);
    EXPECT_EQ(Tweens::killAll(), 0);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensTheirOwnIncluded) {
    Transform* t = object();
    int kills = 0;
    // Kills itself on its first update.
    TweenHandle self;
    // The callback captures the handle by reference and runs no earlier than the first update, by
    // which time the assignment is done. The handle has to be declared beforehand for that.
    self = Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear).onUpdate([&] { self.kill(); }).onKill([&] {
        ++kills;
    });
    // Ends another one (with complete) and makes a new one when it completes.
    Transform* u = object();
    Transform* w = object();
    TweenHandle victim = Tweens::moveY(u, 4.0f, 5.0f);
    TweenHandle made;
    Tweens::delayedCall(0.1f, [&] {
        victim.complete();
        made = Tweens::moveY(w, 1.0f, 0.1f).setEase(Ease::Linear);
        // A delay of 0 does not make this run at once: it is created during the tween phase, so
        // its first chance is the next frame. That is why kills is 1 after the first advance and 2
        // after the second.
        Tweens::delayedCall(0.0f, [&] { ++kills; });
    });
    // Completes itself from its own step callback, in a loop.
    int loops = 0;
    TweenHandle looping;
    looping = Tweens::scale(w, 3.0f, 0.05f).setLoops(-1).onStepComplete([&] {
        // A loop lasts 0.05 s, so one advance of 0.1 s reaches the second step. Completing from in
        // here must neither report another step nor go on looping, hence the later check that
        // loops is still 2.
        if (++loops == 2) {
            looping.complete();
        }
    });
    advance(0.1f);
    EXPECT_FALSE(self.isActive());
    EXPECT_EQ(kills, 1);
    // The value is written before onUpdate is called, so the tenth of the way is kept although the
    // tween ends itself there.
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(victim.isActive());
    EXPECT_EQ(u->position().y, 4.0f);
    ASSERT_TRUE(made.isActive());
    EXPECT_EQ(w->position().y, 0.0f); // made during the tween phase: moves from the next frame
    EXPECT_EQ(loops, 2);
    EXPECT_FALSE(looping.isActive());
    EXPECT_EQ(w->localScale().x, 3.0f);
    advance(0.1f);
    EXPECT_EQ(w->position().y, 1.0f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Tweens::count(), 0u);

    // Everything killed from inside a callback, the caller included.
    Tweens::moveX(t, 1.0f, 1.0f);
    // The kill comes from the middle of the list while it is being worked through, with one tween
    // before the caller and one after it. None may be left, and the walk must cope with its
    // current entry ending.
    Tweens::moveX(u, 1.0f, 1.0f).onUpdate([] { Tweens::killAll(); });
    Tweens::moveX(w, 1.0f, 1.0f);
    advance(0.1f);
    EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectIsDroppedSilently) {
    Transform* t = object();
    Calls seen;
    TweenHandle h = Tweens::moveX(t, 10.0f, 1.0f)
                        .onUpdate([&] { seen.push_back("update"); })
                        .onComplete([&] { seen.push_back("complete"); })
                        .onKill([&] { seen.push_back("kill"); });
    Engine::current().step(0.1f);
    GameObject::destroy(t->gameObject());
    Engine::current().step(0.1f); // still there this frame; gone at its end
    // The object still existed in the last frame, so its tween could report an update then. The
    // record is emptied so that just what comes after the destruction counts.
    seen.clear();
    // The tween finds its target gone and ends without onUpdate, onComplete or onKill. Callbacks
    // often use the target, so running them now would reach a dead object.
    Engine::current().step(0.1f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(Tweens::count(), 0u);

    // Completing one whose target is gone does nothing either.
    Transform* u = object();
    TweenHandle g = Tweens::scale(u, 2.0f, 1.0f).onComplete([&] { seen.push_back("complete"); });
    GameObject::destroy(u->gameObject());
    Engine::current().step(0.1f);
    g.complete();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndTheEngine) {
    Transform* t = object();
    TweenHandle old = Tweens::moveX(t, 1.0f, 0.1f);
    advance(0.1f);
    ASSERT_FALSE(old.isActive());
    // The slot is reused by the next tween; the old handle must not reach it.
    TweenHandle next = Tweens::moveX(t, 2.0f, 1.0f);
    // The old handle is spent, so killing it and changing its settings must have no effect on the
    // tween now in the slot. The queries on it answer 0.
    old.kill();
    old.setEase(Ease::InQuad).setLoops(-1).onComplete([] {});
    EXPECT_TRUE(next.isActive());
    EXPECT_EQ(old.elapsed(), 0.0f);
    EXPECT_EQ(old.duration(), 0.0f);

    // Resetting the engine ends its tweens too. Handles from before must not match one made
    // afterwards, even if slots and numbering begin anew, which is why both old handles are tried
    // on the fresh tween.
    Engine::resetToStartup();
    EXPECT_FALSE(next.isActive());
    Transform* u = object();
    TweenHandle fresh = Tweens::moveX(u, 2.0f, 1.0f);
    next.kill();
    old.kill(true);
    EXPECT_TRUE(fresh.isActive());
    // A handle that was never assigned counts as inactive.
    EXPECT_FALSE(TweenHandle{}.isActive());
}

TEST_F(TweenTest, FactoriesWithoutATargetWarnAndMakeNothing) {
    LogCapture capture;
    EXPECT_FALSE(Tweens::move(nullptr, {}, 1.0f).isActive());
    EXPECT_FALSE(Tweens::punchScale(nullptr, {}, 1.0f).isActive());
    // A null target is allowed for a generic tween, as used earlier; here it is the missing getter
    // that is refused, as the warning says.
    EXPECT_FALSE(Tweens::to<float>(nullptr, nullptr, nullptr, 1.0f, 1.0f).isActive());
    EXPECT_EQ(Tweens::count(), 0u);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "move"));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "getter"));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweensGoOn) {
    LogCapture capture;
    Transform* t = object();
    Transform* u = object();
    int killed = 0;
    // The completion callback throws after the end value has been written. The exception must stay
    // inside the tween phase: it is logged, onKill still runs, and the other tween goes on to its
    // end in the next update.
    Tweens::moveX(t, 1.0f, 0.1f).onComplete([] { throw std::runtime_error("broken"); }).onKill([&] {
        ++killed;
    });
    Tweens::moveX(u, 2.0f, 0.2f).setEase(Ease::Linear);
    advance(0.1f);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "broken"));
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(t->position().x, 1.0f);
    advance(0.1f);
    EXPECT_EQ(u->position().x, 2.0f);
    EXPECT_EQ(Tweens::count(), 0u);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlaysItsItemsInOrderWithGapsAndCallbacks) {
    Transform* t = object();
    Calls seen;
    int updatesOfA = 0;
    // On the sequence's clock A runs from 0 to 1, the gap to 1.5, where the callback fires, and B
    // from there to 2.5. A join starts together with the item before it, so C runs from 1.5 to 2
    // and does not add to the length.
    SequenceHandle seq =
        Tweens::sequence()
            .append(Tweens::moveX(t, 10.0f, 1.0f)
                        .setEase(Ease::Linear)
                        .onUpdate([&] { ++updatesOfA; })
                        .onComplete([&] { seen.push_back("A"); }))
            .appendInterval(0.5f)
            .appendCallback([&] { seen.push_back("cb"); })
            .append(
                Tweens::moveX(t, 20.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { seen.push_back("B"); }))
            .join(Tweens::scale(t, 2.0f, 0.5f).setEase(Ease::Linear).onComplete([&] { seen.push_back("C"); }))
            .onComplete([&] { seen.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
    EXPECT_EQ(Tweens::count(), 1u); // the tweens inside belong to the sequence
    advance(0.5f);
    EXPECT_FLOAT_EQ(t->position().x, 5.0f);
    advance(0.5f);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(seen, Calls{"A"});
    advance(0.25f, 2);
    EXPECT_EQ(seen, (Calls{"A", "cb"}));
    EXPECT_EQ(t->position().x, 10.0f); // B starts from where A ended
    // At 1.75 s B is a quarter of the way from 10 to 20 and C half way from 1 to 2.
    advance(0.25f);
    EXPECT_FLOAT_EQ(t->position().x, 12.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    advance(0.25f);
    EXPECT_EQ(seen, (Calls{"A", "cb", "C"}));
    advance(0.5f);
    EXPECT_EQ(t->position().x, 20.0f);
    EXPECT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(seen, (Calls{"A", "cb", "C", "B", "sequence"}));
    EXPECT_EQ(updatesOfA, 2); // only while it moved
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenTest, ALongFrameRunsEverySequenceItemInOrder) {
    Transform* t = object();
    Calls seen;
    Tweens::sequence()
        .appendCallback([&] { seen.push_back("start"); })
        .append(Tweens::moveX(t, 3.0f, 0.2f).onComplete([&] { seen.push_back("A"); }))
        .appendCallback([&] { seen.push_back("middle"); })
        .append(Tweens::moveY(t, 4.0f, 0.2f).onComplete([&] { seen.push_back("B"); }))
        .appendCallback([&] { seen.push_back("end"); })
        .onComplete([&] { seen.push_back("sequence"); });
    // One update of 5 s passes over a sequence of 0.4 s. Items may not be skipped or reordered
    // just because they all fall into the same frame.
    advance(5.0f);
    EXPECT_EQ(seen, (Calls{"start", "A", "middle", "B", "end", "sequence"}));
    expectExactly(t->position(), {3.0f, 4.0f, 0.0f});
}

TEST_F(TweenTest, SequenceLoopsRestartFromTheStartValuesOrPlayBackwards) {
    Transform* t = object();
    Calls seen;
    int steps = 0;
    // One loop is 1 s long: the callback at 0, a wait of 0.5 s and a move of 0.5 s.
    Tweens::sequence()
        .appendCallback([&] { seen.push_back("start"); })
        .appendInterval(0.5f)
        .append(Tweens::moveX(t, 10.0f, 0.5f).setEase(Ease::Linear))
        .setLoops(2)
        .onStepComplete([&] { ++steps; });
    advance(0.25f, 4);
    EXPECT_EQ(t->position().x, 10.0f); // a frame ending on the loop's end shows the end
    EXPECT_EQ(steps, 1);
    // A quarter into the second loop the move has not begun again, yet x must already be back at
    // 0. The restart therefore resets the values of items that lie further on, and fires the
    // opening callback again.
    advance(0.25f);
    EXPECT_EQ(t->position().x, 0.0f); // back at the start for the second loop
    EXPECT_EQ(seen, (Calls{"start", "start"}));
    advance(0.25f, 2);
    EXPECT_FLOAT_EQ(t->position().x, 5.0f);
    advance(0.25f);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Tweens::count(), 0u);

    // Two moves of one value: the restart puts back the first one's start, and the second one,
    // which has not begun again, must not write over the first.
    Transform* v = object();
    Tweens::sequence()
        .append(Tweens::moveX(v, 5.0f, 1.0f).setEase(Ease::Linear))
        .append(Tweens::moveX(v, 10.0f, 1.0f).setEase(Ease::Linear))
        .setLoops(2);
    // A loop takes 2 s, so 2.5 s is half way through the first move of the second loop: 0 to 5
    // gives 2.5.
    advance(0.5f, 5);
    EXPECT_FLOAT_EQ(v->position().x, 2.5f);

    Transform* u = object();
    int forward = 0;
    SequenceHandle yoyo = Tweens::sequence()
                              .append(Tweens::moveX(u, 10.0f, 0.5f).setEase(Ease::Linear))
                              .append(Tweens::moveY(u, 10.0f, 0.5f).setEase(Ease::Linear))
                              .appendCallback([&] { ++forward; })
                              .setLoops(-1, LoopType::Yoyo);
    advance(0.25f, 4);
    expectExactly(u->position(), {10.0f, 10.0f, 0.0f});
    // The second loop runs the sequence backwards: at 1.25 s y is half way back while x still
    // holds its end value. At 1.75 s y is at 0 and x is half way back.
    advance(0.25f);
    expectNear(u->position(), {10.0f, 5.0f, 0.0f}); // the second half first on the way back
    advance(0.25f, 2);
    expectNear(u->position(), {5.0f, 0.0f, 0.0f});
    advance(0.25f);
    expectExactly(u->position(), {0.0f, 0.0f, 0.0f});
    // One more second plays the third loop, which runs forward again and brings the callback count
    // to 2.
    advance(0.25f, 4);
    expectExactly(u->position(), {10.0f, 10.0f, 0.0f});
    EXPECT_EQ(forward, 2); // callbacks fire on the forward passes only
    EXPECT_TRUE(yoyo.isActive());
}

TEST_F(TweenTest, KillingATargetEndsTheSequenceThatMovesIt) {
    Transform* t = object();
    Transform* u = object();
    Calls seen;
    SequenceHandle seq = Tweens::sequence()
                             .append(Tweens::moveX(u, 1.0f, 1.0f))
                             .append(Tweens::moveX(t, 5.0f, 1.0f))
                             .appendCallback([&] { seen.push_back("cb"); })
                             .onComplete([&] { seen.push_back("complete"); });
    // A sequence counts as tweening everything it contains, including items that have not begun.
    EXPECT_TRUE(Tweens::isTweening(t));
    EXPECT_TRUE(Tweens::isTweening(t->gameObject()));
    advance(0.5f);
    // The sequence ends as a whole, so 1 is returned although it holds two tweens. With complete,
    // the items not yet played are carried out too: u reaches its end, t is moved without having
    // begun, and the callback runs before the completion.
    EXPECT_EQ(Tweens::kill(t, true), 1);
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(seen, (Calls{"cb", "complete"}));
    EXPECT_EQ(u->position().x, 1.0f);
    EXPECT_EQ(t->position().x, 5.0f);
}

TEST_F(TweenTest, ASequenceGoesOnWhenATargetInsideDies) {
    Transform* t = object();
    Transform* u = object();
    int calls = 0;
    Tweens::sequence()
        .append(Tweens::moveX(t, 5.0f, 0.2f))
        .append(Tweens::moveX(u, 5.0f, 0.2f))
        .appendCallback([&] { ++calls; });
    // The target of the first item dies at the end of the next frame, in the middle of its move.
    // The sequence has to carry on without it, move u and fire its callback; the frames add up to
    // 0.5 s against a length of 0.4 s.
    GameObject::destroy(t->gameObject());
    Engine::current().step(0.1f);
    Engine::current().step(0.2f);
    Engine::current().step(0.2f);
    EXPECT_EQ(u->position().x, 5.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NestedSequencesAndRejectedAppends) {
    Transform* t = object();
    TweenHandle started = Tweens::moveY(t, 3.0f, 1.0f);
    advance(0.1f);
    LogCapture capture;
    SequenceHandle inner = Tweens::sequence()
                               .append(Tweens::moveX(t, 2.0f, 0.5f).setEase(Ease::Linear))
                               .append(Tweens::moveX(t, 0.0f, 0.5f).setEase(Ease::Linear));
    // The tween offered last has already played for 0.1 s and is refused, so the length stays at 1
    // s for the inner sequence plus 0.5 s of waiting.
    SequenceHandle outer = Tweens::sequence().append(inner).appendInterval(0.5f).append(started);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "fresh")); // a running tween cannot join
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    inner.appendInterval(3.0f); // a nested sequence cannot change any more
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "nested"));
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    advance(0.25f, 2);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    EXPECT_TRUE(started.isActive()); // still on its own
    // The inner sequence has now gone to 2 and back to 0 within 1 s. The refused tween has kept
    // its own time, 1.1 s in all, and so has reached y = 3.
    advance(0.25f, 2);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(t->position().y, 3.0f);
    EXPECT_TRUE(outer.isActive());
    // The closing interval counts as playing time, so the outer sequence ends after it and not
    // with the last move.
    advance(0.5f);
    EXPECT_FALSE(outer.isActive());
}

} // namespace

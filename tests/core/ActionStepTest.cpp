// The four physics-step actions stepped by hand, one Tick per fixed step of 0.02 s. Fifty steps of
// 0.02 add up to 0.9999996 in single precision, so an action of one second ends on step 51, and
// that last step lands a jump or a move exactly where it should end.
#include "core/MActionCore.h"
#include "core/MJump.h"
#include "core/MMove.h"
#include "core/MRotate.h"
#include "core/MRun.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "support/ProcessFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace roadlet {
namespace {

using engine::ActionEase;
using engine::GameObject;
using engine::Vector3;

class ActionSteps : public testing::ProcessFixture {
protected:
    // Gives each action a new object of its own, so that several in one test cannot meet on one
    // transform, and sets its data up before the first start.
    template <class T>
    T* make() {
        T* action = GameObject::create("mover")->addComponent<T>();
        action->InitData();
        return action;
    }
    // Advances real time between two starts (a frame of that length).
    static void waitReal(float seconds) { engine::Engine::current().step(seconds); }
};

TEST_F(ActionSteps, AJumpFollowsItsParabolaAndEndsOnTheStepThatReachesItsTime) {
    struct Row {
        int step;
        // The sum of the steps so far, because a jump's Tick gives the change in height and not
        // the height. Step 1 at 0.02 s gives 8 · 0.02 − 8 · 0.0004 = 0.1568; step 10 at 0.2 s
        // gives 1.6 − 0.32 = 1.28.
        float summedHeight;
        bool playing;
    };
    // Height 2 over 1 s: h(t) = 8t − 8t².
    const std::vector<Row> rows = {
        {1, 0.1568f, true}, {10, 1.28f, true}, {25, 2.0f, true},
        {45, 0.72f, true},  {50, 0.0f, true},  {51, 0.0f, false},
    };
    auto* jump = make<MJump>();
    int completions = 0;
    int completedOnStep = 0;
    int step = 0;
    // The callback reads `step` by reference, so it records the count at the moment it is called;
    // the loop raises the count before each Tick for that reason.
    jump->DoAction(2.0f, 1.0f)->OnComplete([&] {
        ++completions;
        completedOnStep = step;
    });
    // The rise ends at v0 / a = 0.5 s, at a height of v0² / 2a = 64 / 32 = 2, the height asked
    // for.
    EXPECT_FLOAT_EQ(jump->a(), 16.0f);
    EXPECT_FLOAT_EQ(jump->v0(), 8.0f);
    float summed = 0.0f;
    for (const Row& row : rows) {
        // Goes on from the step of the row before, so the rows must stand in rising order.
        while (step < row.step) {
            ++step;
            summed += jump->Tick<float>();
        }
        EXPECT_NEAR(summed, row.summedHeight, 1e-4f) << "step " << row.step;
        EXPECT_EQ(jump->isPlaying(), row.playing) << "step " << row.step;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOnStep, 51) << "the step on which the elapsed time reached 1 s";
    EXPECT_TRUE(jump->isDone());
    EXPECT_FLOAT_EQ(jump->currentHeight(), 0.0f);
    EXPECT_FLOAT_EQ(jump->Tick<float>(), 0.0f) << "a finished jump gives nothing";
}

TEST_F(ActionSteps, JumpsAndMovesEndExactlyWhereTheyShouldWhateverTheirTime) {
    struct Row {
        float amount;
        // 0.37 s falls between step 18 (0.36 s) and step 19 (0.38 s), and 0.013 s is less than one
        // step, so the closing step has to be cut to the exact end.
        float time;
    };
    // Times the steps meet (nearly) and times that fall between two steps.
    const std::vector<Row> rows = {{2, 1.0f}, {1, 0.1f}, {1, 0.05f}, {3, 0.37f}, {1, 0.5f}, {0.5f, 0.013f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.amount << " over " << row.time << " s");
        auto* jump = make<MJump>();
        jump->DoAction(row.amount, row.time);
        auto* move = make<MMove>();
        // OutBounce can be slightly short at the last step within the time (9.9999 of 10 in the
        // move test below), so the closing step has to bring the rest for the sum to come within
        // 1e-5.
        move->SetEase(ActionEase::OutBounce)->DoAction(Vector3{row.amount, 0.0f, -row.amount}, row.time);
        float height = 0.0f;
        float highest = 0.0f;
        Vector3 moved;
        // At most 200 steps, or 4 s, against a longest time of 1 s: an action that never ended
        // would fail the checks below instead of hanging the test. The loop may also tick one that
        // has already ended, which must add nothing.
        for (int step = 0; step < 200 && (jump->isPlaying() || move->isPlaying()); ++step) {
            height += jump->Tick<float>();
            highest = std::max(highest, height);
            moved += move->Tick<Vector3>();
        }
        EXPECT_FALSE(jump->isPlaying());
        EXPECT_FALSE(move->isPlaying());
        EXPECT_NEAR(height, 0.0f, 1e-5f) << "the jump lands where it took off";
        EXPECT_LE(highest, row.amount + 1e-4f);
        testing::expectNear(moved, {row.amount, 0.0f, -row.amount}, 1e-5f);
    }
}

TEST_F(ActionSteps, ARunRampsItsSpeedOnceAndThenKeepsIt) {
    struct Row {
        int step;
        float speed;
        // Completion marks the end of the ramp, not of the run, and must still be 1 at step 500.
        int completions;
    };
    // 10 units a second after a ramp of 1 s: 0.2 more every step, one step past 10 at the end.
    const std::vector<Row> rows = {
        {1, 0.2f, 0}, {25, 5.0f, 0}, {50, 10.0f, 0}, {51, 10.2f, 1}, {52, 10.0f, 1}, {500, 10.0f, 1},
    };
    auto* run = make<MRun>();
    int completions = 0;
    run->DoAction(10.0f, 1.0f)->OnComplete([&] { ++completions; });
    int step = 0;
    float distance = 0.0f;
    for (const Row& row : rows) {
        while (step < row.step) {
            ++step;
            // Assigned and not summed: a run's Tick gives the distance of that step alone, as at
            // step 25, where 5 · 0.02 = 0.1.
            distance = run->Tick<float>();
        }
        EXPECT_NEAR(run->speed(), row.speed, 1e-4f) << "step " << row.step;
        EXPECT_NEAR(distance, row.speed * 0.02f, 1e-5f) << "the step's distance, step " << row.step;
        EXPECT_EQ(completions, row.completions) << "step " << row.step;
    }
    EXPECT_TRUE(run->isPlaying()) << "a run never ends by itself";
    EXPECT_FALSE(run->isDone());
}

TEST_F(ActionSteps, AMoveAddsUpToItsEasedDisplacementAndEndsWithAnEmptyStep) {
    struct Row {
        ActionEase ease;
        // The sum after 0.5 s: InQuad gives 10 · 0.5² = 2.5 and OutQuad the mirrored 7.5. The
        // value 40, made by a cast, must give the same sums as Linear.
        float atHalfTime;
        float atEnd;
    };
    // (10, 0, 0) over 1 s: halfway (step 25) and after the last step within the time (step 50).
    const std::vector<Row> rows = {
        {ActionEase::Linear, 5.0f, 10.0f},         {ActionEase::InQuad, 2.5f, 10.0f},
        {ActionEase::OutQuad, 7.5f, 10.0f},        {ActionEase::InOutCubic, 5.0f, 10.0f},
        {ActionEase::OutBounce, 7.6562f, 9.9999f}, {static_cast<ActionEase>(40), 5.0f, 10.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        auto* move = make<MMove>();
        int completions = 0;
        move->SetEase(row.ease)->OnComplete([&] { ++completions; });
        move->DoAction(Vector3{10.0f, 0.0f, 0.0f}, 1.0f);
        Vector3 summed;
        for (int step = 1; step <= 50; ++step) {
            summed += move->Tick<Vector3>();
            if (step == 25) {
                testing::expectNear(summed, {row.atHalfTime, 0.0f, 0.0f}, 2e-3f);
            }
        }
        testing::expectNear(summed, {row.atEnd, 0.0f, 0.0f}, 2e-4f);
        EXPECT_TRUE(move->isPlaying());
        // Step 51 passes the time and brings what the ease left of the way: next to nothing.
        summed += move->Tick<Vector3>();
        testing::expectNear(summed, {10.0f, 0.0f, 0.0f}, 1e-5f);
        EXPECT_TRUE(move->isDone());
        EXPECT_FALSE(move->isPlaying());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ActionSteps, ARotateEndsExactlyOnStartPlusTurnWhateverTheEase) {
    struct Row {
        ActionEase ease;
        Vector3 start;
        // The turn is added without wrapping: 10 + 725 ends at 735, and 40 − 100 at −60.
        Vector3 turn;
        Vector3 startAngles;
    };
    // Start angles are read in [0, 360): an object at -30 about z starts from 330.
    const std::vector<Row> rows = {
        {ActionEase::Linear, {0, 0, -30}, {0, 0, 90}, {0, 0, 330}},
        {ActionEase::InOutBack, {0, 40, 0}, {0, -100, 0}, {0, 40, 0}},
        {ActionEase::OutBounce, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {ActionEase::InExpo, {0, 0, 10}, {0, 0, 725}, {0, 0, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        auto* rotate = make<MRotate>();
        // Must come before the start, which reads the angles into `core`; they are checked there
        // before the first Tick.
        rotate->transform()->setEulerAngles(row.start);
        rotate->SetEase(row.ease)->DoAction(row.turn, 1.0f);
        testing::expectNear(rotate->core(), row.startAngles, 1e-3f);
        Vector3 angles;
        for (int step = 1; step <= 50; ++step) {
            angles = rotate->Tick<Vector3>();
            if (step == 25) {
                // Guards against an action that goes to its end at once, which the closing check
                // alone would let through.
                EXPECT_FALSE(angles == rotate->core() + row.turn) << "eased on the way";
            }
        }
        EXPECT_TRUE(rotate->isPlaying());
        angles = rotate->Tick<Vector3>();
        EXPECT_EQ(angles, rotate->core() + row.turn) << "exact on the step that passes the time";
        EXPECT_TRUE(rotate->isDone());
    }
}

TEST_F(ActionSteps, ARotateGivesAbsoluteAnglesEachStep) {
    auto* rotate = make<MRotate>();
    rotate->transform()->setEulerAngles({0, 0, 20});
    // 100 degrees over 1 s is 2 a step, from 20: 22 and then 24. The caller sets these angles,
    // where it would add up what a move gives.
    rotate->DoAction(Vector3{0, 0, 100}, 1.0f);
    testing::expectNear(rotate->Tick<Vector3>(), {0, 0, 22}, 1e-3f);
    // Not a change of 2 again.
    testing::expectNear(rotate->Tick<Vector3>(), {0, 0, 24}, 1e-3f);
}

TEST_F(ActionSteps, AnIdleOrPausedActionGivesNothingAndKeepsItsPlace) {
    auto* jump = make<MJump>();
    auto* run = make<MRun>();
    auto* move = make<MMove>();
    auto* rotate = make<MRotate>();
    std::vector<MActionCore*> all = {jump, run, move, rotate};
    for (MActionCore* action : all) {
        // Clearing the pause of an action that has not started does not make it play, so `pause`
        // tells more than the flag set here.
        action->setPause(false);
        EXPECT_TRUE(action->pause()) << "an idle action reads as paused";
        EXPECT_FALSE(action->isPlaying());
    }
    EXPECT_FLOAT_EQ(jump->Tick<float>(), 0.0f);
    EXPECT_FLOAT_EQ(run->Tick<float>(), 0.0f);
    EXPECT_EQ(move->Tick<Vector3>(), Vector3::zero());
    // Since a rotate's steps are absolute angles, this zero means that there is nothing to apply,
    // not a turn to zero.
    EXPECT_EQ(rotate->Tick<Vector3>(), Vector3::zero());

    jump->DoAction(2.0f, 1.0f);
    run->DoAction(10.0f, 1.0f);
    move->DoAction(Vector3{10, 0, 0}, 1.0f);
    rotate->DoAction(Vector3{0, 0, 90}, 1.0f);
    for (MActionCore* action : all) {
        action->setPause(true);
        EXPECT_TRUE(action->pause());
        EXPECT_FALSE(action->isPlaying());
    }
    EXPECT_FLOAT_EQ(jump->Tick<float>(), 0.0f);
    EXPECT_FLOAT_EQ(run->Tick<float>(), 0.0f);
    EXPECT_EQ(move->Tick<Vector3>(), Vector3::zero());
    EXPECT_EQ(rotate->Tick<Vector3>(), Vector3::zero());
    for (MActionCore* action : all) {
        EXPECT_FLOAT_EQ(action->currentActionTime(), 0.0f) << "paused steps do not count";
        action->setPause(false);
    }
    EXPECT_NEAR(jump->Tick<float>(), 0.1568f, 1e-4f) << "resumes from the first step";
    // The ramp's first step: a speed of 10 · 0.02 = 0.2 over 0.02 s is 0.004.
    EXPECT_NEAR(run->Tick<float>(), 0.004f, 1e-6f);
    testing::expectNear(move->Tick<Vector3>(), {0.2f, 0, 0});
    testing::expectNear(rotate->Tick<Vector3>(), {0, 0, 1.8f}, 1e-3f);
}

TEST_F(ActionSteps, AStartWithinTheMinimumIntervalOfARunningActionIsIgnored) {
    struct Row {
        const char* name;
        float minTriggerTime;
        // Real time, moved by `waitReal`. The Ticks in between do not count towards the interval:
        // the first row ticks twice and its second start is still in the same frame.
        float secondsBetween;
        bool finishFirst;
        bool accepted;
    };
    // More than the interval must have passed: with 0.5 s set, a start after 0.5 s is refused and
    // one after 0.6 s accepted. With an interval of 0 the same rule refuses a second start in one
    // frame. A finished action takes a new start at once.
    const std::vector<Row> rows = {
        {"same frame, no interval", 0.0f, 0.0f, false, false},
        {"next frame, no interval", 0.0f, 0.1f, false, true},
        {"inside the interval", 0.5f, 0.3f, false, false},
        {"on the interval's end", 0.5f, 0.5f, false, false},
        {"past the interval", 0.5f, 0.6f, false, true},
        {"finished, inside the interval", 0.5f, 0.0f, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* jump = make<MJump>();
        jump->SetMinTriggerTime(row.minTriggerTime);
        jump->DoAction(1.0f, 0.1f);
        const float firstTrigger = jump->lastTriggerTime();
        // Six steps make 0.12 s and end the jump of 0.1 s; two make 0.04 s and leave it running.
        for (int step = 0; step < (row.finishFirst ? 6 : 2); ++step) {
            jump->Tick<float>();
        }
        ASSERT_EQ(jump->isPlaying(), !row.finishFirst);
        if (row.secondsBetween > 0.0f) {
            waitReal(row.secondsBetween);
        }
        jump->DoAction(3.0f, 2.0f);
        EXPECT_FLOAT_EQ(jump->target(), row.accepted ? 3.0f : 1.0f);
        EXPECT_FLOAT_EQ(jump->actionTime(), row.accepted ? 2.0f : 0.1f);
        if (row.accepted) {
            EXPECT_FLOAT_EQ(jump->currentActionTime(), 0.0f) << "starts over";
            EXPECT_TRUE(jump->isPlaying());
        } else {
            EXPECT_FLOAT_EQ(jump->lastTriggerTime(), firstTrigger) << "an ignored start is not recorded";
            EXPECT_GT(jump->currentActionTime(), 0.0f) << "the running jump goes on";
        }
    }
}

TEST_F(ActionSteps, AJumpEndsOnReachingItsTimeTheOthersOnPassingIt) {
    struct Row {
        const char* name;
        MActionCore* action;
        int completedOnStep;
    };
    // A duration of exactly one step: the elapsed time equals it after the first step.
    auto* jump = make<MJump>();
    jump->DoAction(1.0f, 0.02f);
    auto* run = make<MRun>();
    run->DoAction(1.0f, 0.02f);
    auto* move = make<MMove>();
    move->DoAction(Vector3{1, 0, 0}, 0.02f);
    auto* rotate = make<MRotate>();
    rotate->DoAction(Vector3{0, 0, 10}, 0.02f);
    const std::vector<Row> rows = {
        {"jump", jump, 1}, {"run", run, 2}, {"move", move, 2}, {"rotate", rotate, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int completedOnStep = 0;
        int step = 0;
        row.action->OnComplete([&] { completedOnStep = step; });
        // Uses the outer `step`, the one the callback captured; a counter declared in the loop
        // would hide it.
        for (step = 1; step <= 3; ++step) {
            // Jump and run step by a number, move and rotate by a vector; the other kind of Tick
            // would be ignored and the action would not advance.
            if (row.action->actionType() == ActionType::jump || row.action->actionType() == ActionType::run) {
                row.action->Tick<float>();
            } else {
                row.action->Tick<Vector3>();
            }
        }
        EXPECT_EQ(completedOnStep, row.completedOnStep);
    }
}

TEST_F(ActionSteps, AnActionOfNoDurationEndsOnItsFirstStep) {
    int completions = 0;
    auto count = [&] { ++completions; };

    auto* jump = make<MJump>();
    jump->DoAction(2.0f, 0.0f)->OnComplete(count);
    EXPECT_FLOAT_EQ(jump->Tick<float>(), 0.0f) << "no rise, and no infinite one";
    EXPECT_TRUE(jump->isDone());

    auto* run = make<MRun>();
    // With no ramp the first step is at full speed and completes, yet the run stays playing.
    run->DoAction(10.0f, 0.0f)->OnComplete(count);
    EXPECT_FLOAT_EQ(run->Tick<float>(), 10.0f * 0.02f) << "full speed at once";
    EXPECT_FLOAT_EQ(run->Tick<float>(), 10.0f * 0.02f);
    EXPECT_TRUE(run->isPlaying());

    auto* move = make<MMove>();
    move->DoAction(Vector3{10, 0, 0}, 0.0f)->OnComplete(count);
    EXPECT_EQ(move->Tick<Vector3>(), (Vector3{10, 0, 0})) << "moved the whole way at once";
    EXPECT_TRUE(move->isDone());

    auto* rotate = make<MRotate>();
    rotate->DoAction(Vector3{0, 0, 45}, 0.0f)->OnComplete(count);
    EXPECT_EQ(rotate->Tick<Vector3>(), (Vector3{0, 0, 45})) << "turned at once";
    EXPECT_TRUE(rotate->isDone());

    EXPECT_EQ(completions, 4);
}

TEST_F(ActionSteps, KillingForgetsTheActionsStateAndCallback) {
    auto* move = make<MMove>();
    int completions = 0;
    move->SetEase(ActionEase::InQuad)->OnComplete([&] { ++completions; });
    move->setIsLoop(true);
    move->DoAction(Vector3{5, 0, 0}, 0.1f);
    // One step gives the move some elapsed time to forget; without it the check for zero time
    // would prove little.
    move->Tick<Vector3>();
    move->DOKill();
    EXPECT_FALSE(move->isPlaying());
    EXPECT_FALSE(move->startAction());
    EXPECT_FALSE(move->isLoop());
    EXPECT_EQ(move->ease(), ActionEase::Linear);
    EXPECT_FLOAT_EQ(move->lastTriggerTime(), -1.0f);
    EXPECT_FLOAT_EQ(move->currentActionTime(), 0.0f);
    EXPECT_EQ(move->target(), Vector3::zero());
    EXPECT_EQ(move->Tick<Vector3>(), Vector3::zero());
    // Started again without a new callback, so a count above 0 could only come from the killed
    // action's one.
    move->DoAction(Vector3{5, 0, 0}, 0.02f);
    // Linear again: the whole way on the step that reaches the time.
    testing::expectNear(move->Tick<Vector3>(), {5, 0, 0});
    // The first step only equals 0.02 s, and a move ends on passing its time, so a second is
    // needed.
    move->Tick<Vector3>();
    EXPECT_TRUE(move->isDone());
    EXPECT_EQ(completions, 0) << "the killed action's callback is gone";
}

TEST_F(ActionSteps, ACallbackMayStartItsActionAgain) {
    auto* jump = make<MJump>();
    int landings = 0;
    jump->OnComplete([&] {
        // Landings 1 and 2 start the jump again; the third lets it end.
        if (++landings < 3) {
            // Runs inside Tick, in the same frame as the first start. It is accepted because the
            // jump already counts as finished when the callback is called; calling back before
            // that would have the start refused.
            jump->DoAction(1.0f, 0.1f);
        }
    });
    jump->DoAction(1.0f, 0.1f);
    int steps = 0;
    while (jump->isPlaying() && steps < 100) {
        jump->Tick<float>();
        ++steps;
    }
    EXPECT_EQ(landings, 3) << "the callback stays with the action that it restarted";
    EXPECT_EQ(steps, 18) << "three jumps of six steps";
}

TEST_F(ActionSteps, ATargetOrStepOfTheOtherKindIsIgnored) {
    auto* jump = make<MJump>();
    jump->DoAction(Vector3{1, 2, 3}, 1.0f);
    EXPECT_FALSE(jump->isPlaying());
    auto* move = make<MMove>();
    move->DoAction(2.0f, 1.0f);
    EXPECT_FALSE(move->isPlaying());
    move->DoAction(Vector3{1, 0, 0}, 1.0f);
    EXPECT_FLOAT_EQ(move->Tick<float>(), 0.0f);
    EXPECT_FLOAT_EQ(move->currentActionTime(), 0.0f) << "the wrong kind of step does not advance it";
}

TEST_F(ActionSteps, UnscaledActionsStepByTheUnscaledFixedStep) {
    engine::Time::setTimeScale(0.5f);
    auto* scaled = make<MRun>();
    auto* unscaled = make<MRun>();
    unscaled->SetUpdate(true);
    // No ramp, so the first step already runs at full speed and the two results differ by the step
    // length alone.
    scaled->DoAction(10.0f, 0.0f);
    unscaled->DoAction(10.0f, 0.0f);
    EXPECT_FLOAT_EQ(scaled->Tick<float>(), 10.0f * 0.02f);
    // At a time scale of 0.5 the fixed step of 0.02 s spans 0.02 / 0.5 = 0.04 s of unscaled time.
    EXPECT_FLOAT_EQ(unscaled->Tick<float>(), 10.0f * 0.04f);
}

TEST_F(ActionSteps, SettingUpAnActionFromItsData) {
    engine::LogCapture log;
    GameObject* object = GameObject::create("mover");
    // Gathers the actions in the order they are set up; an inactive one leaves no empty place.
    MActionCore::ActionList list;
    EXPECT_EQ(MActionCore::InitAction<MJump>(object, {.active = false}, list), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "当前动作没激活,MJump"));
    EXPECT_EQ(object->getComponent<MJump>(), nullptr);
    EXPECT_TRUE(list.empty());

    // A run already under way on the object: set-up must reuse it, yet clear its start.
    MRun* mine = object->addComponent<MRun>();
    mine->SetEase(ActionEase::OutQuad);
    mine->DoAction(5.0f, 1.0f);
    MRun* run = MActionCore::InitAction<MRun>(
        object, {.active = true, .minTriggerTime = 0.25f, .update = true}, list);
    EXPECT_EQ(run, mine) << "the object's own action is taken";
    EXPECT_EQ(run->actionType(), ActionType::run);
    EXPECT_FALSE(run->startAction()) << "set back to a fresh action";
    EXPECT_FLOAT_EQ(run->minTriggerTime(), 0.25f);
    EXPECT_TRUE(run->update());
    // The object has no rotate yet, so one has to be added.
    MRotate* rotate = MActionCore::InitAction<MRotate>(object, {.active = true}, list);
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->actionType(), ActionType::rotate);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), run);
    EXPECT_EQ(list[1].get(), rotate);
}

} // namespace
} // namespace roadlet

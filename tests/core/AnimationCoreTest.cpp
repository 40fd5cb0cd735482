// The key-frame player, one frame per physics step (the engine stepped 0.02 s a frame).
#include "core/AnimationCore.h"
#include "core/AnimationData.h"
#include "core/Extension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include "support/ProcessFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace roadlet {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// Fills the fields in the order position, scale, rotation. A part left out stays an empty
// optional, which is how a frame says that it has nothing to set for that part.
AnimationData frame(std::optional<Vector3> position, std::optional<Vector3> scale = {},
                    std::optional<Vector3> rotation = {}) {
    return {position, scale, rotation};
}

class KeyFrames : public testing::ProcessFixture {
protected:
    // Hands back a player that has its frames but is not running yet. Tests can therefore still
    // place the object before they call setRunAnimation(true). With replace set, frames give
    // absolute values instead of offsets from the start.
    AnimationCore* make(std::vector<AnimationData> frames, bool ui = false, bool replace = false) {
        GameObject* object = ui ? GameObject::createUI("anim") : GameObject::create("anim");
        auto* anim = object->addComponent<AnimationCore>();
        anim->SetFrames(std::move(frames));
        anim->setReplaceAttr(replace);
        return anim;
    }
    // Time moves on only through this call, so counts of steps turn straight into seconds: 5 steps
    // are 0.1 s and 50 steps are 1 s.
    static void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::current().step(0.02f);
        }
    }
};

TEST_F(KeyFrames, FramesOffsetTheObjectFromWhereItStartedAndItReturnsThere) {
    struct Row {
        bool ui;
        float factor;
    };
    // Positions are canvas units on a UI object, hundredths of a unit elsewhere.
    for (const Row& row : std::vector<Row>{{false, 0.01f}, {true, 1.0f}}) {
        SCOPED_TRACE(row.ui);
        AnimationCore* anim =
            make({frame(Vector3{10, 0, 0}, Vector3{2, 2, 1}, Vector3{0, 0, 10}),
                  frame(Vector3{0, 20, 0}, {}, Vector3{0, 0, 10}), frame({}, Vector3{1, 3, 1})},
                 row.ui);
        engine::Transform* t = anim->transform();
        // This start pose has to be in place before the run begins: the frames below are applied
        // to it, and the end must bring it back.
        t->setLocalPosition({1, 1, 0});
        t->setLocalScale({2, 1, 1});
        t->setLocalEulerAngles({0, 0, 5});
        int completions = 0;
        anim->setRunAnimation(true);
        Extension::OnComplete(anim, [&] { ++completions; });
        EXPECT_TRUE(anim->isRunning());
        steps(1);
        // On x this is 1 + 10 * 0.01 = 1.1 for the plain object and 1 + 10 = 11 for the UI one.
        testing::expectNear(t->localPosition(), Vector3{1, 1, 0} + Vector3{10, 0, 0} * row.factor);
        // Scales multiply part by part: (2, 1, 1) times (2, 2, 1) is (4, 2, 1).
        testing::expectNear(t->localScale(), {4, 2, 1});
        testing::expectNear(t->localEulerAngles(), {0, 0, 15}, 1e-3f);
        steps(1);
        // Positions count from the start and not from the frame before, so x is back at 1 and only
        // y is moved.
        testing::expectNear(t->localPosition(), Vector3{1, 1, 0} + Vector3{0, 20, 0} * row.factor);
        // A frame without a scale leaves it.
        testing::expectNear(t->localScale(), {4, 2, 1});
        // Angles turn on from the last frame.
        testing::expectNear(t->localEulerAngles(), {0, 0, 25}, 1e-3f);
        EXPECT_EQ(completions, 0);
        // The last frame and the completion fall in the same step. The third frame's scale of (1,
        // 3, 1) is therefore never seen here; the start pose is already back.
        steps(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(anim->runAnimation());
        EXPECT_FALSE(anim->isRunning());
        testing::expectNear(t->localPosition(), {1, 1, 0});
        testing::expectNear(t->localScale(), {2, 1, 1});
        testing::expectNear(t->localEulerAngles(), {0, 0, 5}, 1e-3f);
        // Steps after the end must not report the completion a second time.
        steps(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(KeyFrames, ReplacingFramesSetTheValuesAndEndOnTheLastFrame) {
    AnimationCore* anim = make(
        {frame(Vector3{100, 0, 0}, Vector3{2, 2, 2}), frame(Vector3{300, 200, 0}, {}, Vector3{0, 0, 45})},
        false, true);
    engine::Transform* t = anim->transform();
    t->setLocalPosition({7, 7, 7});
    t->setLocalScale({5, 5, 5});
    anim->setRunAnimation(true);
    steps(1);
    // The start of (7, 7, 7) plays no part: x is 100 * 0.01 = 1, and the other two are the frame's
    // zeros.
    testing::expectNear(t->localPosition(), {1, 0, 0});
    // Set, not multiplied, or the start scale of 5 would make this 10.
    testing::expectNear(t->localScale(), {2, 2, 2});
    steps(1);
    // Back to the core: the last frame's position and angles, and the scale the object had.
    EXPECT_FALSE(anim->runAnimation());
    testing::expectNear(t->localPosition(), {3, 2, 0});
    testing::expectNear(t->localScale(), {5, 5, 5});
    testing::expectNear(t->localEulerAngles(), {0, 0, 45}, 1e-3f);
}

TEST_F(KeyFrames, WithoutFramesItDoesNotStart) {
    AnimationCore* anim = make({});
    // The start is refused at once, so the flag already reads false before any step is taken.
    anim->setRunAnimation(true);
    EXPECT_FALSE(anim->runAnimation());
    EXPECT_FALSE(anim->isRunning());
    steps(3);
    EXPECT_EQ(anim->transform()->localPosition(), Vector3::zero());
}

TEST_F(KeyFrames, StoppingReturnsToTheCore) {
    AnimationCore* anim =
        make({frame(Vector3{100, 0, 0}), frame(Vector3{200, 0, 0}), frame(Vector3{300, 0, 0})});
    int completions = 0;
    anim->setRunAnimation(true);
    Extension::OnComplete(anim, [&] { ++completions; });
    steps(2);
    testing::expectNear(anim->transform()->localPosition(), {2, 0, 0});
    // A stop takes effect inside the call: the object is back at its start with no step in
    // between.
    anim->setRunAnimation(false);
    EXPECT_EQ(anim->transform()->localPosition(), Vector3::zero());
    EXPECT_FALSE(anim->isRunning());
    EXPECT_EQ(completions, 0) << "a stop is not a completion";
}

TEST_F(KeyFrames, RoundsRepeatsAndWaits) {
    struct Row {
        const char* name;
        int runTimes;   // 0: not set
        float wait;     // seconds between rounds
        // Rounds times two frames, plus five steps for each wait between rounds. Three rounds with
        // waits take 3 * 2 + 2 * 5 = 16, as no wait follows the last round. A negative wait counts
        // as none, so two rounds take 4.
        int stepsToEnd; // physics steps from the start to the completion
    };
    // Two frames a round; a wait of 0.1 s is five steps, counted down before the next round.
    const std::vector<Row> rows = {
        {"one round", 0, 0.0f, 2},
        {"three rounds", 3, 0.0f, 6},
        {"three rounds, waits", 3, 0.1f, 16},
        {"a negative wait", 2, -4.0f, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnimationCore* anim = make({frame(Vector3{100, 0, 0}), frame(Vector3{200, 0, 0})});
        int completions = 0;
        anim->setRunAnimation(true);
        if (row.runTimes > 0) {
            Extension::RunTimes(anim, row.runTimes);
        }
        Extension::OnComplete(Extension::WaitTime(anim, row.wait), [&] { ++completions; });
        int taken = 0;
        // The cap keeps a player that never completes from hanging the test; taken then ends at
        // 100 and the check below fails.
        while (completions == 0 && taken < 100) {
            steps(1);
            ++taken;
        }
        EXPECT_EQ(taken, row.stepsToEnd);
        // The listener refers to this pass's completions, so the player must not live on into the
        // next row.
        GameObject::destroy(anim->gameObject());
    }
}

TEST_F(KeyFrames, SettingsAreClamped) {
    AnimationCore* anim = make({frame(Vector3{100, 0, 0})});
    // Started first because Delay is turned down on a player that is not running.
    anim->setRunAnimation(true);
    // The setters return the player they were given, which lets the result be read in the same
    // expression. A runTimes() of 0 still plays one round.
    EXPECT_EQ(Extension::RunTimes(anim, -3)->runTimes(), 0) << "at least the one round";
    EXPECT_EQ(Extension::RunTimes(anim, 200000)->runTimes(), 99998);
    EXPECT_FLOAT_EQ(Extension::WaitTime(anim, -1.0f)->wait(), 0.0f);
    EXPECT_FLOAT_EQ(Extension::WaitTime(anim, 5000.0f)->wait(), 3600.0f);
    EXPECT_FLOAT_EQ(Extension::Delay(anim, 5000.0f)->delay(), 3600.0f);
    // A null player is passed through as null, so a chain of settings can start from one.
    EXPECT_EQ(Extension::Loop(nullptr, true), nullptr);
}

TEST_F(KeyFrames, ALoopPlaysUntilStopped) {
    AnimationCore* anim = make({frame(Vector3{100, 0, 0}), frame(Vector3{200, 0, 0})});
    int completions = 0;
    anim->setRunAnimation(true);
    Extension::Loop(Extension::RunTimes(anim, 5), true);
    EXPECT_EQ(anim->runTimes(), 0) << "a loop clears the repeats";
    Extension::OnComplete(anim, [&] { ++completions; });
    // 201 steps are 100 full rounds of two frames and the first frame of the next.
    steps(201);
    EXPECT_TRUE(anim->runAnimation());
    // Odd steps show the first frame.
    testing::expectNear(anim->transform()->localPosition(), {1, 0, 0});
    // Ending the loop does not cut the round short. The next step plays its second frame and then
    // completes, with no repeats left because the loop cleared the 5.
    Extension::Loop(anim, false);
    steps(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(anim->transform()->localPosition(), Vector3::zero());
}

TEST_F(KeyFrames, ARandomWaitLastsBetweenHalfAndAllOfIt) {
    AnimationCore* anim = make({frame(Vector3{100, 0, 0})});
    anim->setRunAnimation(true);
    Extension::Loop(Extension::RandomWaitTime(anim, 1.0f), true);
    // wait() keeps the upper bound that was asked for, not the length drawn for a round.
    EXPECT_FLOAT_EQ(anim->wait(), 1.0f);
    steps(1); // the first round's one frame; the wait starts
    // Both start outside the possible range, so the first round replaces them.
    int shortest = 1000;
    int longest = 0;
    for (int round = 0; round < 40; ++round) {
        int waited = 0;
        while (anim->waitingNextRound()) {
            steps(1);
            ++waited;
        }
        steps(1); // the round's frame
        shortest = std::min(shortest, waited);
        longest = std::max(longest, waited);
    }
    // Half of 1 s is 25 steps and all of it is 50.
    EXPECT_GE(shortest, 25);
    EXPECT_LE(longest, 50);
    EXPECT_LT(shortest, longest) << "drawn afresh every round";
    EXPECT_FLOAT_EQ(Extension::RandomWaitTime(anim, 99999.0f)->wait(), 3600.0f);
}

TEST_F(KeyFrames, ADelayOnlyBeforeTheFirstFrame) {
    AnimationCore* anim = make({frame(Vector3{100, 0, 0}), frame(Vector3{200, 0, 0})});
    {
        LogCapture log;
        // Not started yet, so the delay is refused: a warning names the object and the value stays
        // 0.
        Extension::Delay(anim, 1.0f);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "anim当前没有可执行动画"));
        EXPECT_FLOAT_EQ(anim->delay(), 0.0f);
    }
    anim->setRunAnimation(true);
    Extension::Delay(anim, 0.1f);
    EXPECT_FLOAT_EQ(anim->delay(), 0.1f);
    // The 0.1 s use up five steps with the object still at its start; the sixth shows the first
    // frame.
    steps(5);
    EXPECT_EQ(anim->transform()->localPosition(), Vector3::zero()) << "waiting out the delay";
    steps(1);
    testing::expectNear(anim->transform()->localPosition(), {1, 0, 0});
    {
        LogCapture log;
        // Once a frame has been shown a new delay is refused too. The old one has been counted
        // down and may have ended a little below zero, hence the check for at most 0.
        Extension::Delay(anim, 1.0f);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "anim当前动画已经在执行中"));
        EXPECT_LE(anim->delay(), 0.0f);
    }
    EXPECT_EQ(Extension::Delay(nullptr, 1.0f), nullptr);
}

TEST_F(KeyFrames, ANullCallbackTakesEveryListenerOff) {
    AnimationCore* anim = make({frame(Vector3{100, 0, 0})});
    int calls = 0;
    anim->setRunAnimation(true);
    Extension::OnComplete(anim, [&] { ++calls; });
    Extension::OnComplete(anim, [&] { ++calls; });
    // Null clears both listeners added above instead of being added as a third. The animation
    // still runs to its end, only without a call.
    Extension::OnComplete(anim, nullptr);
    steps(1);
    EXPECT_FALSE(anim->runAnimation());
    EXPECT_EQ(calls, 0);
}

TEST_F(KeyFrames, FramesReadFromText) {
    AnimationData data;
    // Two numbers are enough; z then becomes 0.
    data.SetPosition("1.5, -2");
    data.SetScale("2,3,4");
    data.SetRotation(" 0, 0 ,90 ");
    EXPECT_EQ(data.position, (Vector3{1.5f, -2, 0}));
    // Part by part: 1 * 2, 2 * 3 and 0.5 * 4.
    EXPECT_EQ(data.ChangeScale({1, 2, 0.5f}), (Vector3{2, 6, 2}));
    EXPECT_EQ(data.rotation, (Vector3{0, 0, 90}));
    EXPECT_EQ(AnimationData{}.ChangeScale({1, 2, 3}), (Vector3{1, 2, 3})) << "no scale keeps the core";
    // Each "|" starts a new frame, and the stray carriage return and blanks around the numbers are
    // ignored. Only positions are filled, so the scale stays empty.
    const auto frames = AnimationData::ParsePositions("1,2|3.5,-4\r|  -5 , 6");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].position, (Vector3{3.5f, -4, 0}));
    EXPECT_EQ(frames[2].position, (Vector3{-5, 6, 0}));
    EXPECT_FALSE(frames[0].scale.has_value());
}

} // namespace
} // namespace roadlet

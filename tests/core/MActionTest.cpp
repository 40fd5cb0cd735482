// MAction on a real object, stepped by the engine one physics step (0.02 s) a frame.
#include "core/MAction.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"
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

// Switches a kind on and leaves its other settings at their defaults.
constexpr SpecificActionData kOn{.active = true};

class MActionOnABody : public testing::ProcessFixture {
protected:
    // Adding the component is what wakes it, so the body and the active actions exist as soon as
    // this returns. The object belongs to the engine; the pointer is only borrowed.
    MAction* make(const MAction::Settings& settings) {
        return GameObject::create("mover")->addComponent<MAction>(settings);
    }
    // Fifty steps make about one second. Tests that need an action to have ended run one step
    // more, because the fiftieth need not finish it.
    static void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::current().step(0.02f);
        }
    }
};

TEST_F(MActionOnABody, WakingUpGivesTheObjectABodyAndItsActiveActionsInOrder) {
    GameObject* object = GameObject::create("mover");
    // Added before MAction, so that waking up finds a body already there.
    auto* own = object->addComponent<engine::Rigidbody>();
    auto* action = object->addComponent<MAction>(MAction::Settings{.jump = kOn, .rotate = kOn, .move = kOn});
    EXPECT_EQ(action->body(), own) << "the object's body is kept";
    ASSERT_EQ(action->actions().size(), 3u);
    EXPECT_EQ(action->actions()[0].get(), action->jumpAction());
    EXPECT_EQ(action->actions()[1].get(), action->rotateAction());
    EXPECT_EQ(action->actions()[2].get(), action->moveAction());
    EXPECT_EQ(action->runAction(), nullptr);
    // A kind left off gets no component at all, not merely an idle one.
    EXPECT_EQ(object->getComponent<MRun>(), nullptr);

    EXPECT_NE(make({})->body(), nullptr) << "a body is added when missing";
}

TEST_F(MActionOnABody, AnInactiveKindDoesNothing) {
    LogCapture log;
    MAction* action = make({.jump = kOn});
    // A start call on an inactive kind returns null and logs a line, so callers must know the kind
    // is active before chaining on the result.
    EXPECT_EQ(action->DoMove(Vector3{5, 0, 0}, 1.0f), nullptr);
    EXPECT_EQ(action->DoRun(5.0f, 1.0f), nullptr);
    EXPECT_EQ(action->DoRotate(90.0f, 1.0f), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Info, "当前动作没激活,MMove"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "当前动作没激活,MRun"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "当前动作没激活,MRotate"));
    // Stepping on shows that the refused calls left nothing behind to play later.
    steps(10);
    EXPECT_EQ(action->transform()->position(), Vector3::zero());
    EXPECT_FALSE(action->isPlaying());
}

TEST_F(MActionOnABody, AJumpLiftsTheBodyAlongItsUpAndASecondJumpPlaysLikeTheFirst) {
    MAction* action = make({.jump = kOn});
    // Starting away from the origin would expose a jump that works from absolute positions instead
    // of from where the body stands.
    action->transform()->setPosition({1, 0, 3});
    // The second round would fail if the first left any time or start position behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Vector3 start = action->transform()->position();
        ASSERT_NE(action->DoJump(2.0f, 1.0f), nullptr);
        // Half of the one second: the top of the jump, at the full height of 2.
        steps(25);
        testing::expectNear(action->transform()->position(), start + Vector3{0, 2, 0});
        steps(25);
        testing::expectNear(action->transform()->position(), start);
        // Back at its start position, yet still playing: only the next step ends the jump and
        // takes it off the list.
        EXPECT_TRUE(action->isPlaying());
        steps(1);
        // The last step (t = 1.02) lands it on its start, not below it.
        testing::expectNear(action->transform()->position(), start);
        EXPECT_FALSE(action->isPlaying());
        EXPECT_TRUE(action->actions().empty()) << "a finished jump leaves the list";
    }
}

TEST_F(MActionOnABody, AJumpRisesAlongTheObjectsOwnUp) {
    MAction* action = make({.jump = kOn});
    action->transform()->setEulerAngles({0, 0, -90}); // up now points along +x
    action->DoJump(2.0f, 1.0f);
    steps(25);
    testing::expectNear(action->transform()->position(), {2, 0, 0});
}

TEST_F(MActionOnABody, ARunGoesAlongTheObjectsForward) {
    MAction* action = make({.run = kOn});
    action->transform()->setEulerAngles({0, 90, 0}); // forward along +x
    action->DoRun(10.0f, 1.0f);
    steps(50);
    // 0.2, 0.4, ... 10 units a second for 0.02 s each: 0.02 · 0.2 · (1 + ... + 50).
    testing::expectNear(action->transform()->position(), {5.1f, 0, 0}, 1e-3f);
    steps(10);
    // The step that passes one second still follows the ramp, 10.2 × 0.02 = 0.204. The nine after
    // it run at the full 10 units a second, 0.2 each, giving 7.104 in all.
    testing::expectNear(action->transform()->position(), {5.1f + 0.204f + 9 * 0.2f, 0, 0}, 1e-3f);
    // The time given to a run is how long it takes to reach full speed, not how long it lasts; it
    // goes on until stopped.
    EXPECT_TRUE(action->isPlaying());
}

TEST_F(MActionOnABody, MovingByAndMovingTo) {
    MAction* action = make({.move = kOn});
    action->transform()->setPosition({1, 0, 0});
    // DoMove takes a displacement, so it ends at (1, 0, 0) + (0, 0, 4).
    action->DoMove(Vector3{0, 0, 4}, 1.0f);
    steps(51);
    testing::expectNear(action->transform()->position(), {1, 0, 4}, 1e-4f);
    // DoMoveTo takes the end position. From (1, 0, 4) that is a way of (-3, 1, -4).
    action->DoMoveTo({-2, 1, 0}, 1.0f);
    steps(51);
    testing::expectNear(action->transform()->position(), {-2, 1, 0}, 1e-4f);
    EXPECT_FALSE(action->isPlaying());
}

TEST_F(MActionOnABody, ARotateTurnsTheBodyToItsAngles) {
    MAction* action = make({.rotate = kOn});
    action->transform()->setEulerAngles({0, 30, 0});
    // The angles are added to the current ones: 30 + 60 = 90 at the end, and 30 + 30 = 60 at half
    // time.
    action->DoRotate(Vector3{0, 60, 0}, 1.0f);
    steps(25);
    testing::expectNear(action->transform()->eulerAngles(), {0, 60, 0}, 1e-2f);
    steps(26);
    testing::expectNear(action->transform()->eulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(MActionOnABody, ATurnBackToZeroEndsOnZero) {
    MAction* action = make({.rotate = kOn});
    action->transform()->setEulerAngles({0, 90, 0});
    action->DoRotate(Vector3{0, -90, 0}, 1.0f);
    steps(51);
    EXPECT_FALSE(action->isPlaying());
    testing::expectNear(action->transform()->eulerAngles(), {0, 0, 0}, 1e-3f);
}

TEST_F(MActionOnABody, TurningToAnAngleTakesTheShorterWay) {
    struct Row {
        float current;
        float target;
        float change;
    };
    // Changes are signed and wrap at 360: 350 to 10 is +20, not -340, and 540 counts as 180. An
    // exact half turn goes the positive way, as with 90 to -90.
    const std::vector<Row> rows = {
        {10, 100, 90},  {350, 10, 20},    {10, 350, -20}, {0, 180, 180},
        {90, -90, 180}, {-170, 170, -20}, {0, 540, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.current << " to " << row.target);
        MAction* action = make({.rotate = kOn});
        action->transform()->setEulerAngles({0, 0, row.current});
        MRotate* rotate = action->DoRotateTo(row.target, 1.0f);
        ASSERT_NE(rotate, nullptr);
        // target() holds the change still to be made from the starting angle, not the end angle.
        EXPECT_NEAR(rotate->target().z, row.change, 1e-3f);
        EXPECT_NEAR(rotate->target().x, 0.0f, 1e-3f);
    }
}

TEST_F(MActionOnABody, ClearingTheVelocityKeepsTheBodyWhereTheActionsPutIt) {
    struct Row {
        bool ignoreVelocity;
        float x;
    };
    // One step at 3 units a second moves the body 3 × 0.02 = 0.06; with the velocity cleared it
    // stays at 0.
    for (const Row& row : std::vector<Row>{{false, 0.06f}, {true, 0.0f}}) {
        SCOPED_TRACE(row.ignoreVelocity);
        MAction* action = make({.jump = kOn, .ignoreVelocity = row.ignoreVelocity});
        action->body()->setVelocity({3, 0, 0});
        steps(1);
        EXPECT_NEAR(action->transform()->position().x, row.x, 1e-4f);
        GameObject::destroy(action->gameObject());
    }
}

TEST_F(MActionOnABody, RunAndMoveAreExclusive) {
    // Both are asked for, but only one may be active. Move is applied after run here, so run is
    // switched off.
    MAction* action = make({.run = kOn, .move = kOn});
    EXPECT_TRUE(action->GetData(ActionType::move).active) << "the one set last wins";
    EXPECT_FALSE(action->GetData(ActionType::run).active);
    action->SetData(ActionType::run, {.active = true, .minTriggerTime = 0.5f});
    EXPECT_TRUE(action->GetData(ActionType::run).active);
    EXPECT_FLOAT_EQ(action->GetData(ActionType::run).minTriggerTime, 0.5f);
    EXPECT_FALSE(action->GetData(ActionType::move).active);
    action->SetData(ActionType::jump, kOn);
    EXPECT_TRUE(action->GetData(ActionType::run).active) << "other kinds leave them alone";
    // After this neither is active: exclusion works only when one is switched on.
    action->SetData(ActionType::run, {});
    EXPECT_FALSE(action->GetData(ActionType::move).active)
        << "switching one off does not switch the other on";
}

TEST_F(MActionOnABody, PauseAndKillReachEveryListedAction) {
    EXPECT_FALSE(make({})->pause()) << "false with no action listed";
    // So a true result does not prove that setPause(true) was called.
    EXPECT_TRUE(make({.jump = kOn})->pause()) << "an idle action reads as paused";
    MAction* action = make({.jump = kOn, .rotate = kOn});
    action->DoJump(2.0f, 1.0f);
    action->DoRotate(90.0f, 1.0f);
    steps(5);
    action->setPause(true);
    EXPECT_TRUE(action->pause());
    EXPECT_FALSE(action->isPlaying());
    const Vector3 position = action->transform()->position();
    const Vector3 angles = action->transform()->eulerAngles();
    steps(10);
    // Exact equality: ten paused steps must not shift the body even by a rounding error.
    EXPECT_EQ(action->transform()->position(), position);
    EXPECT_EQ(action->transform()->eulerAngles(), angles);
    action->setPause(false);
    EXPECT_TRUE(action->isPlaying());
    steps(1);
    // The jump picks up where it stopped, about 0.1 s in, well before its top at 0.5 s, so one
    // step must take it higher.
    EXPECT_GT(action->transform()->position().y, position.y);
    action->DOKill();
    EXPECT_FALSE(action->isPlaying());
    // Killing stops the actions but keeps their components, so they can still be asked and started
    // again.
    EXPECT_FALSE(action->jumpAction()->startAction());
    EXPECT_FALSE(action->rotateAction()->startAction());
}

TEST_F(MActionOnABody, ACallbackMayStartAnotherKindMidStep) {
    MAction* action = make({.jump = kOn, .move = kOn});
    // The callback runs while the actions are being stepped, so starting a move there must not
    // upset the walk over the list. It captures a bare pointer, so the object has to outlive the
    // jump.
    action->DoJump(1.0f, 0.1f)->OnComplete([action] { action->DoMove(Vector3{1, 0, 0}, 0.5f); });
    steps(6); // five steps of 0.02 fall just short of 0.1 s
    ASSERT_NE(action->moveAction(), nullptr);
    EXPECT_TRUE(action->moveAction()->isPlaying());
    steps(30);
    // Twenty-five steps make 0.50000006 s, past the move's time: that step still brings the rest of
    // the way, so the move ends on its whole displacement.
    EXPECT_NEAR(action->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_FALSE(action->isPlaying());
}

TEST_F(MActionOnABody, AnActionComponentThatGoesIsSetUpAfreshOnItsNextUse) {
    MAction* action = make({.jump = kOn});
    // Destroys only the jump component; the object and its MAction stay.
    GameObject::destroy(action->jumpAction());
    steps(2); // gone at the end of the first frame, off the list in the next step
    EXPECT_EQ(action->jumpAction(), nullptr);
    EXPECT_TRUE(action->actions().empty());
    // The kind is still active in the settings, so the call makes a new component instead of
    // failing on the missing one.
    ASSERT_NE(action->DoJump(2.0f, 1.0f), nullptr);
    steps(25);
    EXPECT_NEAR(action->transform()->position().y, 2.0f, 1e-4f);
}

TEST_F(MActionOnABody, WithoutItsBodyTheActionsRunOutButMoveNothing) {
    LogCapture log;
    MAction* action = make({.jump = kOn});
    action->DoJump(2.0f, 1.0f);
    steps(5);
    GameObject::destroy(action->body());
    steps(1); // still there in the step of the frame it goes in
    // Taken only once the body is gone, as the step before could still move it.
    const Vector3 position = action->transform()->position();
    // 1.2 s, more than the jump has left, so its clock must run out even with nothing to move.
    steps(60);
    EXPECT_EQ(action->body(), nullptr);
    EXPECT_EQ(action->transform()->position(), position);
    EXPECT_FALSE(action->isPlaying()) << "the jump ran its course";
    int warnings = 0;
    for (const auto& line : log.lines()) {
        warnings += line.level == LogLevel::Warning && line.text.find("刚体已不在") != std::string::npos;
    }
    // The missing body is met step after step, but it is reported once and does not flood the log.
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace roadlet

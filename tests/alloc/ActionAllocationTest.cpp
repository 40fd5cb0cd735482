// The physics-step actions and the key-frame player allocate nothing while they step: bodies
// jumping again and again from their landing callbacks, running and turning, and shakes looping
// through freshly drawn patterns.

#include "CountingNew.h"

#include "core/Extension.h"
#include "core/MAction.h"
#include "core/MShake.h"
#include "core/ProcessReset.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using roadlet::testing::startCountingAllocations;
using roadlet::testing::stopCountingAllocations;

namespace roadlet {
namespace {

class ActionSteps : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

TEST_F(ActionSteps, JumpsRunsTurnsAndShakesAllocateNothing) {
    constexpr SpecificActionData kOn{.active = true};
    std::vector<MAction*> bodies;
    for (int i = 0; i < 6; ++i) {
        auto* action = engine::GameObject::create("body")->addComponent<MAction>(
            MAction::Settings{.jump = kOn, .run = kOn, .rotate = kOn});
        action->DoJump(1.0f, 0.3f + 0.05f * static_cast<float>(i))->OnComplete([action] {
            action->DoJump(1.0f, 0.3f);
            action->DoRotate(30.0f, 0.2f);
        });
        action->DoRun(4.0f, 0.5f);
        bodies.push_back(action);
    }
    std::vector<MShake*> shakes;
    for (int i = 0; i < 4; ++i) {
        auto* shake = engine::GameObject::createUI("shake")->addComponent<MShake>();
        shake->Run(i % 2 == 0 ? MShake::State::small : MShake::State::big);
        Extension::WaitTime(Extension::Loop(shake, true), 0.1f);
        shakes.push_back(shake);
    }
    engine::Engine& engine = engine::Engine::current();
    engine.setCommitStoreEachFrame(false);
    for (int i = 0; i < 60; ++i) {
        engine.step(0.02f); // warm up: every action has started and landed once
    }
    startCountingAllocations();
    for (int i = 0; i < 500; ++i) {
        engine.step(0.02f);
    }
    EXPECT_EQ(stopCountingAllocations(), 0);
    for (MAction* body : bodies) {
        EXPECT_TRUE(body->isPlaying());
        EXPECT_GT(body->transform()->position().z, 10.0f) << "it ran all the while";
    }
    for (MShake* shake : shakes) {
        EXPECT_TRUE(shake->runAnimation());
    }
}

} // namespace
} // namespace roadlet

#pragma once
// A test that starts and ends with every process-wide static in its start-up state (see
// core/ProcessReset.h), and steps the engine by hand. For suites linked with the core library.

#include "core/ProcessReset.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace roadlet::testing {

class ProcessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
    }
    void TearDown() override { resetProcessState(); }
    static void step(float seconds = 1.0f / 45.0f) { engine::Engine::current().step(seconds); }
};

} // namespace roadlet::testing

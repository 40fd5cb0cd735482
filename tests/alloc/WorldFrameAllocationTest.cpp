// Drawn frames of the world allocate nothing in our code: a small road scene (meshes, a textured
// billboard, a blob shadow, the sky) with the car driving along the road, drawn through its camera
// by the headless software renderer every frame.

#include "AllocationOrigins.h"

#include "core/ProcessReset.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "support/RoadScene.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace roadlet;
using roadlet::testing::AllocationOrigins;

class WorldFrame : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

TEST_F(WorldFrame, SteadyDrawnFramesOfTheWorldAllocateNothingInOurCode) {
    engine::Screen::setSize(360, 640);
    std::unique_ptr<engine::Renderer> renderer = engine::createHeadlessRenderer(360, 640);
    ASSERT_NE(renderer, nullptr);
    roadlet::testing::RoadScene scene = roadlet::testing::buildRoadScene();
    engine::Transform* car = scene.car->transform();
    int triangles = 0;
    auto frame = [&](int i) {
        car->setPosition({1.2f, 0.3f, 4.0f + 0.05f * static_cast<float>(i % 200)});
        renderer->beginFrame(engine::Color::black());
        triangles = engine::renderWorld(*renderer).triangles;
        renderer->endFrame();
    };
    // Warm up over the whole drive: every scratch buffer has the size its busiest frame needs.
    for (int i = 0; i < 200; ++i) {
        frame(i);
    }
    ASSERT_GT(triangles, 50);
    // Few frames, spread over the drive: SDL's own allocations (thousands a frame) fill the trace.
    constexpr int kFrames = 20;
    roadlet::testing::startTracingAllocations();
    for (int i = 0; i < kFrames; ++i) {
        roadlet::testing::nextTracedStretch();
        frame(i * 10);
    }
    AllocationOrigins origins = roadlet::testing::stopTracingAllocations();
    EXPECT_EQ(origins.dropped, 0);
    // What SDL's software renderer allocates inside its own calls (it splits triangles into
    // spans) is its business: shown, not held to a number.
    std::cout << "Inside SDL over " << kFrames << " drawn frames of the world: " << origins.theirsTotal
              << " allocations\n"
              << AllocationOrigins::describe(origins.theirs);
    EXPECT_EQ(origins.oursTotal, 0) << "our allocations over " << kFrames << " drawn frames, by call site:\n"
                                    << AllocationOrigins::describe(origins.ours);
}

} // namespace

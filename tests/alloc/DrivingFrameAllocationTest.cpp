// Steady frames of the driving mode allocate nothing in our code: the busiest level raced with the
// road held, its traffic moving, the player's smoke and tyre marks trailing, the HUD counting down,
// each frame stepped by the game and drawn by the headless software renderer at 720 x 1280.

#include "AllocationOrigins.h"

#include "engine/DataFolder.h"
#include "support/DrivenLevel.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace {

using namespace roadlet;
using roadlet::testing::AllocationOrigins;
using roadlet::testing::DrivenLevel;

TEST(DrivingFrame, SteadyRacingFramesOfABusyLevelAllocateNothingInOurCode) {
    DrivenLevel driven(engine::resolveAssetFolder());
    // Warm up: the car is up to speed, the trails and the smoke have their full length, every
    // text of the HUD has been made once and every scratch buffer has its size.
    for (int i = 0; i < 45 * 3; ++i) {
        driven.frame();
    }
    ASSERT_TRUE(DrivenLevel::racing());
    const float distanceBefore = DrivenLevel::player().m_DistanceTravelled;
    // SDL's software renderer allocates tens of thousands of times a drawn frame of the world (it
    // splits the triangles into spans), which fills a trace after a frame or two: the race is
    // traced a frame at a time, half a second of it apart, over five seconds.
    constexpr int kStretches = 10;
    constexpr int kFramesInAStretch = 1;
    std::map<std::string, long> ours;
    long oursTotal = 0;
    long theirsTotal = 0;
    long dropped = 0;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        for (int i = 0; i < 22 - kFramesInAStretch; ++i) {
            driven.frame();
        }
        roadlet::testing::startTracingAllocations();
        for (int i = 0; i < kFramesInAStretch; ++i) {
            driven.frame();
        }
        AllocationOrigins origins = roadlet::testing::stopTracingAllocations();
        for (const auto& [site, count] : origins.ours) {
            ours[site] += count;
        }
        oursTotal += origins.oursTotal;
        theirsTotal += origins.theirsTotal;
        dropped += origins.dropped;
    }
    EXPECT_TRUE(DrivenLevel::racing()) << "the race went on all along";
    EXPECT_GT(DrivenLevel::player().m_DistanceTravelled, distanceBefore + 20.0f) << "the car drove";
    EXPECT_EQ(dropped, 0);
    const int traced = kStretches * kFramesInAStretch;
    std::cout << "Inside SDL and its libraries over " << traced
              << " drawn frames of the race: " << theirsTotal << " allocations\n";
    EXPECT_EQ(oursTotal, 0) << "our allocations over " << traced << " racing frames, by call site:\n"
                            << AllocationOrigins::describe(ours);
}

} // namespace

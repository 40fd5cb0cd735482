// Drawn frames of the full garage allocate nothing in our code: the board paying out, the floating
// gift drifting, the gift boxes wobbling and a panel open over it all, drawn by the headless
// software renderer every frame. What SDL and the libraries under it (SDL_ttf, harfbuzz, FreeType)
// allocate inside their own calls is named and held to a generous bound per frame.

#include "AllocationOrigins.h"

#include "engine/DataFolder.h"
#include "engine/Renderer.h"
#include "support/DrawnGarage.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

namespace {

using namespace roadlet;
using roadlet::testing::AllocationOrigins;

// Generous bounds on what the libraries allocate inside their calls. Today a steady frame costs
// them about 110 (SDL's software renderer copying a scaled or turned picture, harfbuzz's buffer
// for each text measured) and a frame that renders a changed text anew about 250.
constexpr long kLibraryAllocationsInOneFrame = 1000;
constexpr long kLibraryAllocationsPerFrameOnAverage = 250;

bool anyKeyHas(const std::map<std::string, long>& sites, const std::string& part) {
    for (const auto& [site, count] : sites) {
        if (site.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(AllocationOrigins, TellOurAllocationsFromTheLibraries) {
    roadlet::testing::startTracingAllocations();
    auto numbers = std::make_unique<std::vector<int>>(100);
    std::unique_ptr<engine::Renderer> renderer = engine::createHeadlessRenderer(16, 16);
    AllocationOrigins origins = roadlet::testing::stopTracingAllocations();
    ASSERT_NE(renderer, nullptr);
    // The vector, its elements and the renderer object are ours; the surface and SDL's renderer are
    // SDL's, asked for from the engine's renderer.
    EXPECT_GE(origins.oursTotal, 3) << AllocationOrigins::describe(origins.ours);
    EXPECT_TRUE(anyKeyHas(origins.ours, "createHeadlessRenderer"))
        << AllocationOrigins::describe(origins.ours);
    EXPECT_GT(origins.theirsTotal, 0);
    EXPECT_TRUE(anyKeyHas(origins.theirs, "libSDL2")) << AllocationOrigins::describe(origins.theirs);
    EXPECT_TRUE(anyKeyHas(origins.theirs, "SdlRenderer")) << AllocationOrigins::describe(origins.theirs);
    EXPECT_EQ(origins.dropped, 0);
}

TEST(DrawnFrame, SteadyDrawnFramesOfTheFullGarageAllocateNothingInOurCode) {
    roadlet::testing::DrawnGarage garage(engine::resolveAssetFolder());
    // Warm up: every car has paid, every text picture of the screen has been made once, every
    // scratch buffer has its size.
    for (int i = 0; i < 45 * 6; ++i) {
        garage.frame();
    }
    ASSERT_NE(garage.floatingGift(), nullptr);
    ASSERT_EQ(garage.giftBoxes(), 2);
    constexpr int kFrames = 45 * 4;
    roadlet::testing::startTracingAllocations();
    for (int i = 0; i < kFrames; ++i) {
        roadlet::testing::nextTracedStretch();
        garage.frame();
    }
    AllocationOrigins origins = roadlet::testing::stopTracingAllocations();
    ASSERT_NE(garage.floatingGift(), nullptr) << "the gift drifted all along";
    EXPECT_EQ(origins.dropped, 0);
    std::cout << "Inside SDL and its libraries over " << kFrames << " drawn frames: " << origins.theirsTotal
              << " allocations, at most " << origins.theirsMostInOneStretch << " in one frame\n"
              << AllocationOrigins::describe(origins.theirs);
    EXPECT_EQ(origins.oursTotal, 0) << "our allocations over " << kFrames << " drawn frames, by call site:\n"
                                    << AllocationOrigins::describe(origins.ours);
    EXPECT_LE(origins.theirsMostInOneStretch, kLibraryAllocationsInOneFrame)
        << AllocationOrigins::describe(origins.theirs);
    EXPECT_LE(origins.theirsTotal, kLibraryAllocationsPerFrameOnAverage * kFrames)
        << AllocationOrigins::describe(origins.theirs);
}

} // namespace

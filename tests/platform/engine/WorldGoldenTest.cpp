// A small driving-like scene (tests/support/RoadScene.h) drawn headless through its camera (the
// software renderer, byte-identical from run to run) and compared with its reference picture. A failure
// writes the picture and a diff next to the test binary; ROADLET_UPDATE_GOLDEN=1 writes a new
// reference.

#include "EngineFixture.h"
#include "support/RoadScene.h"

#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace roadlet::engine;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

void compareWithReference(Renderer& renderer, const std::string& name) {
    const std::vector<std::uint8_t> actual = renderer.readPixels();
    const std::string backend = renderer.backendName();
    const std::filesystem::path reference =
        std::filesystem::path(ROADLET_SOURCE_DIR) / "tests" / "golden" / backend / (name + ".png");
    const std::filesystem::path out = std::filesystem::current_path() / "golden-failures";
    const char* update = std::getenv("ROADLET_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(writePng(reference, kWidth, kHeight, actual));
        GTEST_SKIP() << "wrote the reference " << reference;
    }
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> expected;
    if (!readPng(reference, w, h, expected)) {
        writePng(out / (backend + "-" + name + ".png"), kWidth, kHeight, actual);
        FAIL() << "no reference picture " << reference << "; the current picture is in " << out;
    }
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    std::vector<std::uint8_t> diff;
    const ImageDifference d = compareImages(w, h, expected, actual, 8, &diff);
    // The software renderer draws the same bytes every run; a few pixels of slack for edges.
    const int allowed = w * h / 1000;
    if (d.differingPixels > allowed) {
        writePng(out / (backend + "-" + name + ".png"), w, h, actual);
        writePng(out / (backend + "-" + name + "-diff.png"), w, h, diff);
        FAIL() << d.differingPixels << " pixels differ from " << reference << " (at most " << allowed
               << " may; largest channel difference " << d.maxChannelDelta << "); see " << out;
    }
}

class WorldGolden : public roadlet::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(kWidth, kHeight);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Screen::resetToStartup();
    }
};

TEST_F(WorldGolden, ARoadWithBlocksABillboardAndAShadowUnderTheSky) {
    roadlet::testing::buildRoadScene();

    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(Color::black());
    const WorldRenderStats stats = renderWorld(*renderer);
    renderer->endFrame();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.culled, 0);
    compareWithReference(*renderer, "world-road");
}

} // namespace

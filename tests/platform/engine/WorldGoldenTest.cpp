// A small driving-like scene (tests/support/RoadScene.h) drawn headless through its camera (the
// software renderer, byte-identical from run to run) and compared with its reference picture. A failure
// writes the picture and a diff next to the test binary; ROADLET_UPDATE_GOLDEN=1 writes a new
// reference.

#include "EngineFixture.h"
#include "support/RoadScene.h"

#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/TrailRenderer.h"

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

// The car has driven up the road for a second, puffing smoke from its exhaust and laying two tyre
// marks: particles and trails drawn through the camera with the rest of the world.
TEST_F(WorldGolden, SmokeAndTyreMarksBehindADrivingCar) {
    const roadlet::testing::RoadScene scene = roadlet::testing::buildRoadScene();
    Transform& car = *scene.car->transform();
    const Vector3 end = car.position();
    const Vector3 start = end - car.forward() * 9.0f;

    GameObject* exhaust = GameObject::create("exhaust", &car);
    exhaust->transform().setLocalPosition({0.55f, 0.45f, -2.0f});
    exhaust->transform().setLocalEulerAngles({-30, 180, 0});
    auto* smoke = exhaust->addComponent<ParticleSystem>(64);
    smoke->setSeed(7);
    smoke->sprite = ParticleSystem::softDot();
    smoke->rateOverTime = 40.0f;
    smoke->startLifetime = {0.6f, 1.0f};
    smoke->startSpeed = {1.0f, 2.0f};
    smoke->startSize = {0.35f, 0.6f};
    smoke->sizeOverLife.addKey(0.0f, 0.6f);
    smoke->sizeOverLife.addKey(1.0f, 2.2f);
    smoke->startColor = Color::hex(0xe9ecef);
    smoke->colorOverLife.addAlphaKey(0.0f, 0.8f);
    smoke->colorOverLife.addAlphaKey(1.0f, 0.0f);
    smoke->gravity = {0.0f, 0.8f, 0.0f};
    smoke->space = ParticleSystem::Space::World;
    for (float side : {-0.9f, 0.9f}) {
        GameObject* wheel = GameObject::create("tyre", &car);
        wheel->transform().setLocalPosition({side, 0.02f, -1.2f});
        auto* mark = wheel->addComponent<TrailRenderer>(64);
        mark->time = 0.8f;
        mark->minVertexDistance = 0.3f;
        mark->width = 0.3f;
        mark->alignment = TrailRenderer::Alignment::Flat;
        mark->sortingOrder = -1;
        mark->colorOverLength.addColorKey(0.0f, Color::hex(0x2b2d33));
        mark->colorOverLength.addAlphaKey(0.0f, 0.7f);
        mark->colorOverLength.addAlphaKey(1.0f, 0.0f);
    }

    constexpr int kFrames = 45;
    for (int i = 0; i <= kFrames; ++i) {
        car.setPosition(lerp(start, end, static_cast<float>(i) / kFrames));
        Engine::current().step(1.0f / kFrames);
    }
    EXPECT_GT(smoke->particleCount(), 20);

    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(Color::black());
    renderWorld(*renderer);
    renderer->endFrame();
    compareWithReference(*renderer, "world-road-effects");
}

} // namespace

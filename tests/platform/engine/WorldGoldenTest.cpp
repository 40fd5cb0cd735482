// A small driving-like scene drawn headless through a camera (the software renderer, byte-identical
// from run to run) and compared with its reference picture: the sky gradient, the ground and a road
// strip with lane marks running off to the horizon (cut at the near plane behind the camera), a few
// blocks beside the road and one on it with its blob shadow, and an upright billboard. A failure
// writes the picture and a diff next to the test binary; ROADLET_UPDATE_GOLDEN=1 writes a new
// reference.

#include "EngineFixture.h"
#include "support/HandMeshes.h"

#include "engine/Billboard.h"
#include "engine/BlobShadow.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace roadlet::engine;
using roadlet::testing::HandQuad;
using roadlet::testing::meshOfQuads;
using roadlet::testing::unitBlock;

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

MeshRenderer* place(std::shared_ptr<Mesh> mesh, Vector3 position, Vector3 scale, float yaw = 0.0f,
                    int sortingOrder = 0) {
    GameObject* o = GameObject::create(mesh->name.empty() ? "mesh" : mesh->name);
    o->transform().setPosition(position);
    o->transform().setLocalScale(scale);
    o->transform().setEulerAngles({0, yaw, 0});
    MeshRenderer* r = o->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->style.sortingOrder = sortingOrder;
    return r;
}

// A flat rectangle on the ground, x from x0 to x1 and z from z0 to z1, facing up.
HandQuad groundRect(float x0, float x1, float z0, float z1, Color color, float y = 0.0f) {
    return {{{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}}, {0, 1, 0}, color};
}

// A round tree top: a green disc with a darker rim on a clear background.
std::shared_ptr<const Sprite> treeSprite() {
    constexpr int n = 16;
    std::vector<std::uint32_t> rgba(n * n, 0u);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - n / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - n / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < n / 2.0f - 2.0f) {
                rgba[y * n + x] = 0x3f9a3cffu;
            } else if (r < n / 2.0f) {
                rgba[y * n + x] = 0x2a6b2affu;
            }
        }
    }
    return Resources::spriteFromPixels("golden-tree", n, n, rgba);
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
    GameObject* eye = GameObject::create("camera");
    eye->transform().setPosition({0, 6, -10});
    eye->transform().setEulerAngles({18, 0, 0});
    Camera* camera = eye->addComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 300.0f;
    camera->skyTopColor = Color::hex(0x3f7fd9);
    camera->skyHorizonColor = Color::hex(0xd8ecf7);
    camera->skyBottomColor = Color::hex(0xf2e6c8);
    camera->skyHorizonHeight = 0.45f;

    GameObject* sun = GameObject::create("sun");
    sun->transform().setEulerAngles({50, -30, 0});
    Light* light = sun->addComponent<Light>();
    light->intensity = 0.9f;
    light->ambient = Color(0.45f, 0.47f, 0.52f);

    // The ground under everything, the road on it with its marks laid in order.
    place(meshOfQuads({groundRect(-80, 80, -30, 250, Color::hex(0x7cc46a))}), {}, Vector3::one(), 0, -3);
    std::vector<HandQuad> road{groundRect(-3, 3, -30, 250, Color::hex(0x5a5f6b))};
    road.push_back(groundRect(-3.3f, -3, -30, 250, Color::white()));
    road.push_back(groundRect(3, 3.3f, -30, 250, Color::white()));
    for (float z = -28; z < 250; z += 8) {
        road.push_back(groundRect(-0.12f, 0.12f, z, z + 4, Color::hex(0xf4d35e)));
    }
    MeshRenderer* roadRenderer = place(meshOfQuads(road), {}, Vector3::one(), 0, -2);
    roadRenderer->style.sortTriangles = false;

    // Buildings beside the road, one turned; a car on the road with its shadow.
    place(unitBlock(Color::hex(0xe07a5f)), {-8, 0, 12}, {5, 7, 5}, 0);
    place(unitBlock(Color::hex(0xf2cc8f)), {9, 0, 20}, {6, 10, 6}, 30);
    place(unitBlock(Color::hex(0x81b29a)), {-9, 0, 34}, {5, 4, 8}, 0);
    place(unitBlock(Color::hex(0x3d5a80)), {10, 0, 48}, {4, 14, 4}, 0);
    MeshRenderer* car = place(unitBlock(Color::hex(0xd62828)), {1.2f, 0.3f, 4}, {1.8f, 1.2f, 3.6f}, 10);
    BlobShadow* shadow = car->gameObject()->addComponent<BlobShadow>();
    shadow->size = {1.6f, 1.4f}; // times the car's scale

    // A tree top beside the road, standing on its pivot.
    GameObject* tree = GameObject::create("tree");
    tree->transform().setPosition({-4.5f, 0, 6});
    Billboard* board = tree->addComponent<Billboard>();
    board->sprite = treeSprite();
    board->size = {2.5f, 2.5f};
    board->pivot = {0.5f, 0.0f};
    board->upright = true;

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

// The driving models drawn through the engine's world renderer (headless, the software renderer)
// on two contact sheets, each model from a three-quarter chase view like the game's (behind and
// above; the buildings from the front and above) and from the side: assets/art/preview/models_cars.png (the
// 28 player cars by level, row by row) and models_world.png (everything else, in the catalogue's order). The
// committed sheets must be what the committed models draw; ROADLET_UPDATE_PREVIEW=1 writes them anew. A
// mismatch writes the fresh sheet next to the test binary.

#include "ModelCatalogue.h"
#include "support/HandMeshes.h"

#include "engine/Camera.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace roadlet::testing {
namespace {

using namespace engine;

constexpr int kCellWidth = 220;
constexpr int kChaseHeight = 170;
constexpr int kSideHeight = 110;
constexpr int kCellHeight = kChaseHeight + kSideHeight;
constexpr int kGap = 6;

struct Sheet {
    int columns = 0;
    int rows = 0;
    int width() const { return columns * (kCellWidth + kGap) + kGap; }
    int height() const { return rows * (kCellHeight + kGap) + kGap; }
    std::vector<std::uint8_t> rgb;
};

// One view of the model into a w x h picture: the model on a grass square under the game's sun.
// A building is seen from the front (the road's side) instead of from behind.
std::vector<std::uint8_t> drawView(const std::shared_ptr<const Mesh>& mesh, bool chase, bool fromFront, int w,
                                   int h) {
    Engine::resetToStartup();
    Screen::setSize(w, h);
    const Bounds b = mesh->bounds();
    const Vector3 size = b.size();
    const Vector3 middle = b.center();

    GameObject* sun = GameObject::create("sun");
    sun->transform().setEulerAngles({50, -30, 0});
    Light* light = sun->addComponent<Light>();
    light->intensity = 0.9f;
    light->ambient = Color(0.45f, 0.47f, 0.52f);

    const float reach = std::max({size.x, size.y, size.z}) * 0.5f + 1.0f;
    GameObject* ground = GameObject::create("ground");
    auto* groundRenderer = ground->addComponent<MeshRenderer>();
    groundRenderer->mesh =
        meshOfQuads({{{{{-reach, 0, -reach}, {reach, 0, -reach}, {reach, 0, reach}, {-reach, 0, reach}}},
                      {0, 1, 0},
                      Color::hex(0x9fd48a)}});
    groundRenderer->style.sortingOrder = -1;

    GameObject* model = GameObject::create("model");
    model->addComponent<MeshRenderer>()->mesh = mesh;

    GameObject* eye = GameObject::create("camera");
    Camera* camera = eye->addComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::hex(0xdfeaf5);
    camera->farClipPlane = 400.0f;
    if (chase) {
        // Behind, to the right and above, looking down at the model's middle.
        const float radius = 0.5f * size.magnitude();
        const float distance = radius / std::tan(0.5f * 34.0f * 3.14159265f / 180.0f) * 1.05f;
        const Vector3 from = Vector3{0.45f, 0.55f, fromFront ? 1.0f : -1.0f}.normalized();
        eye->transform().setPosition(middle + from * distance);
        camera->fieldOfView = 34.0f;
    } else {
        // From the right, straight on, orthographic (a little off the round numbers, so that no
        // edge of the model lies exactly on a row or column of pixel centres).
        eye->transform().setPosition(middle + Vector3{size.x + 20.0f, 0.0123f, 0.0071f});
        camera->orthographicMode = true;
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        camera->orthoSize = 0.55f * std::max(size.y, size.z / aspect) + 0.05f;
    }
    eye->transform().lookAt(middle);

    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(w, h);
    renderer->beginFrame(Color::black());
    renderWorld(*renderer);
    renderer->endFrame();
    return renderer->readPixels();
}

void blit(Sheet& sheet, const std::vector<std::uint8_t>& view, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y) {
        std::copy_n(view.begin() + static_cast<std::ptrdiff_t>(y) * w * 3, w * 3,
                    sheet.rgb.begin() + (static_cast<std::ptrdiff_t>(y0 + y) * sheet.width() + x0) * 3);
    }
}

Sheet drawSheet(const std::vector<ModelEntry>& models, int columns) {
    Sheet sheet;
    sheet.columns = columns;
    sheet.rows = static_cast<int>((models.size() + columns - 1) / columns);
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width()) * sheet.height() * 3, 0x4a);
    for (std::size_t i = 0; i < models.size(); ++i) {
        const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + models[i].name);
        EXPECT_NE(mesh, nullptr) << models[i].name;
        if (mesh == nullptr) {
            continue;
        }
        const int x0 = kGap + static_cast<int>(i % columns) * (kCellWidth + kGap);
        const int y0 = kGap + static_cast<int>(i / columns) * (kCellHeight + kGap);
        const bool building = models[i].kind == ModelEntry::Kind::Building;
        blit(sheet, drawView(mesh, true, building, kCellWidth, kChaseHeight), x0, y0, kCellWidth,
             kChaseHeight);
        blit(sheet, drawView(mesh, false, false, kCellWidth, kSideHeight), x0, y0 + kChaseHeight, kCellWidth,
             kSideHeight);
    }
    return sheet;
}

class ModelPreview : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::clearCache();
        Resources::setRoot(resolveAssetFolder());
    }
    void TearDown() override {
        Engine::resetToStartup();
        Screen::resetToStartup();
        Resources::clearCache();
    }

    void compareWithCommitted(const Sheet& sheet, const std::string& name) {
        const std::filesystem::path committed = resolveAssetFolder() / "art" / "preview" / (name + ".png");
        const char* update = std::getenv("ROADLET_UPDATE_PREVIEW");
        if (update != nullptr && std::string(update) == "1") {
            ASSERT_TRUE(writePng(committed, sheet.width(), sheet.height(), sheet.rgb));
            GTEST_SKIP() << "wrote " << committed;
        }
        const std::filesystem::path fresh =
            std::filesystem::current_path() / "golden-failures" / (name + ".png");
        int w = 0;
        int h = 0;
        std::vector<std::uint8_t> expected;
        if (!readPng(committed, w, h, expected)) {
            writePng(fresh, sheet.width(), sheet.height(), sheet.rgb);
            FAIL() << "no sheet " << committed << "; the models draw " << fresh;
        }
        if (w != sheet.width() || h != sheet.height()) {
            writePng(fresh, sheet.width(), sheet.height(), sheet.rgb);
            FAIL() << committed << " is " << w << " x " << h << ", the sheet " << sheet.width() << " x "
                   << sheet.height() << "; now " << fresh;
        }
        const ImageDifference d = compareImages(w, h, expected, sheet.rgb, 8, nullptr);
        if (d.differingPixels > w * h / 1000) {
            writePng(fresh, w, h, sheet.rgb);
            FAIL() << d.differingPixels << " pixels differ from " << committed
                   << " (the models changed: ROADLET_UPDATE_PREVIEW=1 redraws it); now " << fresh;
        }
    }
};

TEST_F(ModelPreview, TheCarsSheetShowsTheCommittedCars) {
    std::vector<ModelEntry> cars;
    for (const ModelEntry& entry : drivingModels()) {
        if (entry.name.rfind("car_", 0) == 0) {
            cars.push_back(entry);
        }
    }
    ASSERT_EQ(cars.size(), 28u);
    compareWithCommitted(drawSheet(cars, 7), "models_cars");
}

TEST_F(ModelPreview, TheWorldSheetShowsTheCommittedScenery) {
    std::vector<ModelEntry> others;
    for (const ModelEntry& entry : drivingModels()) {
        if (entry.name.rfind("car_", 0) != 0) {
            others.push_back(entry);
        }
    }
    compareWithCommitted(drawSheet(others, 6), "models_world");
}

} // namespace
} // namespace roadlet::testing

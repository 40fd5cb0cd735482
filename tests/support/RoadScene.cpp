#include "support/RoadScene.h"

#include "support/HandMeshes.h"

#include "engine/Billboard.h"
#include "engine/BlobShadow.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Resources.h"

#include <cmath>

namespace roadlet::testing {

using namespace engine;

namespace {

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

} // namespace

RoadScene buildRoadScene() {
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

    return {camera, car};
}

} // namespace roadlet::testing

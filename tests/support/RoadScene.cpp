#include "support/RoadScene.h"

#include "support/HandMeshes.h"

#include "engine/Billboard.h"
#include "engine/BlobShadow.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/Resources.h"
#include "engine/VertexPath.h"

#include <cmath>

namespace roadlet::testing {

using namespace engine;

namespace {

MeshRenderer* place(std::shared_ptr<Mesh> mesh, Vector3 position, float yaw = 0.0f, int sortingOrder = 0) {
    GameObject* o = GameObject::create("mesh");
    o->transform().setPosition(position);
    o->transform().setEulerAngles({0, yaw, 0});
    MeshRenderer* r = o->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->style.sortingOrder = sortingOrder;
    return r;
}

// A building standing on the ground at `foot`.
MeshRenderer* building(Vector3 foot, Vector3 size, Color color, float yaw = 0.0f) {
    return place(MeshBuilder::box(size, color), foot + Vector3{0, size.y * 0.5f, 0}, yaw);
}

// A car body with its cabin and four wheels, standing on its object's position, nose along +z.
std::shared_ptr<Mesh> carMesh(Color paint) {
    auto car = MeshBuilder::box({1.8f, 0.7f, 3.8f}, paint);
    MeshBuilder::append(*car, *MeshBuilder::box({1.5f, 0.55f, 1.9f}, Color::hex(0xbfe3f0)), {0, 0.6f, -0.3f});
    const auto wheel = MeshBuilder::cylinder(0.35f, 0.3f, 10, Color::hex(0x22252b));
    const Quaternion onItsSide = Quaternion::euler(0, 0, 90);
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-1.2f, 1.2f}) {
            MeshBuilder::append(*car, *wheel, {x, -0.25f, z}, onItsSide);
        }
    }
    // Lift it so that the wheels stand on the ground.
    for (MeshVertex& v : car->vertices) {
        v.position.y += 0.6f;
    }
    car->recalculateBounds();
    return car;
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

    // The ground under everything, the road on it with its lines painted on in order.
    place(meshOfQuads({{{{{-80, 0, -30}, {80, 0, -30}, {80, 0, 250}, {-80, 0, 250}}},
                        {0, 1, 0},
                        Color::hex(0x7cc46a)}}),
          {}, 0, -3);
    const VertexPath path(BezierPath::through({{0, 0, -30}, {0, 0, 250}}, false), 1.0f);
    MeshBuilder::Strip asphalt;
    asphalt.width = 6.6f;
    asphalt.spacing = 10.0f;
    asphalt.color = Color::hex(0x5a5f6b);
    auto road = MeshBuilder::ribbon(path, asphalt);
    MeshBuilder::LaneMark centre;
    centre.width = 0.24f;
    centre.dash = 4.0f;
    centre.gap = 4.0f;
    centre.spacing = 10.0f;
    centre.color = Color::hex(0xf4d35e);
    MeshBuilder::LaneMark left;
    left.offset = -3.1f;
    left.width = 0.3f;
    left.spacing = 10.0f;
    MeshBuilder::LaneMark right = left;
    right.offset = 3.1f;
    MeshBuilder::append(*road, *MeshBuilder::laneMarks(path, {centre, left, right}));
    road->recalculateBounds();
    place(road, {}, 0, -2)->style.sortTriangles = false;

    // Buildings beside the road, one turned; a car on the road with its shadow.
    building({-8, 0, 12}, {5, 7, 5}, Color::hex(0xe07a5f));
    building({9, 0, 20}, {6, 10, 6}, Color::hex(0xf2cc8f), 30);
    building({-9, 0, 34}, {5, 4, 8}, Color::hex(0x81b29a));
    building({10, 0, 48}, {4, 14, 4}, Color::hex(0x3d5a80));
    MeshRenderer* car = place(carMesh(Color::hex(0xd62828)), {1.5f, 0, 4}, 10);
    BlobShadow* shadow = car->gameObject()->addComponent<BlobShadow>();
    shadow->size = {2.6f, 4.8f};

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

/*
 * Builds a synthetic road scene once, then shifts its moving parts by a fixed step per call, so a
 * run of frames is repeatable. The constructor makes the path first, because the road mesh, the
 * buildings and the later placements are all measured along it. Meshes go through one helper that
 * creates the object and adds to a shared triangle count. The path is owned here, while the camera
 * and the moving transforms are raw pointers into the engine's scene, so the world must not be
 * advanced once that scene is gone.
 */
#include "DrivingWorld.h"

#include "support/HandMeshes.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/Text.h"
#include "ui/UICanvas.h"

#include <cmath>

namespace roadlet::bench {

using namespace engine;
using testing::HandQuad;

namespace {

constexpr float kRoadLength = 2000.0f;
constexpr float kRoadWidth = 7.0f;
constexpr float kSegment = 4.0f;

HandQuad flat(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    return {{{a, b, c, d}}, {0, 1, 0}, color};
}

// Counts the triangles before the move, since the mesh pointer is empty afterwards. The sorting
// orders passed in go from the lowest layer up: ground -3, road -2, buildings and cars 0, dust and
// trails 1.
MeshRenderer* meshObject(std::shared_ptr<Mesh> mesh, int sortingOrder, int& triangles) {
    triangles += static_cast<int>(mesh->triangleCount());
    MeshRenderer* r = GameObject::create("mesh")->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->style.sortingOrder = sortingOrder;
    return r;
}

} // namespace

DrivingWorld::DrivingWorld() {
    std::vector<Vector3> points;
    // Gives 41 points, 50 m apart in z, swinging up to 30 m sideways with a full wave about every
    // 942 m. The bends make the path slightly longer than kRoadLength, so a distance of 2000 is
    // still on it.
    for (float s = 0.0f; s <= kRoadLength; s += 50.0f) {
        points.push_back({30.0f * std::sin(s / 150.0f), 0.0f, s});
    }
    m_Path = std::make_unique<VertexPath>(BezierPath::through(points, false), 1.0f);

    GameObject* eye = GameObject::create("camera");
    m_Camera = eye->addComponent<Camera>();
    m_Camera->fieldOfView = 60.0f;
    m_Camera->farClipPlane = 400.0f;
    m_Camera->skyHorizonHeight = 0.5f;
    GameObject* sun = GameObject::create("sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->addComponent<Light>();

    // The ground: 10 x 10 tiles under the whole road.
    std::vector<HandQuad> ground;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            // The tiles span x from -150 to 150 and z from -60 to 2040, which leaves a margin
            // around the whole path.
            const float x0 = -150.0f + 30.0f * static_cast<float>(i);
            const float z0 = -60.0f + 210.0f * static_cast<float>(j);
            ground.push_back(flat({x0, 0, z0}, {x0 + 30, 0, z0}, {x0 + 30, 0, z0 + 210}, {x0, 0, z0 + 210},
                                  (i + j) % 2 == 0 ? Color::hex(0x7cc46a) : Color::hex(0x74bb62)));
        }
    }
    meshObject(testing::meshOfQuads(ground), -3, m_Triangles);

    // The road ribbon with its lines painted on in order.
    MeshBuilder::Strip asphalt;
    asphalt.width = kRoadWidth;
    asphalt.spacing = kSegment;
    asphalt.color = Color::hex(0x5a5f6b);
    auto road = MeshBuilder::ribbon(*m_Path, asphalt);
    MeshBuilder::LaneMark centre;
    centre.width = 0.24f;
    centre.dash = 3.0f;
    centre.gap = 5.0f;
    centre.spacing = kSegment;
    centre.color = Color::hex(0xf4d35e);
    MeshBuilder::append(*road, *MeshBuilder::laneMarks(*m_Path, {centre}));
    road->recalculateBounds();
    MeshRenderer* roadRenderer = meshObject(road, -2, m_Triangles);
    // The marks were appended after the asphalt in the same mesh, so the triangles must keep that
    // order for the paint to end up on top.
    roadRenderer->style.sortTriangles = false;

    // Buildings on both sides, every 65 m.
    const Color walls[] = {Color::hex(0xe07a5f), Color::hex(0xf2cc8f), Color::hex(0x81b29a),
                           Color::hex(0x3d5a80)};
    for (int i = 0; i < 30; ++i) {
        // The last building stands at 30 + 65 * 29 = 1915 m, still short of the road's end.
        const float along = 30.0f + 65.0f * static_cast<float>(i);
        const float height = 6.0f + 3.0f * static_cast<float>(i % 5);
        MeshRenderer* b = meshObject(MeshBuilder::box({8.0f, height, 8.0f}, walls[i % 4]), 0, m_Triangles);
        // Half the height lifts the box so that it stands on the ground. Its inner wall is 14 - 4
        // = 10 m from the centre line, well clear of the road edge at 3.5 m.
        place(*b->transform(), along, (i % 2 == 0 ? -1.0f : 1.0f) * 14.0f, height * 0.5f);
    }

    // Vehicles: a body, a cabin and four wheels.
    const Color paints[] = {Color::hex(0xd62828), Color::hex(0x1d3557), Color::hex(0xfcbf49)};
    for (int v = 0; v < 12; ++v) {
        auto car = MeshBuilder::box({1.8f, 0.7f, 3.8f}, paints[v % 3]);
        MeshBuilder::append(*car, *MeshBuilder::box({1.5f, 0.55f, 1.9f}, Color::hex(0xbfe3f0)),
                            {0, 0.6f, -0.3f});
        const auto wheel = MeshBuilder::cylinder(0.35f, 0.3f, 8, Color::hex(0x22252b));
        for (float x : {-0.9f, 0.9f}) {
            for (float z : {-1.2f, 1.2f}) {
                MeshBuilder::append(*car, *wheel, {x, -0.25f, z}, Quaternion::euler(0, 0, 90));
            }
        }
        // The wheels reach down to -0.25 - 0.35 = -0.6, so this lift puts their lowest point at 0
        // and a car can be placed at height 0. The bounds are recalculated after it, because the
        // vertices have moved.
        for (MeshVertex& corner : car->vertices) {
            corner.position.y += 0.6f;
        }
        car->recalculateBounds();
        m_Vehicles.push_back(meshObject(car, 0, m_Triangles)->transform());
    }

    // Particles and trails: camera-facing dust and two-sided ribbons behind the player.
    for (int p = 0; p < 3; ++p) {
        std::vector<HandQuad> puffs;
        for (int k = 0; k < 30; ++k) {
            const float x = 0.3f * std::sin(static_cast<float>(k * 7 + p));
            const float y = 0.2f + 0.05f * static_cast<float>(k % 6);
            const float z = -0.1f * static_cast<float>(k);
            puffs.push_back({{{{x - 0.1f, y - 0.1f, z},
                               {x - 0.1f, y + 0.1f, z},
                               {x + 0.1f, y + 0.1f, z},
                               {x + 0.1f, y - 0.1f, z}}},
                             {0, 0, -1},
                             Color(0.9f, 0.9f, 0.9f, 0.6f)});
        }
        MeshRenderer* r = meshObject(testing::meshOfQuads(puffs), 1, m_Triangles);
        r->style.twoSided = true;
        m_Followers.push_back(r->transform());
    }
    for (int t = 0; t < 2; ++t) {
        std::vector<HandQuad> ribbon;
        for (int k = 0; k < 40; ++k) {
            const float z0 = -0.25f * static_cast<float>(k);
            // The opacity falls from 0.5 at the car to 0.0125 on the last of the 40 pieces, whose
            // far edge is 10 m back.
            const float fade = 1.0f - static_cast<float>(k) / 40.0f;
            ribbon.push_back({{{{-0.08f, 0.05f, z0},
                                {0.08f, 0.05f, z0},
                                {0.08f, 0.05f, z0 - 0.25f},
                                {-0.08f, 0.05f, z0 - 0.25f}}},
                              {0, 1, 0},
                              Color(1.0f, 1.0f, 1.0f, 0.5f * fade)});
        }
        MeshRenderer* r = meshObject(testing::meshOfQuads(ribbon), 1, m_Triangles);
        r->style.twoSided = true;
        r->style.sortTriangles = false;
        m_Followers.push_back(r->transform());
    }

    // The HUD.
    UICanvas* ui = UICanvas::CreateUI();
    GameObject* bar = GameObject::createUI("bar", ui->uiLayer);
    bar->rectTransform()->setAnchors({0, 1}, {1, 1});
    bar->rectTransform()->setPivot({0.5f, 1});
    bar->rectTransform()->setSizeDelta({0, 120});
    bar->addComponent<Image>()->color = Color(0, 0, 0, 0.35f);
    const char* labels[] = {"Level 12", "0:42"};
    for (int i = 0; i < 2; ++i) {
        GameObject* label = GameObject::createUI("label", &bar->transform());
        label->rectTransform()->setAnchoredPosition({i == 0 ? -200.0f : 220.0f, -10});
        label->rectTransform()->setSizeDelta({260, 80});
        Text* text = label->addComponent<Text>();
        text->text = labels[i];
        text->fontSize = 44;
    }
    // Vehicles, followers and camera have no position on the road until this first step, so it
    // must come after all of them are made.
    advance();
}

// Positive `across` is to the right of the direction of travel: for a heading of +z, up x heading
// gives +x. `height` replaces the path's own y instead of adding to it.
void DrivingWorld::place(Transform& t, float along, float across, float height) const {
    const Vector3 d = m_Path->directionAtDistance(along, EndOfPathInstruction::Stop);
    const Vector3 side = Vector3::cross(Vector3::up(), d).normalized();
    const Vector3 p = m_Path->pointAtDistance(along, EndOfPathInstruction::Stop) + side * across;
    t.setPosition({p.x, height, p.z});
    t.setRotation(Quaternion::lookRotation(d));
}

void DrivingWorld::advance() {
    ++m_Frame;
    m_Along += 0.5f;
    // Wraps early because the other cars drive ahead of the player. At 1800 m the twelfth car is
    // at most 12 * 11 = 132 m further on, at 1932 m, so it never runs out of road.
    if (m_Along > kRoadLength - 200.0f) {
        m_Along = 20.0f;
    }
    // The player first, the others ahead of it in both lanes, slower.
    for (std::size_t i = 0; i < m_Vehicles.size(); ++i) {
        // The gap shrinks by 0.1 m a frame, so these cars advance 0.4 m against the player's 0.5
        // m. After 400 frames they jump forward again by 39.9 m; by then the nearest has gone from
        // 12 m ahead to 27.9 m behind.
        const float ahead =
            i == 0 ? 0.0f : 12.0f * static_cast<float>(i) - 0.1f * static_cast<float>(m_Frame % 400);
        place(*m_Vehicles[i], m_Along + ahead, i % 2 == 0 ? 1.7f : -1.7f, 0.0f);
    }
    for (std::size_t i = 0; i < m_Followers.size(); ++i) {
        // Followers were added clouds first, so the clouds sit at 1.3, 1.7 and 2.1 m across and
        // the trails at 1.3 and 1.7 m, around the player's 1.7 m.
        place(*m_Followers[i], m_Along - 1.8f, 1.3f + 0.4f * static_cast<float>(i % 3), 0.0f);
    }
    Transform& eye = *m_Camera->transform();
    place(eye, m_Along - 9.0f, 1.7f, 5.0f);
    // The tilt is multiplied on the right so that it turns about the camera's own axis. It must
    // follow place(), which overwrites the rotation each frame.
    eye.setRotation(eye.rotation() * Quaternion::euler(18.0f, 0.0f, 0.0f));
}

} // namespace roadlet::bench

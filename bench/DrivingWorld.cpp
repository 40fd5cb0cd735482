#include "DrivingWorld.h"

#include "support/HandMeshes.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Light.h"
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

// The road's centre line winds gently across x.
Vector3 roadPoint(float along) {
    return {30.0f * std::sin(along / 150.0f), 0.0f, along};
}
Vector3 roadSide(float along) {
    const Vector3 d = (roadPoint(along + 0.5f) - roadPoint(along - 0.5f)).normalized();
    return {d.z, 0.0f, -d.x};
}

HandQuad flat(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    return {{{a, b, c, d}}, {0, 1, 0}, color};
}

// The quads of `part` (pairs of triangles as meshOfQuads lays them), moved and scaled, added to `quads`.
void addQuadsOf(const Mesh& part, Vector3 offset, Vector3 size, std::vector<HandQuad>& quads) {
    for (std::size_t i = 0; i + 5 < part.indices.size(); i += 6) {
        HandQuad q;
        const std::uint32_t corners[4] = {part.indices[i], part.indices[i + 1], part.indices[i + 2],
                                          part.indices[i + 5]};
        for (int k = 0; k < 4; ++k) {
            q.corners[k] = offset + scale(part.vertices[corners[k]].position, size);
        }
        q.outwards = part.vertices[corners[0]].normal;
        q.color = part.vertices[corners[0]].color;
        quads.push_back(q);
    }
}

MeshRenderer* meshObject(std::shared_ptr<Mesh> mesh, int sortingOrder, int& triangles) {
    triangles += static_cast<int>(mesh->triangleCount());
    MeshRenderer* r = GameObject::create("mesh")->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->style.sortingOrder = sortingOrder;
    return r;
}

} // namespace

DrivingWorld::DrivingWorld() {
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
            const float x0 = -150.0f + 30.0f * static_cast<float>(i);
            const float z0 = -60.0f + 210.0f * static_cast<float>(j);
            ground.push_back(flat({x0, 0, z0}, {x0 + 30, 0, z0}, {x0 + 30, 0, z0 + 210}, {x0, 0, z0 + 210},
                                  (i + j) % 2 == 0 ? Color::hex(0x7cc46a) : Color::hex(0x74bb62)));
        }
    }
    meshObject(testing::meshOfQuads(ground), -3, m_Triangles);

    // The road ribbon, then its dashes laid over it in order.
    std::vector<HandQuad> road;
    const Color asphalt = Color::hex(0x5a5f6b);
    for (float s = 0.0f; s < kRoadLength; s += kSegment) {
        const Vector3 a = roadPoint(s);
        const Vector3 b = roadPoint(s + kSegment);
        const Vector3 sa = roadSide(s) * (kRoadWidth * 0.5f);
        const Vector3 sb = roadSide(s + kSegment) * (kRoadWidth * 0.5f);
        road.push_back(flat(a - sa, a + sa, b + sb, b - sb, asphalt));
    }
    for (float s = 0.0f; s < kRoadLength; s += 8.0f) {
        const Vector3 a = roadPoint(s);
        const Vector3 b = roadPoint(s + 3.0f);
        const Vector3 sa = roadSide(s) * 0.12f;
        const Vector3 sb = roadSide(s + 3.0f) * 0.12f;
        road.push_back(flat(a - sa, a + sa, b + sb, b - sb, Color::hex(0xf4d35e)));
    }
    MeshRenderer* roadRenderer = meshObject(testing::meshOfQuads(road), -2, m_Triangles);
    roadRenderer->style.sortTriangles = false;

    // Buildings on both sides, every 65 m.
    const Color walls[] = {Color::hex(0xe07a5f), Color::hex(0xf2cc8f), Color::hex(0x81b29a),
                           Color::hex(0x3d5a80)};
    for (int i = 0; i < 30; ++i) {
        const float along = 30.0f + 65.0f * static_cast<float>(i);
        MeshRenderer* b = meshObject(testing::unitBlock(walls[i % 4]), 0, m_Triangles);
        place(*b->transform(), along, (i % 2 == 0 ? -1.0f : 1.0f) * 14.0f, 0.0f);
        b->transform()->setLocalScale({8.0f, 6.0f + 3.0f * static_cast<float>(i % 5), 8.0f});
    }

    // Vehicles: a body of twelve blocks and a roof of three quads, 150 triangles.
    const Color paints[] = {Color::hex(0xd62828), Color::hex(0x1d3557), Color::hex(0xfcbf49)};
    for (int v = 0; v < 12; ++v) {
        const Color paint = paints[v % 3];
        auto block = testing::unitBlock(paint);
        std::vector<HandQuad> quads;
        for (int k = 0; k < 12; ++k) {
            const float x = -0.6f + 0.4f * static_cast<float>(k % 4);
            const float z = -1.6f + 1.1f * static_cast<float>(k / 4);
            addQuadsOf(*block, {x + 0.2f, 0.2f, z + 0.55f}, {0.38f, 0.6f, 1.05f}, quads);
        }
        for (int k = 0; k < 3; ++k) {
            const float z = -0.9f + 0.6f * static_cast<float>(k);
            quads.push_back(flat({-0.7f, 0.8f, z}, {0.7f, 0.8f, z}, {0.7f, 0.8f, z + 0.6f},
                                 {-0.7f, 0.8f, z + 0.6f}, Color::hex(0x9fd3e6)));
        }
        MeshRenderer* r = meshObject(testing::meshOfQuads(quads), 0, m_Triangles);
        m_Vehicles.push_back(r->transform());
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
    advance();
}

void DrivingWorld::place(Transform& t, float along, float across, float height) const {
    const Vector3 p = roadPoint(along) + roadSide(along) * across;
    const Vector3 d = roadPoint(along + 1.0f) - roadPoint(along);
    t.setPosition({p.x, height, p.z});
    t.setRotation(Quaternion::lookRotation(d.normalized()));
}

void DrivingWorld::advance() {
    ++m_Frame;
    m_Along += 0.5f;
    if (m_Along > kRoadLength - 200.0f) {
        m_Along = 20.0f;
    }
    // The player first, the others ahead of it in both lanes, slower.
    for (std::size_t i = 0; i < m_Vehicles.size(); ++i) {
        const float ahead =
            i == 0 ? 0.0f : 12.0f * static_cast<float>(i) - 0.1f * static_cast<float>(m_Frame % 400);
        place(*m_Vehicles[i], m_Along + ahead, i % 2 == 0 ? 1.7f : -1.7f, 0.0f);
    }
    for (std::size_t i = 0; i < m_Followers.size(); ++i) {
        place(*m_Followers[i], m_Along - 1.8f, 1.3f + 0.4f * static_cast<float>(i % 3), 0.0f);
    }
    Transform& eye = *m_Camera->transform();
    place(eye, m_Along - 9.0f, 1.7f, 5.0f);
    eye.setRotation(eye.rotation() * Quaternion::euler(18.0f, 0.0f, 0.0f));
}

} // namespace roadlet::bench

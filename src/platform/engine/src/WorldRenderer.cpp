#include "WorldRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/WorldDrawable.h"

#include <algorithm>

namespace roadlet::engine {

namespace {

// How far out to the sides triangles are kept before they are cut, in screen sizes.
constexpr float kGuardBand = 8.0f;

bool drawn(const Component& c) {
    return c.isActiveAndEnabled() && !c.destroyRequested() && !c.gameObject()->destroyRequested();
}

// True when the box lies wholly on the outer side of one of the planes.
bool outside(const Bounds& box, const ViewProjection& p, const ViewPlane planes[6]) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = p.toView({(i & 1) != 0 ? box.max.x : box.min.x, (i & 2) != 0 ? box.max.y : box.min.y,
                               (i & 4) != 0 ? box.max.z : box.min.z});
    }
    for (int k = 0; k < 6; ++k) {
        bool allOut = true;
        for (const Vector3& c : corners) {
            if (planes[k].distance(c) >= 0.0f) {
                allOut = false;
                break;
            }
        }
        if (allOut) {
            return true;
        }
    }
    return false;
}

Color lerpColor(Color a, Color b, float t) {
    return lerpUnclamped(a, b, t);
}

} // namespace

WorldRenderStats renderWorld(Renderer& renderer) {
    static WorldRenderer world;
    return world.render(renderer);
}

WorldRenderStats WorldRenderer::render(Renderer& renderer) {
    WorldRenderStats stats;
    // Ascending depth; equal depths in the order the cameras were attached.
    m_Cameras.clear();
    for (Camera* camera : Camera::all()) {
        if (drawn(*camera)) {
            auto at = std::upper_bound(m_Cameras.begin(), m_Cameras.end(), camera,
                                       [](const Camera* x, const Camera* y) { return x->depth < y->depth; });
            m_Cameras.insert(at, camera);
        }
    }
    for (const Camera* camera : m_Cameras) {
        drawCamera(renderer, *camera, stats);
    }
    return stats;
}

void WorldRenderer::drawCamera(Renderer& renderer, const Camera& camera, WorldRenderStats& stats) {
    ++stats.cameras;
    m_Projection = ViewProjection::of(camera, renderer.width(), renderer.height());
    m_Projection.frustumPlanes(m_Cull);
    ViewPlane guard[6];
    m_Projection.frustumPlanes(guard, kGuardBand);
    m_Clip[0] = guard[0];
    for (int k = 0; k < 4; ++k) {
        m_Clip[k + 1] = guard[k + 2];
    }
    if (camera.clearFlags == Camera::ClearFlags::Skybox ||
        camera.clearFlags == Camera::ClearFlags::SolidColor) {
        clear(renderer, camera);
        ++stats.drawCalls;
    }
    collect(camera, m_Projection, stats);

    // Painter's order of the objects.
    const std::vector<WorldBatch::Object>& objects = m_Batch.objects();
    m_Order.clear();
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        m_Order.push_back({objects[i].style.sortingOrder, m_Projection.toView(objects[i].center).z, i});
    }
    std::sort(m_Order.begin(), m_Order.end(), [](const ObjectKey& a, const ObjectKey& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.index < b.index;
    });

    m_Run.clear();
    const Texture* runTexture = nullptr;
    for (const ObjectKey& key : m_Order) {
        const WorldBatch::Object& object = objects[key.index];
        if (object.vertexCount == 0) {
            continue;
        }
        if (object.texture != runTexture && !m_Run.empty()) {
            flush(renderer, runTexture, stats);
        }
        runTexture = object.texture;
        m_ObjectVertices.clear();
        m_TriangleKeys.clear();
        projectObject(object, object.texture != nullptr);
        if (object.style.sortTriangles) {
            std::sort(m_TriangleKeys.begin(), m_TriangleKeys.end(),
                      [](const TriangleKey& a, const TriangleKey& b) {
                          return a.depth != b.depth ? a.depth > b.depth : a.first < b.first;
                      });
        }
        for (const TriangleKey& t : m_TriangleKeys) {
            m_Run.insert(m_Run.end(), m_ObjectVertices.begin() + t.first,
                         m_ObjectVertices.begin() + t.first + t.count);
        }
    }
    if (!m_Run.empty()) {
        flush(renderer, runTexture, stats);
    }
}

void WorldRenderer::clear(Renderer& renderer, const Camera& camera) {
    const float w = static_cast<float>(renderer.width());
    const float h = static_cast<float>(renderer.height());
    m_Sky.clear();
    auto band = [&](float top, float bottom, Color topColor, Color bottomColor) {
        if (bottom <= top) {
            return;
        }
        const Vertex tl{{0.0f, top}, topColor, {}};
        const Vertex tr{{w, top}, topColor, {}};
        const Vertex br{{w, bottom}, bottomColor, {}};
        const Vertex bl{{0.0f, bottom}, bottomColor, {}};
        m_Sky.insert(m_Sky.end(), {tl, tr, br, tl, br, bl});
    };
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        band(0.0f, h, camera.backgroundColor.withAlpha(1.0f), camera.backgroundColor.withAlpha(1.0f));
    } else {
        const float horizon = h * (1.0f - Mathf::clamp01(camera.skyHorizonHeight));
        band(0.0f, horizon, camera.skyTopColor.withAlpha(1.0f), camera.skyHorizonColor.withAlpha(1.0f));
        band(horizon, h, camera.skyHorizonColor.withAlpha(1.0f), camera.skyBottomColor.withAlpha(1.0f));
    }
    renderer.drawTriangles(nullptr, m_Sky, false);
}

void WorldRenderer::collect(const Camera& camera, const ViewProjection& projection, WorldRenderStats& stats) {
    WorldView view;
    view.position = projection.position;
    view.forward = projection.forward;
    view.right = projection.right;
    view.up = projection.up;
    view.cullingMask = camera.cullingMask;
    view.lighting = Light::current();
    m_Batch.reset(view);
    for (WorldDrawable* drawable : WorldDrawable::all()) {
        if (!drawn(*drawable)) {
            continue;
        }
        if (!camera.drawsLayer(drawable->gameObject()->layer())) {
            ++stats.culled;
            continue;
        }
        const Bounds bounds = drawable->worldBounds();
        if (!bounds.empty() && outside(bounds, projection, m_Cull)) {
            ++stats.culled;
            continue;
        }
        ++stats.drawables;
        drawable->collect(m_Batch);
    }
}

void WorldRenderer::projectObject(const WorldBatch::Object& object, bool textured) {
    const std::vector<WorldVertex>& vertices = m_Batch.vertices();
    const std::uint32_t end = object.firstVertex + object.vertexCount;
    const bool cullBack = !object.style.twoSided;
    const ViewProjection& p = m_Projection;
    for (std::uint32_t i = object.firstVertex; i + 3 <= end; i += 3) {
        const WorldVertex& wa = vertices[i];
        const WorldVertex& wb = vertices[i + 1];
        const WorldVertex& wc = vertices[i + 2];
        ViewCorner a{p.toView(wa.position), wa.color, wa.uv};
        ViewCorner b{p.toView(wb.position), wb.color, wb.uv};
        ViewCorner c{p.toView(wc.position), wc.color, wc.uv};
        if (cullBack) {
            // Clockwise from the front: the face's normal points out of the front, towards the eye
            // when the front is seen.
            const Vector3 n = Vector3::cross(b.p - a.p, c.p - a.p);
            const float facing = p.orthographic ? n.z : Vector3::dot(n, a.p);
            if (facing >= 0.0f) {
                continue;
            }
        }
        if (a.p.z > p.farPlane && b.p.z > p.farPlane && c.p.z > p.farPlane) {
            continue;
        }
        // Which clip planes the corners lie outside of.
        unsigned outA = 0;
        unsigned outB = 0;
        unsigned outC = 0;
        for (unsigned k = 0; k < 5; ++k) {
            outA |= m_Clip[k].distance(a.p) < 0.0f ? 1u << k : 0u;
            outB |= m_Clip[k].distance(b.p) < 0.0f ? 1u << k : 0u;
            outC |= m_Clip[k].distance(c.p) < 0.0f ? 1u << k : 0u;
        }
        if ((outA & outB & outC) != 0) {
            continue;
        }
        const auto first = static_cast<std::uint32_t>(m_ObjectVertices.size());
        const float depth = (a.p.z + b.p.z + c.p.z) * (1.0f / 3.0f);
        if ((outA | outB | outC) == 0) {
            emitTriangle(a, b, c, textured);
        } else {
            // Sutherland-Hodgman against each plane a corner lies outside of; the polygon stays
            // convex and in order, so it is drawn as a fan.
            ViewCorner polygon[2][8] = {{a, b, c}, {}};
            int count = 3;
            int cur = 0;
            const unsigned planes = outA | outB | outC;
            for (unsigned k = 0; k < 5 && count >= 3; ++k) {
                if ((planes & (1u << k)) == 0) {
                    continue;
                }
                const ViewCorner* in = polygon[cur];
                ViewCorner* out = polygon[cur ^ 1];
                int n = 0;
                for (int j = 0; j < count; ++j) {
                    const ViewCorner& s = in[j];
                    const ViewCorner& e = in[(j + 1) % count];
                    const float ds = m_Clip[k].distance(s.p);
                    const float de = m_Clip[k].distance(e.p);
                    if (ds >= 0.0f) {
                        out[n++] = s;
                    }
                    if ((ds >= 0.0f) != (de >= 0.0f)) {
                        // From the inside corner out, whichever way the edge runs: the neighbour
                        // sharing the edge gets the very same point, and no crack opens between.
                        const ViewCorner& from = ds >= 0.0f ? s : e;
                        const ViewCorner& to = ds >= 0.0f ? e : s;
                        const float dFrom = ds >= 0.0f ? ds : de;
                        const float dTo = ds >= 0.0f ? de : ds;
                        const float t = dFrom / (dFrom - dTo);
                        out[n++] = {lerpUnclamped(from.p, to.p, t), lerpColor(from.color, to.color, t),
                                    lerpUnclamped(from.uv, to.uv, t)};
                    }
                }
                count = n;
                cur ^= 1;
            }
            for (int j = 1; j + 1 < count; ++j) {
                emitTriangle(polygon[cur][0], polygon[cur][j], polygon[cur][j + 1], textured);
            }
        }
        const auto count = static_cast<std::uint32_t>(m_ObjectVertices.size()) - first;
        if (count > 0) {
            m_TriangleKeys.push_back({depth, first, count});
        }
    }
}

void WorldRenderer::emitTriangle(const ViewCorner& a, const ViewCorner& b, const ViewCorner& c,
                                 bool textured) {
    for (const ViewCorner* corner : {&a, &b, &c}) {
        Vertex v;
        v.position = m_Projection.toScreen(corner->p);
        v.color = corner->color;
        if (textured) {
            v.uv = {Mathf::clamp01(corner->uv.x), Mathf::clamp01(corner->uv.y)};
        }
        m_ObjectVertices.push_back(v);
    }
}

void WorldRenderer::flush(Renderer& renderer, const Texture* texture, WorldRenderStats& stats) {
    renderer.drawTriangles(texture, m_Run, false);
    stats.triangles += static_cast<int>(m_Run.size() / 3);
    ++stats.drawCalls;
    m_Run.clear();
}

} // namespace roadlet::engine

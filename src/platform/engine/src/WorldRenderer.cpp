/*
 * Draws the world once for each active camera, in ascending camera depth, so later cameras paint
 * over earlier ones. For each it sets up the projection and two sets of planes, clears the
 * background if asked, collects the visible drawables into a batch, lets the painter order and
 * project them, and sends each resulting run to the renderer. The batch, painter and vertex lists
 * are shared by the cameras, so one must be finished before the next begins.
 */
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

// A component or object already marked for destruction may still be in the lists walked here, so
// it is filtered out.
bool drawn(const Component& c) {
    return c.isActiveAndEnabled() && !c.destroyRequested() && !c.gameObject()->destroyRequested();
}

// True when the box lies wholly on the outer side of one of the planes.
bool outside(const Bounds& box, const ViewProjection& p, const ViewPlane planes[6]) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the side on each axis: i = 5 takes max x, min y, max z.
        corners[i] = p.toView({(i & 1) != 0 ? box.max.x : box.min.x, (i & 2) != 0 ? box.max.y : box.min.y,
                               (i & 4) != 0 ? box.max.z : box.min.z});
    }
    // A conservative test: a box near a frustum corner can be out of sight yet not wholly outside
    // one plane. It is kept, which costs work but drops nothing visible.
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

} // namespace

WorldRenderStats renderWorld(Renderer& renderer) {
    // Lives across calls so that the storage of its lists is reused from frame to frame.
    static WorldRenderer world;
    return world.render(renderer);
}

WorldRenderStats WorldRenderer::render(Renderer& renderer) {
    WorldRenderStats stats;
    // Ascending depth; equal depths in the order the cameras were attached.
    m_Cameras.clear();
    for (Camera* camera : Camera::all()) {
        if (drawn(*camera)) {
            // Inserts after cameras of equal depth: with depths 0 and 1 in the list, another 0
            // goes between them.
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
    // m_Cull rejects whole drawables; the wider guard planes are for cutting triangles, so one
    // that merely overlaps the screen edge is not cut there.
    m_Projection.frustumPlanes(m_Cull);
    ViewPlane guard[6];
    m_Projection.frustumPlanes(guard, kGuardBand);
    // The near plane comes first, then the four sides. guard[1], the far plane, is left out
    // because the painter itself drops triangles wholly beyond it.
    m_Clip[0] = guard[0];
    for (int k = 0; k < 4; ++k) {
        m_Clip[k + 1] = guard[k + 2];
    }
    // With other clear flags the picture so far stays, and this camera draws on top of it.
    if (camera.clearFlags == Camera::ClearFlags::Skybox ||
        camera.clearFlags == Camera::ClearFlags::SolidColor) {
        clear(renderer, camera);
        ++stats.drawCalls;
    }
    collect(camera, m_Projection, stats);

    m_Painter.paint(m_Batch, m_Projection, m_Clip, 5);
    const std::vector<Vertex>& painted = m_Painter.vertices();
    // A run is never longer than the frame: room for the frame and half again, so a world that grows a
    // little as the camera moves on does not allocate in the middle of a drive.
    if (m_Run.capacity() < painted.size()) {
        m_Run.reserve(painted.size() + painted.size() / 2);
    }
    for (const WorldPainter::Run& run : m_Painter.runs()) {
        // drawTriangles is handed a whole vector, so each run is copied out of the painter's list.
        m_Run.assign(painted.begin() + run.first, painted.begin() + run.first + run.count);
        flush(renderer, run.texture, stats);
    }
}

void WorldRenderer::clear(Renderer& renderer, const Camera& camera) {
    const float w = static_cast<float>(renderer.width());
    const float h = static_cast<float>(renderer.height());
    m_Sky.clear();
    auto band = [&](float top, float bottom, Color topColor, Color bottomColor) {
        // A horizon at the very top or bottom leaves one band without height, which is skipped.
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
        // The horizon height is a fraction measured up from the bottom, while pixels count down:
        // 0.25 of 600 pixels puts it at y = 450.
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
    // Must come before the drawables add anything, since it discards the previous camera's
    // objects.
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
        // An empty box cannot be tested, so its drawable is collected rather than culled.
        if (!bounds.empty() && outside(bounds, projection, m_Cull)) {
            ++stats.culled;
            continue;
        }
        ++stats.drawables;
        drawable->collect(m_Batch);
    }
}

void WorldRenderer::flush(Renderer& renderer, const Texture* texture, WorldRenderStats& stats) {
    renderer.drawTriangles(texture, m_Run, false);
    stats.triangles += static_cast<int>(m_Run.size() / 3);
    ++stats.drawCalls;
    m_Run.clear();
}

} // namespace roadlet::engine

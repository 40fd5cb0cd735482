#pragma once
// The world as the cameras see it, drawn with the painter's algorithm on the CPU: for each active
// camera (ascending depth) the world drawables hand their lit triangles to the batch; then
//   - culling: drawables disabled, inactive, asked to be destroyed, on a layer the camera does not
//     draw, or whose bounds lie wholly outside one plane of the view frustum are not asked;
//   - back faces (seen from behind) are skipped unless the object is two-sided;
//   - clipping: triangles crossing the near plane are cut along it (a polygon of up to four corners
//     drawn as a fan), so nothing behind the eye is drawn and nothing flips; far out to the sides
//     they are cut at a guard band eight screens wide so that no corner's pixel coordinates grow
//     without bound; triangles wholly beyond the far plane are dropped;
//   - order: objects by ascending sorting order, then the farthest centre (depth along the view
//     direction) first, then in the order they were handed over; within an object its triangles
//     by the depth of their centroid, farthest first (ties in the order given), unless the object
//     keeps its own order;
//   - drawing: consecutive objects with the same texture go to the renderer in one call.
// Texture coordinates are clamped to 0..1 (the software renderer draws nothing outside). All
// storage is kept from frame to frame.

#include "engine/Platform.h"
#include "engine/ViewProjection.h"
#include "engine/WorldBatch.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

class Camera;

class WorldRenderer {
public:
    WorldRenderStats render(Renderer& renderer);

private:
    struct ObjectKey {
        int sortingOrder = 0;
        float depth = 0.0f;
        std::uint32_t index = 0;
    };
    struct TriangleKey {
        float depth = 0.0f;
        std::uint32_t first = 0; // first of its vertices in m_ObjectVertices
        std::uint32_t count = 0; // three per triangle of the (clipped) fan
    };
    // A corner in view space with what is drawn with it.
    struct ViewCorner {
        Vector3 p;
        Color color;
        Vector2 uv;
    };

    void drawCamera(Renderer& renderer, const Camera& camera, WorldRenderStats& stats);
    void clear(Renderer& renderer, const Camera& camera);
    void collect(const Camera& camera, const ViewProjection& projection, WorldRenderStats& stats);
    // The object's visible triangles, projected, appended to m_ObjectVertices (with their keys).
    void projectObject(const WorldBatch::Object& object, bool textured);
    void emitTriangle(const ViewCorner& a, const ViewCorner& b, const ViewCorner& c, bool textured);
    void flush(Renderer& renderer, const Texture* texture, WorldRenderStats& stats);

    WorldBatch m_Batch;
    ViewProjection m_Projection;
    ViewPlane m_Cull[6];
    ViewPlane m_Clip[5];
    std::vector<Camera*> m_Cameras;
    std::vector<ObjectKey> m_Order;
    std::vector<TriangleKey> m_TriangleKeys;
    std::vector<Vertex> m_ObjectVertices;
    std::vector<Vertex> m_Run;
    std::vector<Vertex> m_Sky;
};

} // namespace roadlet::engine

#pragma once
// The painter's algorithm for one view of a world batch, shared by the cameras' world view and the
// UI's mesh pictures: the batch's triangles are put in view space, seen-from-behind faces skipped
// (unless the object is two-sided), triangles beyond the far plane dropped, those crossing one of the
// clip planes cut along it (a convex polygon drawn as a fan), and what is left projected to pixels.
// Order: objects by ascending sorting order, then the farthest centre first, then in the order they
// were handed over; within an object its triangles by the depth of their centroid, farthest first
// (ties in the order given), unless the object keeps its own order. The result is a list of runs:
// consecutive objects with the same texture share one. Texture coordinates are clamped to 0..1 (the
// software renderer draws nothing outside). All storage is kept from frame to frame.

#include "engine/Renderer.h"
#include "engine/ViewProjection.h"
#include "engine/WorldBatch.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

class WorldPainter {
public:
    // Triangles drawn with one texture: vertices [first, first + count) of vertices().
    struct Run {
        const Texture* texture = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    // Projects and orders `batch` as seen through `projection`; triangles are cut along `clip`
    // (planes in view space, the near plane among them).
    void paint(const WorldBatch& batch, const ViewProjection& projection, const ViewPlane* clip,
               int clipCount);

    const std::vector<Run>& runs() const { return m_Runs; }
    // Screen vertices, three per triangle, in drawing order.
    const std::vector<Vertex>& vertices() const { return m_Vertices; }

private:
    static constexpr int kMaxClip = 6;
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

    // The object's visible triangles, projected, appended to m_ObjectVertices (with their keys).
    void projectObject(const WorldBatch& batch, const WorldBatch::Object& object, bool textured);
    void emitTriangle(const ViewCorner& a, const ViewCorner& b, const ViewCorner& c, bool textured);

    ViewProjection m_Projection;
    ViewPlane m_Clip[kMaxClip];
    int m_ClipCount = 0;
    std::vector<ObjectKey> m_Order;
    std::vector<TriangleKey> m_TriangleKeys;
    std::vector<Vertex> m_ObjectVertices;
    std::vector<Vertex> m_Vertices;
    std::vector<Run> m_Runs;
};

} // namespace roadlet::engine

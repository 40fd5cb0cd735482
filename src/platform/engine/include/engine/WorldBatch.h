#pragma once
// The triangles of one camera's frame, in world space, as the world drawables hand them over. The
// world renderer then culls, projects and sorts them (painter's order: objects by sorting order and
// then farthest first, the triangles of an object farthest first) and draws them as the renderer's
// triangles. Storage is kept from frame to frame: a steady frame allocates nothing.

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/WorldView.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

// A corner in world space with its final colour (already lit) and texture coordinates (0..1).
struct WorldVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

// How the triangles of one object are drawn.
struct WorldObjectStyle {
    // Objects are drawn by ascending sorting order (the ground and the road before what stands on
    // them), then farthest centre first.
    int sortingOrder = 0;
    // The object's triangles farthest first; false keeps the order given (lane marks laid in the
    // order they must cover each other).
    bool sortTriangles = true;
    // Both sides drawn; otherwise triangles seen from behind are skipped.
    bool twoSided = false;
};

class WorldBatch {
public:
    struct Object {
        const Texture* texture = nullptr;
        Vector3 center;
        WorldObjectStyle style;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0; // three per triangle
    };

    // Starts the triangles of one object, drawn with `texture` (none: vertex colours alone).
    void beginObject(const Texture* texture, Vector3 center, WorldObjectStyle style = {});
    // One triangle of the current object, its corners clockwise seen from its front (see Mesh.h).
    void addTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c);
    // Two triangles a-b-c and a-c-d.
    void addQuad(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, const WorldVertex& d);

    const WorldView& view() const { return m_View; }

    // For the world renderer: a new frame for `view` (keeps the storage).
    void reset(const WorldView& view);
    const std::vector<Object>& objects() const { return m_Objects; }
    const std::vector<WorldVertex>& vertices() const { return m_Vertices; }

private:
    WorldView m_View;
    std::vector<Object> m_Objects;
    std::vector<WorldVertex> m_Vertices;
};

} // namespace roadlet::engine

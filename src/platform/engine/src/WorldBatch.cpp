/*
 * Gathers the triangles of one view into a single vertex list, where each object record marks the
 * contiguous stretch added while it was the last one begun.
 */
#include "engine/WorldBatch.h"

namespace roadlet::engine {

void WorldBatch::reset(const WorldView& view) {
    m_View = view;
    m_Objects.clear();
    m_Vertices.clear();
}

void WorldBatch::beginObject(const Texture* texture, Vector3 center, WorldObjectStyle style) {
    Object o;
    o.texture = texture;
    o.center = center;
    o.style = style;
    o.firstVertex = static_cast<std::uint32_t>(m_Vertices.size());
    m_Objects.push_back(o);
}

void WorldBatch::addTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c) {
    // Triangles that arrive before any beginObject get an untextured object centred on their first
    // corner.
    if (m_Objects.empty()) {
        beginObject(nullptr, a.position);
    }
    m_Vertices.push_back(a);
    m_Vertices.push_back(b);
    m_Vertices.push_back(c);
    m_Objects.back().vertexCount += 3;
}

void WorldBatch::addQuad(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
                         const WorldVertex& d) {
    // Both halves keep the quad's winding, which back-face culling depends on.
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

} // namespace roadlet::engine

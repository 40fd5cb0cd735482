/*
 * Recomputes a mesh's bounds and smooth vertex normals from its current vertices and indices, so
 * both need calling again after an edit.
 */
#include "engine/Mesh.h"

namespace roadlet::engine {

void Mesh::recalculateBounds() {
    m_Bounds = Bounds{};
    for (const MeshVertex& v : vertices) {
        m_Bounds.encapsulate(v.position);
    }
}

void Mesh::recalculateNormals() {
    for (MeshVertex& v : vertices) {
        v.normal = Vector3::zero();
    }
    // Written as i + 2 so that an empty or incomplete index list cannot underflow; leftover
    // indices are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices[indices[i]];
        MeshVertex& b = vertices[indices[i + 1]];
        MeshVertex& c = vertices[indices[i + 2]];
        // Not normalised: larger faces weigh more.
        const Vector3 n = Vector3::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (MeshVertex& v : vertices) {
        const float m = v.normal.magnitude();
        // Unused vertices and those of flat, zero-area triangles get up as their normal.
        v.normal = m > 1e-12f ? v.normal / m : Vector3::up();
    }
}

} // namespace roadlet::engine

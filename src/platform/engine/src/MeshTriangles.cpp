/*
 * Turns an indexed mesh into coloured world triangles for a batch. Positions, and for smooth
 * shading the lit colours, are first worked out once per vertex into member buffers; the triangle
 * pass then looks them up by index. Those buffers are overwritten by each call, so they must be
 * filled before the triangles of the same mesh are added.
 */
#include "engine/MeshTriangles.h"

#include <algorithm>

namespace roadlet::engine {

namespace {
// Unit length however small the triangle (Vector3::normalized gives up on tiny ones).
Vector3 unit(Vector3 v) {
    const float m = v.magnitude();
    // A zero vector, as from a triangle with no area, gets the up direction instead of a division
    // by zero.
    return m > 0.0f ? v / m : Vector3{0.0f, 1.0f, 0.0f};
}
} // namespace

void MeshTriangles::add(WorldBatch& batch, const Mesh& mesh, const Placement& placement, Color tint,
                        const WorldLighting& lighting, Vector3 center, const WorldObjectStyle& style) {
    if (mesh.indices.size() < 3) {
        return;
    }
    const Vector3 s = placement.scale;
    const std::vector<MeshVertex>& vertices = mesh.vertices;
    // The rotation and scale as the three axes they turn the mesh's axes into, worked out once for
    // the whole mesh rather than per corner.
    const Quaternion& r = placement.rotation;
    const Vector3 ax = r * Vector3{s.x, 0.0f, 0.0f};
    const Vector3 ay = r * Vector3{0.0f, s.y, 0.0f};
    const Vector3 az = r * Vector3{0.0f, 0.0f, s.z};
    m_Positions.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 v = vertices[i].position;
        m_Positions[i] = placement.position + ax * v.x + ay * v.y + az * v.z;
    }
    if (mesh.shading == Mesh::Shading::Smooth) {
        // Normals go with the inverse of the scale.
        auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
        const Vector3 nx = r * Vector3{inverse(s.x), 0.0f, 0.0f};
        const Vector3 ny = r * Vector3{0.0f, inverse(s.y), 0.0f};
        const Vector3 nz = r * Vector3{0.0f, 0.0f, inverse(s.z)};
        m_Lit.resize(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vector3 v = vertices[i].normal;
            m_Lit[i] = lighting.shade(vertices[i].color * tint, unit(nx * v.x + ny * v.y + nz * v.z));
        }
    }
    // A mirroring scale turns clockwise corners anticlockwise.
    const bool mirrored = s.x * s.y * s.z < 0.0f;
    // A mesh without parts is one untextured object over all its indices; otherwise each part
    // starts an object with its own texture.
    if (mesh.parts.empty()) {
        batch.beginObject(nullptr, center, style);
        addTriangles(batch, mesh, 0, static_cast<std::uint32_t>(mesh.indices.size()), mirrored, tint,
                     lighting);
        return;
    }
    for (const SubMesh& part : mesh.parts) {
        batch.beginObject(part.texture.get(), center, style);
        addTriangles(batch, mesh, part.firstIndex, part.indexCount, mirrored, tint, lighting);
    }
}

void MeshTriangles::addTriangles(WorldBatch& batch, const Mesh& mesh, std::uint32_t firstIndex,
                                 std::uint32_t indexCount, bool mirrored, Color tint,
                                 const WorldLighting& lighting) {
    const std::vector<std::uint32_t>& indices = mesh.indices;
    const std::vector<MeshVertex>& vertices = mesh.vertices;
    // The sum is made in size_t so that a large first index and count cannot wrap in 32 bits, and
    // the range is cut to the indices present.
    const std::size_t end = std::min<std::size_t>(indices.size(), std::size_t{firstIndex} + indexCount);
    const bool smooth = mesh.shading == Mesh::Shading::Smooth;
    // Only whole triples are taken: a range of 7 indices gives two triangles and leaves the last
    // index unused.
    for (std::size_t i = firstIndex; i + 3 <= end; i += 3) {
        std::uint32_t ia = indices[i];
        std::uint32_t ib = indices[i + 1];
        std::uint32_t ic = indices[i + 2];
        // One index outside the vertices drops just this triangle, before any buffer is read with
        // it.
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) {
            continue;
        }
        if (mirrored) {
            std::swap(ib, ic);
        }
        WorldVertex a{m_Positions[ia], {}, vertices[ia].uv};
        WorldVertex b{m_Positions[ib], {}, vertices[ib].uv};
        WorldVertex c{m_Positions[ic], {}, vertices[ic].uv};
        if (smooth) {
            a.color = m_Lit[ia];
            b.color = m_Lit[ib];
            c.color = m_Lit[ic];
        } else {
            // The normal comes from the corners after the mirror swap, so it agrees with the
            // winding that is sent to the batch.
            const Vector3 n = unit(Vector3::cross(b.position - a.position, c.position - a.position));
            a.color = lighting.shade(vertices[ia].color * tint, n);
            // A face of one colour (most of them) is shaded once.
            const bool oneColour =
                vertices[ib].color == vertices[ia].color && vertices[ic].color == vertices[ia].color;
            b.color = oneColour ? a.color : lighting.shade(vertices[ib].color * tint, n);
            c.color = oneColour ? a.color : lighting.shade(vertices[ic].color * tint, n);
        }
        batch.addTriangle(a, b, c);
    }
}

} // namespace roadlet::engine

#include "engine/MeshRenderer.h"

#include "engine/Transform.h"

namespace roadlet::engine {

namespace {
// Unit length however small the triangle (Vector3::normalized gives up on tiny ones).
Vector3 unit(Vector3 v) {
    const float m = v.magnitude();
    return m > 0.0f ? v / m : Vector3{0.0f, 1.0f, 0.0f};
}
} // namespace

Bounds MeshRenderer::worldBounds() const {
    Bounds world;
    if (!mesh || mesh->bounds().empty()) {
        return world;
    }
    const Bounds& local = mesh->bounds();
    const Transform& t = *transform();
    for (int i = 0; i < 8; ++i) {
        world.encapsulate(t.transformPoint({(i & 1) != 0 ? local.max.x : local.min.x,
                                            (i & 2) != 0 ? local.max.y : local.min.y,
                                            (i & 4) != 0 ? local.max.z : local.min.z}));
    }
    return world;
}

void MeshRenderer::collect(WorldBatch& batch) {
    if (!mesh || mesh->indices.size() < 3) {
        return;
    }
    const Transform& t = *transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 s = t.lossyScale();
    const std::vector<MeshVertex>& vertices = mesh->vertices;
    s_Positions.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        s_Positions[i] = position + rotation * scale(vertices[i].position, s);
    }
    m_Lighting = batch.view().lighting;
    if (mesh->shading == Mesh::Shading::Smooth) {
        // Normals go with the inverse of the scale.
        auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
        const Vector3 normalScale{inverse(s.x), inverse(s.y), inverse(s.z)};
        s_Lit.resize(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vector3 n = unit(rotation * scale(vertices[i].normal, normalScale));
            s_Lit[i] = m_Lighting.shade(vertices[i].color * color, n);
        }
    }
    // A mirroring scale turns clockwise corners anticlockwise.
    const bool mirrored = s.x * s.y * s.z < 0.0f;
    const Vector3 center = worldBounds().center();
    if (mesh->parts.empty()) {
        batch.beginObject(nullptr, center, style);
        addTriangles(batch, 0, static_cast<std::uint32_t>(mesh->indices.size()), mirrored);
        return;
    }
    for (const SubMesh& part : mesh->parts) {
        batch.beginObject(part.texture.get(), center, style);
        addTriangles(batch, part.firstIndex, part.indexCount, mirrored);
    }
}

void MeshRenderer::addTriangles(WorldBatch& batch, std::uint32_t firstIndex, std::uint32_t indexCount,
                                bool mirrored) {
    const std::vector<std::uint32_t>& indices = mesh->indices;
    const std::vector<MeshVertex>& vertices = mesh->vertices;
    const std::size_t end = std::min<std::size_t>(indices.size(), std::size_t{firstIndex} + indexCount);
    const bool smooth = mesh->shading == Mesh::Shading::Smooth;
    for (std::size_t i = firstIndex; i + 3 <= end; i += 3) {
        std::uint32_t ia = indices[i];
        std::uint32_t ib = indices[i + 1];
        std::uint32_t ic = indices[i + 2];
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) {
            continue;
        }
        if (mirrored) {
            std::swap(ib, ic);
        }
        WorldVertex a{s_Positions[ia], {}, vertices[ia].uv};
        WorldVertex b{s_Positions[ib], {}, vertices[ib].uv};
        WorldVertex c{s_Positions[ic], {}, vertices[ic].uv};
        if (smooth) {
            a.color = s_Lit[ia];
            b.color = s_Lit[ib];
            c.color = s_Lit[ic];
        } else {
            const Vector3 n = unit(Vector3::cross(b.position - a.position, c.position - a.position));
            a.color = m_Lighting.shade(vertices[ia].color * color, n);
            b.color = m_Lighting.shade(vertices[ib].color * color, n);
            c.color = m_Lighting.shade(vertices[ic].color * color, n);
        }
        batch.addTriangle(a, b, c);
    }
}

} // namespace roadlet::engine

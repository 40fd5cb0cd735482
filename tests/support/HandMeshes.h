#pragma once
// Small meshes written out by hand for the world view's tests: flat quads, each turned so that its
// front looks the way it is told.

#include "engine/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace roadlet::testing {

// A quad whose corners go round in order; `outwards` says which side is its front.
struct HandQuad {
    std::array<engine::Vector3, 4> corners;
    engine::Vector3 outwards;
    engine::Color color = engine::Color::white();
};

inline std::shared_ptr<engine::Mesh>
meshOfQuads(const std::vector<HandQuad>& quads, engine::Mesh::Shading shading = engine::Mesh::Shading::Flat) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->shading = shading;
    for (const HandQuad& q : quads) {
        std::array<engine::Vector3, 4> c = q.corners;
        const engine::Vector3 n = engine::Vector3::cross(c[1] - c[0], c[2] - c[0]);
        if (engine::Vector3::dot(n, q.outwards) < 0.0f) {
            std::swap(c[1], c[3]);
        }
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const engine::Vector3& p : c) {
            engine::MeshVertex v;
            v.position = p;
            v.normal = q.outwards.normalized();
            v.color = q.color;
            mesh->vertices.push_back(v);
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->recalculateBounds();
    return mesh;
}

// A square of side `size` in the plane z = `z`, facing the eye at the origin (its front towards -z).
inline std::shared_ptr<engine::Mesh> facingSquare(float size, float z, engine::Color color) {
    const float h = size * 0.5f;
    return meshOfQuads({{{{{-h, -h, z}, {-h, h, z}, {h, h, z}, {h, -h, z}}}, {0, 0, -1}, color}});
}

} // namespace roadlet::testing

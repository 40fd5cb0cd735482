#pragma once
// A mesh drawn in the world at its object's transform, tinted and lit by the world's light: flat
// meshes with one normal per triangle (the faceted look), smooth ones with their vertices' normals.
// Each textured part of the mesh is an object of its own in the painter's order; the parts share
// the mesh's centre, so they keep the mesh's order among themselves.

#include "engine/Mesh.h"
#include "engine/WorldDrawable.h"

#include <memory>
#include <vector>

namespace roadlet::engine {

class MeshRenderer : public WorldDrawable {
public:
    std::shared_ptr<const Mesh> mesh;
    // Multiplies the vertices' colours (alpha included).
    Color color = Color::white();
    WorldObjectStyle style;

    Bounds worldBounds() const override;
    void collect(WorldBatch& batch) override;

private:
    void addTriangles(WorldBatch& batch, std::uint32_t firstIndex, std::uint32_t indexCount, bool mirrored);
    // The vertices in world space and (smooth) their lit colours while one renderer collects: one
    // pair of buffers for every mesh renderer (the world is collected on the main thread), so a
    // mesh coming into view for the first time costs no allocation once they have the size of the
    // largest mesh.
    static inline std::vector<Vector3> s_Positions;
    static inline std::vector<Color> s_Lit;
    WorldLighting m_Lighting;
};

} // namespace roadlet::engine

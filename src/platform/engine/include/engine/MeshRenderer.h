#pragma once
// A mesh drawn in the world at its object's transform, tinted and lit by the world's light: flat
// meshes with one normal per triangle (the faceted look), smooth ones with their vertices' normals.
// Each textured part of the mesh is an object of its own in the painter's order; the parts share
// the mesh's centre, so they keep the mesh's order among themselves.

#include "engine/Mesh.h"
#include "engine/MeshTriangles.h"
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
    // The placed, lit vertices while one renderer collects: one set for every mesh renderer (the world
    // is collected on the main thread), so a mesh coming into view for the first time costs no
    // allocation once the storage has the size of the largest mesh.
    static inline MeshTriangles s_Triangles;
};

} // namespace roadlet::engine

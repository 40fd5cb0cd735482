#pragma once
// A mesh's triangles placed (position, rotation, scale), tinted and lit, handed to a world batch: flat
// meshes with one normal per triangle (the faceted look), smooth ones with their vertices' normals.
// Each textured part of the mesh is an object of its own; the parts share `center`, so they keep the
// mesh's order among themselves. Storage is kept from frame to frame.

#include "engine/Mesh.h"
#include "engine/WorldBatch.h"
#include "engine/WorldLighting.h"

#include <vector>

namespace roadlet::engine {

class MeshTriangles {
public:
    struct Placement {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    void add(WorldBatch& batch, const Mesh& mesh, const Placement& placement, Color tint,
             const WorldLighting& lighting, Vector3 center, const WorldObjectStyle& style);

private:
    void addTriangles(WorldBatch& batch, const Mesh& mesh, std::uint32_t firstIndex, std::uint32_t indexCount,
                      bool mirrored, Color tint, const WorldLighting& lighting);

    // The vertices placed and (smooth) their lit colours.
    std::vector<Vector3> m_Positions;
    std::vector<Color> m_Lit;
};

} // namespace roadlet::engine

#pragma once
// Triangle meshes for the world view: loaded from glTF files (Resources::loadMesh) or made by code
// (engine/MeshBuilder.h). Positions and normals are in the mesh's own units (metres); the renderer
// that draws it places it with its object's transform.

#include "engine/Bounds.h"
#include "engine/Math.h"
#include "engine/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace roadlet::engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Color color = Color::white();
    Vector2 uv;
};

// A run of triangles drawn with one texture (none: vertex colours alone).
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::shared_ptr<const Texture> texture;
};

class Mesh {
public:
    enum class Shading {
        Flat,   // one normal per triangle, from its corners: the faceted low-poly look
        Smooth, // the vertices' normals, interpolated by the corners' colours
    };

    std::string name;
    std::vector<MeshVertex> vertices;
    // Three per triangle, clockwise seen from the front: the engine's axes are left-handed (x right,
    // y up, z forward), so cross(b - a, c - a) points out of the front. glTF files (right-handed,
    // counter-clockwise) are mirrored in z when loaded.
    std::vector<std::uint32_t> indices;
    // Empty: every triangle in one untextured part.
    std::vector<SubMesh> parts;
    Shading shading = Shading::Flat;

    std::size_t triangleCount() const { return indices.size() / 3; }
    const Bounds& bounds() const { return m_Bounds; }
    // After changing the vertices.
    void recalculateBounds();
    // Vertex normals as the average of the faces around each vertex (for smooth shading).
    void recalculateNormals();

private:
    Bounds m_Bounds;
};

} // namespace roadlet::engine

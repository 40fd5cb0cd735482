#pragma once
// Meshes made by code: boxes and cylinders for props and sleepers, and strips swept along a path for
// roads, lane marks, kerbs and rails. Every mesh comes with its normals, vertex colours, uvs and
// bounds set, its triangles clockwise seen from the front (see Mesh.h).
//
// Strips along a path: the path's direction at a point and the world's up give the sideways axis
// (right = up x forward), so a strip stays level across even where the path climbs. Cross-sections
// sit about `spacing` apart. Across a strip u runs 0 (left) to 1 (right); along it v runs 0 to 1 over
// every `tileLength` metres, and the strip is cut where a tile ends instead of letting v run past 1,
// since the software renderer draws nothing of a texture outside 0..1. A closed path's last
// cross-section is its first, so a loop joins without a gap.

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/VertexPath.h"

#include <memory>
#include <vector>

namespace roadlet::engine {

class MeshBuilder {
public:
    // One colour per face of a box: the faces towards +x, -x, +y, -y, +z and -z.
    struct BoxColors {
        Color right = Color::white();
        Color left = Color::white();
        Color top = Color::white();
        Color bottom = Color::white();
        Color front = Color::white();
        Color back = Color::white();
    };

    struct Strip {
        float width = 1.0f;
        // The centre line's distance to the right of the path (negative: to the left).
        float offset = 0.0f;
        // Above the path.
        float height = 0.0f;
        float spacing = 1.0f;
        // Metres along the strip per texture repeat; 0: the whole strip is one tile.
        float tileLength = 0.0f;
        Color color = Color::white();
        std::shared_ptr<const Texture> texture;
    };

    // A line painted on a road: solid when `dash` is 0, else dashes `dash` long with `gap` between,
    // the first starting where the path starts. On a closed path the gaps are stretched a little so
    // that whole dashes fit the loop.
    struct LaneMark {
        float offset = 0.0f;
        float width = 0.15f;
        float dash = 0.0f;
        float gap = 0.0f;
        float spacing = 1.0f;
        Color color = Color::white();
    };

    // A raised edge: a strip at `height` with walls down to the path on both sides (and end faces
    // on an open path).
    struct Kerb {
        float offset = 0.0f;
        float width = 0.3f;
        float height = 0.15f;
        float spacing = 1.0f;
        Color color = Color::white();
    };

    // Two thin rails over sleepers (boxes across the track) placed `sleeperSpacing` apart.
    struct Rails {
        float offset = 0.0f;
        // Between the rails' centre lines.
        float gauge = 1.435f;
        float railWidth = 0.08f;
        float railHeight = 0.18f;
        Color railColor = Color::hex(0x8a8f98);
        float sleeperLength = 2.4f;
        float sleeperWidth = 0.25f;
        float sleeperHeight = 0.12f;
        float sleeperSpacing = 0.65f;
        Color sleeperColor = Color::hex(0x6b4a2f);
        float spacing = 1.0f;
    };

    // Centred on the origin; uvs 0..1 on every face.
    static std::shared_ptr<Mesh> box(Vector3 size, Color color);
    static std::shared_ptr<Mesh> box(Vector3 size, const BoxColors& colors);
    // Standing on the y axis, centred on the origin, with both ends capped; `segments` (at least 3)
    // around. Smooth shading: the side's normals point straight out.
    static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments, Color color);

    static std::shared_ptr<Mesh> ribbon(const VertexPath& path, const Strip& strip);
    // Every mark in one mesh, raised `lift` above the path so that it is drawn over a road ribbon at
    // the path's height.
    static std::shared_ptr<Mesh> laneMarks(const VertexPath& path, const std::vector<LaneMark>& marks,
                                           float lift = 0.02f);
    static std::shared_ptr<Mesh> kerb(const VertexPath& path, const Kerb& kerb);
    static std::shared_ptr<Mesh> rails(const VertexPath& path, const Rails& rails);

    // Adds `piece`, turned by `rotation` and then moved by `position`, to `into`, keeping the
    // textured parts of both apart. Bounds are left to the caller (Mesh::recalculateBounds).
    static void append(Mesh& into, const Mesh& piece, Vector3 position = Vector3::zero(),
                       Quaternion rotation = Quaternion::identity());
};

} // namespace roadlet::engine

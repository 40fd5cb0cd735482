/*
 * Builds meshes for simple solids and for strips that follow a path, such as ribbons, lane marks,
 * kerbs and rails. Path shapes go through sweep(), which moves one edge of a cross-section along
 * the path and places it with frameAt(). Composite shapes are joined with append(), which
 * renumbers indices and merges the texture parts. Each builder ends in finished(), which names the
 * mesh and computes its bounds once all the vertices are in.
 */
#include "engine/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace roadlet::engine {
namespace {

std::uint32_t addVertex(Mesh& mesh, Vector3 position, Vector3 normal, Color color, Vector2 uv) {
    mesh.vertices.push_back({position, normal, color, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Winds the triangle so that its front faces `outward`.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 pa = mesh.vertices[a].position;
    const Vector3 n = Vector3::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // A cross product against `outward` means the corners are in the wrong order; swapping two of
    // them turns the triangle over.
    if (Vector3::dot(n, outward) < 0.0f) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Four corners in order around the quad, uvs (0,0), (1,0), (1,1), (0,1).
void addQuad(Mesh& mesh, const std::array<Vector3, 4>& corners, Vector3 normal, Color color) {
    static constexpr std::array<Vector2, 4> kUv{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    std::array<std::uint32_t, 4> i{};
    // Every quad gets four vertices of its own, so neighbouring faces keep hard edges and separate
    // uvs.
    for (std::size_t k = 0; k < 4; ++k) {
        i[k] = addVertex(mesh, corners[k], normal, color, kUv[k]);
    }
    addTriangle(mesh, i[0], i[1], i[2], normal);
    addTriangle(mesh, i[0], i[2], i[3], normal);
}

std::shared_ptr<Mesh> finished(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->recalculateBounds();
    return mesh;
}

// Where a strip's cross-section sits: the path's point, its direction and the level sideways axis.
struct Frame {
    Vector3 point;
    Vector3 forward;
    Vector3 right;

    // Height is added along world up, not at right angles to the path, so cross-sections stay
    // upright on slopes.
    Vector3 at(Vector2 across) const { return point + right * across.x + Vector3::up() * across.y; }
};

Frame frameAt(const VertexPath& path, float distance) {
    // The end of a loop is its start, exactly, so that the seam closes.
    if (path.closed() && distance >= path.length()) {
        distance = 0.0f;
    }
    // Loop and Stop decide what a distance past the end means: carry on from the start, or stay at
    // the last point.
    const EndOfPathInstruction end = path.closed() ? EndOfPathInstruction::Loop : EndOfPathInstruction::Stop;
    Frame frame;
    frame.point = path.pointAtDistance(distance, end);
    frame.forward = path.directionAtDistance(distance, end);
    frame.right = Vector3::cross(Vector3::up(), frame.forward).normalized();
    if (frame.right.sqrMagnitude() == 0.0f) {
        // A path going straight up has no level sideways axis: any will do.
        frame.right = Vector3::right();
    }
    return frame;
}

// One edge of a cross-section, from `a` to `b` (sideways, up), swept along the path from `from` to
// `to`. Its front faces forward x (b - a): a left-to-right edge faces up.
struct Sweep {
    Vector2 a;
    Vector2 b;
    // Longest allowed distance between two cross-sections; smaller values follow curves more
    // closely.
    float spacing = 1.0f;
    // Path length covered by one texture repeat. Zero or less stretches a single repeat over the
    // whole sweep.
    float tileLength = 0.0f;
    Color color = Color::white();
};

void sweep(Mesh& mesh, const VertexPath& path, float from, float to, const Sweep& edge) {
    // Written as a negation so that a NaN length is rejected as well as an empty or reversed
    // range.
    if (!(to - from > 1e-5f)) {
        return;
    }
    // Keeps a zero or negative spacing from causing a division by zero or a negative step count.
    const float spacing = std::max(edge.spacing, 1e-3f);
    const float tile = edge.tileLength > 0.0f ? edge.tileLength : to - from;
    // Each tile starts with fresh vertices, because v has to jump from 1 back to 0 at the same
    // point of the path. Over 25 units with tile 10 there are tiles of 10, 10 and 5, the last
    // ending at v = 0.5.
    for (float tileStart = from; tileStart < to - 1e-5f;) {
        const float tileEnd = std::min(tileStart + tile, to);
        // The small subtraction keeps rounding from adding a step: 10 / 2.5 must give 4 even when
        // it comes out slightly above.
        const int steps = std::max(1, static_cast<int>(std::ceil((tileEnd - tileStart) / spacing - 1e-4f)));
        std::uint32_t previous = 0;
        for (int j = 0; j <= steps; ++j) {
            // The last step uses tileEnd itself, so that adjoining tiles meet without a crack.
            const float d =
                j == steps ? tileEnd : tileStart + (tileEnd - tileStart) * static_cast<float>(j) / steps;
            const Frame frame = frameAt(path, d);
            const Vector3 pa = frame.at(edge.a);
            const Vector3 pb = frame.at(edge.b);
            const Vector3 normal = Vector3::cross(frame.forward, pb - pa).normalized();
            const float v = std::min((d - tileStart) / tile, 1.0f);
            const std::uint32_t first = addVertex(mesh, pa, normal, edge.color, {0.0f, v});
            addVertex(mesh, pb, normal, edge.color, {1.0f, v});
            if (j > 0) {
                const std::uint32_t a0 = previous;
                const std::uint32_t b0 = previous + 1;
                const std::uint32_t a1 = first;
                const std::uint32_t b1 = first + 1;
                // This order already faces along the normal: a0 to a1 runs forward and a0 to b0
                // runs from a to b, the same cross product as above. That is why addTriangle() is
                // not needed.
                mesh.indices.insert(mesh.indices.end(), {a0, a1, b0, b0, a1, b1});
            }
            previous = first;
        }
        tileStart = tileEnd;
    }
}

} // namespace

std::shared_ptr<Mesh> MeshBuilder::box(Vector3 size, Color color) {
    return box(size, BoxColors{color, color, color, color, color, color});
}

std::shared_ptr<Mesh> MeshBuilder::box(Vector3 size, const BoxColors& colors) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // u and v run from the face's centre to the middle of two edges. On the side faces v points
    // down, so texture v = 0 is at the top.
    struct Face {
        Vector3 normal;
        Vector3 u;
        Vector3 v;
        Color color;
    };
    const std::array<Face, 6> faces{
        Face{{1, 0, 0}, {0, 0, -h.z}, {0, -h.y, 0}, colors.right},
        Face{{-1, 0, 0}, {0, 0, h.z}, {0, -h.y, 0}, colors.left},
        Face{{0, 1, 0}, {h.x, 0, 0}, {0, 0, -h.z}, colors.top},
        Face{{0, -1, 0}, {h.x, 0, 0}, {0, 0, h.z}, colors.bottom},
        Face{{0, 0, 1}, {h.x, 0, 0}, {0, -h.y, 0}, colors.front},
        Face{{0, 0, -1}, {-h.x, 0, 0}, {0, -h.y, 0}, colors.back},
    };
    for (const Face& f : faces) {
        // For size (2, 4, 6) the right face has its centre at (1, 0, 0), and its first corner, c -
        // u - v, is (1, 2, 3).
        const Vector3 c = scale(f.normal, h);
        addQuad(*mesh, {c - f.u - f.v, c + f.u - f.v, c + f.u + f.v, c - f.u + f.v}, f.normal, f.color);
    }
    return finished(std::move(mesh), "box");
}

std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float height, int segments, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->shading = Mesh::Shading::Smooth;
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float top = height * 0.5f;
    auto around = [&](int i) {
        // The modulo makes the last point equal to the first bit for bit, so the doubled seam
        // leaves no gap.
        const float angle =
            2.0f * Mathf::PI * static_cast<float>(i % segments) / static_cast<float>(segments);
        return Vector3{std::cos(angle), 0.0f, std::sin(angle)};
    };
    // The side: a ring at each end, the seam doubled so that u runs 0..1 around.
    const auto side = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const Vector3 out = around(i);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        addVertex(*mesh, out * radius + Vector3{0, top, 0}, out, color, {u, 0.0f});
        addVertex(*mesh, out * radius - Vector3{0, top, 0}, out, color, {u, 1.0f});
    }
    for (int i = 0; i < segments; ++i) {
        // Pair i holds a top vertex at 2i and a bottom one at 2i + 1, so segment 2 uses vertices 4
        // to 7.
        const auto t0 = side + 2 * static_cast<std::uint32_t>(i);
        // The direction through the middle of the facet, used only to choose the winding; shading
        // uses the vertices' own normals.
        const Vector3 out = (around(i) + around(i + 1)).normalized();
        addTriangle(*mesh, t0, t0 + 2, t0 + 1, out);
        addTriangle(*mesh, t0 + 1, t0 + 2, t0 + 3, out);
    }
    // The caps: a fan around each end's centre, uvs mapped straight down onto the disc.
    for (const float y : {top, -top}) {
        const Vector3 normal{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
        // The caps do not share the side's vertices, because their normals point up or down
        // instead of outwards.
        const std::uint32_t centre = addVertex(*mesh, {0, y, 0}, normal, color, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const Vector3 out = around(i);
            addVertex(*mesh, out * radius + Vector3{0, y, 0}, normal, color,
                      {0.5f + 0.5f * out.x, 0.5f - 0.5f * out.z});
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(i);
            // The last triangle wraps round to the first rim vertex; unlike the side, the disc's
            // uvs have no seam to double.
            const auto b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            addTriangle(*mesh, centre, a, b, normal);
        }
    }
    return finished(std::move(mesh), "cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::ribbon(const VertexPath& path, const Strip& strip) {
    auto mesh = std::make_shared<Mesh>();
    const float half = strip.width * 0.5f;
    sweep(*mesh, path, 0.0f, path.length(),
          {{strip.offset - half, strip.height},
           {strip.offset + half, strip.height},
           strip.spacing,
           strip.tileLength,
           strip.color});
    // A mesh without parts is plain coloured, so a part is added only when there is a texture to
    // attach.
    if (strip.texture) {
        mesh->parts.push_back({0, static_cast<std::uint32_t>(mesh->indices.size()), strip.texture});
    }
    return finished(std::move(mesh), "ribbon");
}

std::shared_ptr<Mesh> MeshBuilder::laneMarks(const VertexPath& path, const std::vector<LaneMark>& marks,
                                             float lift) {
    auto mesh = std::make_shared<Mesh>();
    const float length = path.length();
    for (const LaneMark& mark : marks) {
        const float half = mark.width * 0.5f;
        const Sweep edge{
            {mark.offset - half, lift}, {mark.offset + half, lift}, mark.spacing, 0.0f, mark.color};
        float period = mark.dash + std::max(mark.gap, 0.0f);
        // Without both a dash and a gap the mark is one unbroken line.
        if (mark.dash <= 0.0f || period <= 0.0f || mark.gap <= 0.0f) {
            sweep(*mesh, path, 0.0f, length, edge);
            continue;
        }
        if (path.closed()) {
            // Stretches the period so that a whole number fits round the loop and the pattern
            // meets itself at the seam: length 100 with period 12 gives 8 repeats of 12.5. A loop
            // shorter than one period gets a single repeat.
            period = length / std::max(1.0f, std::floor(length / period));
        }
        // On a short loop the new period can be smaller than the dash: with length 5, dash 8 and
        // gap 4 both end up as 5.
        const float dash = std::min(mark.dash, period);
        for (int k = 0;; ++k) {
            // Multiplied out instead of summed, so that rounding errors do not build up along a
            // long path.
            const float start = period * static_cast<float>(k);
            // The tolerance prevents a sliver of a dash at the very end, which on a loop would lie
            // on top of the first one.
            if (start >= length - 1e-4f) {
                break;
            }
            sweep(*mesh, path, start, std::min(start + dash, length), edge);
        }
    }
    return finished(std::move(mesh), "laneMarks");
}

std::shared_ptr<Mesh> MeshBuilder::kerb(const VertexPath& path, const Kerb& kerb) {
    auto mesh = std::make_shared<Mesh>();
    const float length = path.length();
    const Vector2 leftBottom{kerb.offset - kerb.width * 0.5f, 0.0f};
    const Vector2 leftTop{leftBottom.x, kerb.height};
    const Vector2 rightTop{kerb.offset + kerb.width * 0.5f, kerb.height};
    const Vector2 rightBottom{rightTop.x, 0.0f};
    // The direction of each edge sets the way it faces: left to right faces up, and below, bottom
    // to top faces left while top to bottom faces right. Swapping the ends would turn the surface
    // inside out.
    sweep(*mesh, path, 0.0f, length, {leftTop, rightTop, kerb.spacing, 0.0f, kerb.color});
    // A kerb without height is just its top strip, as its sides would have no area.
    if (kerb.height > 0.0f) {
        sweep(*mesh, path, 0.0f, length, {leftBottom, leftTop, kerb.spacing, 0.0f, kerb.color});
        sweep(*mesh, path, 0.0f, length, {rightTop, rightBottom, kerb.spacing, 0.0f, kerb.color});
        if (!path.closed()) {
            for (const float d : {0.0f, length}) {
                const Frame frame = frameAt(path, d);
                // The start cap looks back along the path and the end cap looks ahead. Both list
                // their corners in the same order, since addTriangle() fixes the winding.
                const Vector3 outward = d == 0.0f ? -frame.forward : frame.forward;
                addQuad(*mesh,
                        {frame.at(leftBottom), frame.at(leftTop), frame.at(rightTop), frame.at(rightBottom)},
                        outward, kerb.color);
            }
        }
    }
    return finished(std::move(mesh), "kerb");
}

std::shared_ptr<Mesh> MeshBuilder::rails(const VertexPath& path, const Rails& rails) {
    auto mesh = std::make_shared<Mesh>();
    for (const float side : {-0.5f, 0.5f}) {
        Strip rail;
        rail.width = rails.railWidth;
        // Half the gauge to each side makes the gauge the distance between the rails' centres: 1.4
        // gives -0.7 and 0.7 around the offset.
        rail.offset = rails.offset + side * rails.gauge;
        rail.height = rails.railHeight;
        rail.spacing = rails.spacing;
        rail.color = rails.railColor;
        append(*mesh, *ribbon(path, rail));
    }
    const float length = path.length();
    if (rails.sleeperSpacing > 0.0f && length > 0.0f) {
        // Built once and copied for each position. Its length lies along x, across the track, and
        // its width along z, which lookRotation() below turns to the path's direction.
        const std::shared_ptr<Mesh> sleeper =
            box({rails.sleeperLength, rails.sleeperHeight, rails.sleeperWidth}, rails.sleeperColor);
        // On a loop the sleepers are spread evenly all the way round.
        const float spacing = path.closed()
                                  ? length / std::max(1.0f, std::round(length / rails.sleeperSpacing))
                                  : rails.sleeperSpacing;
        // Starting half a spacing in leaves half a spacing before the first sleeper, so on a loop
        // the gap over the seam equals the others.
        for (float d = spacing * 0.5f; d < length; d += spacing) {
            const Frame frame = frameAt(path, d);
            // The box is centred on its origin, so it is raised by half its height to rest at path
            // level.
            append(*mesh, *sleeper, frame.at({rails.offset, rails.sleeperHeight * 0.5f}),
                   Quaternion::lookRotation(frame.forward, Vector3::up()));
        }
    }
    return finished(std::move(mesh), "rails");
}

void MeshBuilder::append(Mesh& into, const Mesh& piece, Vector3 position, Quaternion rotation) {
    // Both offsets must be taken before anything is added. If `into` has 24 vertices and 36
    // indices, the piece's index 5 becomes 29 and its part starting at 0 starts at 36.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(into.indices.size());
    // `into` and `piece` must be different meshes, since adding to the vector being looped over
    // would invalidate the loop.
    for (MeshVertex v : piece.vertices) {
        v.position = rotation * v.position + position;
        // Normals are rotated but not moved, because they are directions.
        v.normal = rotation * v.normal;
        into.vertices.push_back(v);
    }
    for (const std::uint32_t i : piece.indices) {
        into.indices.push_back(base + i);
    }
    if (into.parts.empty() && piece.parts.empty()) {
        return;
    }
    // Parts in use on either side: everything must belong to one.
    if (into.parts.empty() && firstIndex > 0) {
        // Covers the indices that were there before with an untextured part, so they still belong
        // to one once parts exist.
        into.parts.push_back({0, firstIndex, nullptr});
    }
    if (piece.parts.empty()) {
        into.parts.push_back({firstIndex, static_cast<std::uint32_t>(piece.indices.size()), nullptr});
        return;
    }
    for (SubMesh part : piece.parts) {
        // A part counts its indices from the start of its own mesh, so it shifts by what `into`
        // already held.
        part.firstIndex += firstIndex;
        into.parts.push_back(part);
    }
}

} // namespace roadlet::engine

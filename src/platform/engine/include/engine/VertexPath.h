#pragma once
// A Bezier path sampled to vertices about `spacing` apart (evenly by arc length within each
// segment), with the distance along the path at every vertex. Queries by distance interpolate
// between the two vertices around it, found by binary search; the closest-point queries look at
// every piece. A snapshot: rebuild it when the Bezier path's version moves on.
//
// Beyond the ends a distance follows the instruction: Loop wraps it into [0, length), Reverse runs
// back and forth (length + 1 is 1 before the end, -1 is 1 after the start), Stop clamps it to the
// ends. Directions are always the path's own forward direction at the point reached, also while
// running back under Reverse. A closed path's last vertex is its first.

#include "engine/BezierPath.h"
#include "engine/EndOfPathInstruction.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

class VertexPath {
public:
    static constexpr float kDefaultSpacing = 0.1f;

    explicit VertexPath(const BezierPath& path, float spacing = kDefaultSpacing);

    float length() const { return m_Distances.back(); }
    bool closed() const { return m_Closed; }
    // The Bezier path's version this was sampled from.
    std::uint64_t sourceVersion() const { return m_SourceVersion; }
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<float>& distances() const { return m_Distances; }

    Vector3 pointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Unit length.
    Vector3 directionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Faces along the direction with up as near +y as the direction allows.
    Quaternion rotationAtDistance(float distance,
                                  EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    float closestDistanceAlongPath(Vector3 point) const;
    Vector3 closestPointOnPath(Vector3 point) const;

private:
    struct Place {
        std::size_t index; // the vertex before
        float t;           // 0..1 towards the next one
    };
    float resolve(float distance, EndOfPathInstruction end) const;
    Place placeAt(float distance) const;
    // The piece (index) and the fraction along it of the point of the path nearest `point`.
    Place closestPlace(Vector3 point) const;

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Tangents;
    std::vector<float> m_Distances;
    bool m_Closed = false;
    std::uint64_t m_SourceVersion = 0;
};

} // namespace roadlet::engine

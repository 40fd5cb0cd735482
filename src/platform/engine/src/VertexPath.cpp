/*
 * Turns a Bezier path into a polyline with vertices at nearly even arc-length steps, then answers
 * queries by travelled distance or by nearest point on that polyline. The constructor fills three
 * parallel arrays: positions, tangents and running distances. A distance query first goes through
 * resolve, which folds or clamps the distance onto the path, then through placeAt, which finds the
 * piece and the fraction to interpolate at. Nearest-point queries go through closestPlace instead,
 * which scans the whole polyline.
 */
#include "engine/VertexPath.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {
namespace {

// The direction of segment s at t; where a handle sits on its anchor the derivative vanishes at the
// end, so look a little inside, and at a segment without extent along its chord.
Vector3 directionOn(const BezierPath& path, int s, float t) {
    Vector3 d = path.tangentOnSegment(s, t);
    if (d.sqrMagnitude() < 1e-12f) {
        d = path.tangentOnSegment(s, std::clamp(t, 1e-3f, 1.0f - 1e-3f));
    }
    if (d.sqrMagnitude() < 1e-12f) {
        const auto cp = path.segment(s);
        d = cp[3] - cp[0];
    }
    d = d.normalized();
    return d.sqrMagnitude() > 0.0f ? d : Vector3::forward();
}

} // namespace

VertexPath::VertexPath(const BezierPath& path, float spacing)
    : m_Closed(path.closed()), m_SourceVersion(path.version()) {
    // The floor keeps the divisions by spacing finite and positive when zero or a negative spacing
    // is passed.
    spacing = std::max(spacing, 1e-4f);
    const int segments = path.segmentCount();
    // A path without segments still gets one vertex, so front() is valid in the queries; they test
    // for fewer than two vertices before reading index + 1.
    if (segments == 0) {
        m_Vertices.push_back(path.anchors().empty() ? Vector3::zero() : path.anchors().front().position);
        m_Tangents.push_back(Vector3::forward());
        m_Distances.push_back(0.0f);
        return;
    }
    m_Vertices.push_back(path.pointOnSegment(0, 0.0f));
    m_Tangents.push_back(directionOn(path, 0, 0.0f));
    // Arc length along each segment from a fine table of parameters, then vertices at even steps
    // of it.
    std::vector<double> arc;
    for (int s = 0; s < segments; ++s) {
        const auto cp = path.segment(s);
        const double hull = Vector3::distance(cp[0], cp[1]) + Vector3::distance(cp[1], cp[2]) +
                            Vector3::distance(cp[2], cp[3]);
        // About eight table steps per spacing of control hull, which is never shorter than the
        // curve: a hull of 10 at spacing 0.5 gives 160. The lower bound keeps short curves
        // sampled, the upper one limits the table and keeps the cast within int.
        const int fine = static_cast<int>(std::clamp(std::ceil(hull / spacing * 8.0), 16.0, 4.0e6));
        arc.assign(static_cast<std::size_t>(fine) + 1, 0.0);
        Vector3 previous = cp[0];
        for (int k = 1; k <= fine; ++k) {
            const Vector3 p = path.pointOnSegment(s, static_cast<float>(k) / static_cast<float>(fine));
            arc[static_cast<std::size_t>(k)] =
                arc[static_cast<std::size_t>(k) - 1] + Vector3::distance(p, previous);
            previous = p;
        }
        const double segmentLength = arc.back();
        const int steps = std::max(1, static_cast<int>(std::ceil(segmentLength / spacing)));
        // Not reset for each j: the targets only grow, so one forward pass over the table serves
        // the whole segment.
        std::size_t k = 1;
        for (int j = 1; j <= steps; ++j) {
            float t = 1.0f;
            // The last step keeps t at exactly 1, so the segment ends on its anchor. The next
            // segment also begins at j = 1, so the shared anchor is stored once.
            if (j < steps) {
                const double target = segmentLength * j / steps;
                while (k < arc.size() - 1 && arc[k] < target) {
                    ++k;
                }
                // With arc[3] = 2, arc[4] = 3 and a target of 2.5, frac is 0.5 and t is 3.5 /
                // fine.
                const double span = arc[k] - arc[k - 1];
                const double frac = span > 0.0 ? (target - arc[k - 1]) / span : 0.0;
                t = static_cast<float>((static_cast<double>(k - 1) + frac) / fine);
            }
            m_Vertices.push_back(path.pointOnSegment(s, t));
            m_Tangents.push_back(directionOn(path, s, t));
        }
    }
    m_Distances.reserve(m_Vertices.size());
    // Summed in double so that rounding does not pile up on long paths. Lengths are those of the
    // chords, matching the straight interpolation between vertices in the queries.
    double total = 0.0;
    m_Distances.push_back(0.0f);
    for (std::size_t i = 1; i < m_Vertices.size(); ++i) {
        total += Vector3::distance(m_Vertices[i], m_Vertices[i - 1]);
        m_Distances.push_back(static_cast<float>(total));
    }
}

float VertexPath::resolve(float distance, EndOfPathInstruction end) const {
    const float total = length();
    // Coinciding vertices give a path of no length, and the divisions below need a positive total.
    if (total <= 0.0f) {
        return 0.0f;
    }
    switch (end) {
    case EndOfPathInstruction::Loop: {
        // Rounding down also wraps negative distances: with a total of 10, -3 becomes 7, and 10
        // itself becomes 0.
        const float d = distance - std::floor(distance / total) * total;
        return d >= total ? 0.0f : std::max(d, 0.0f);
    }
    case EndOfPathInstruction::Reverse: {
        // One period is there and back: with a total of 10, 13 is turned round to 7, and -3
        // becomes 17, then 3.
        const float period = 2.0f * total;
        float d = distance - std::floor(distance / period) * period;
        if (d > total) {
            d = period - d;
        }
        return std::clamp(d, 0.0f, total);
    }
    case EndOfPathInstruction::Stop:
        break;
    }
    return std::clamp(distance, 0.0f, total);
}

VertexPath::Place VertexPath::placeAt(float distance) const {
    if (m_Vertices.size() < 2) {
        return {0, 0.0f};
    }
    // The vertex before the first greater distance starts the piece. The cap below keeps index + 1
    // valid: the full length lands on the last piece with t = 1.
    auto after = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    std::size_t i =
        after == m_Distances.begin() ? 0 : static_cast<std::size_t>(after - m_Distances.begin()) - 1;
    i = std::min(i, m_Vertices.size() - 2);
    const float span = m_Distances[i + 1] - m_Distances[i];
    const float t = span > 0.0f ? std::clamp((distance - m_Distances[i]) / span, 0.0f, 1.0f) : 0.0f;
    return {i, t};
}

Vector3 VertexPath::pointAtDistance(float distance, EndOfPathInstruction end) const {
    const Place at = placeAt(resolve(distance, end));
    if (m_Vertices.size() < 2) {
        return m_Vertices.front();
    }
    return lerpUnclamped(m_Vertices[at.index], m_Vertices[at.index + 1], at.t);
}

Vector3 VertexPath::directionAtDistance(float distance, EndOfPathInstruction end) const {
    const Place at = placeAt(resolve(distance, end));
    if (m_Vertices.size() < 2) {
        return m_Tangents.front();
    }
    Vector3 d = lerpUnclamped(m_Tangents[at.index], m_Tangents[at.index + 1], at.t).normalized();
    // Opposite tangents can cancel out halfway; the chord of the piece then gives the direction.
    if (d.sqrMagnitude() == 0.0f) {
        d = (m_Vertices[at.index + 1] - m_Vertices[at.index]).normalized();
    }
    return d.sqrMagnitude() > 0.0f ? d : m_Tangents[at.index];
}

Quaternion VertexPath::rotationAtDistance(float distance, EndOfPathInstruction end) const {
    return Quaternion::lookRotation(directionAtDistance(distance, end), Vector3::up());
}

VertexPath::Place VertexPath::closestPlace(Vector3 point) const {
    Place best{0, 0.0f};
    float bestSqr = (point - m_Vertices.front()).sqrMagnitude();
    for (std::size_t i = 0; i + 1 < m_Vertices.size(); ++i) {
        const Vector3 a = m_Vertices[i];
        const Vector3 ab = m_Vertices[i + 1] - a;
        const float lengthSqr = ab.sqrMagnitude();
        // The point's projection onto the piece, clamped to its ends; a piece of no length counts
        // as its start point.
        const float t =
            lengthSqr > 0.0f ? std::clamp(Vector3::dot(point - a, ab) / lengthSqr, 0.0f, 1.0f) : 0.0f;
        const float sqr = (point - (a + ab * t)).sqrMagnitude();
        // Strictly less, so the earliest of equally near places wins.
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = {i, t};
        }
    }
    return best;
}

float VertexPath::closestDistanceAlongPath(Vector3 point) const {
    const Place at = closestPlace(point);
    if (m_Vertices.size() < 2) {
        return 0.0f;
    }
    const float along = Mathf::lerpUnclamped(m_Distances[at.index], m_Distances[at.index + 1], at.t);
    // On a closed path the end is the start.
    return m_Closed && along >= length() ? 0.0f : along;
}

Vector3 VertexPath::closestPointOnPath(Vector3 point) const {
    const Place at = closestPlace(point);
    if (m_Vertices.size() < 2) {
        return m_Vertices.front();
    }
    return lerpUnclamped(m_Vertices[at.index], m_Vertices[at.index + 1], at.t);
}

} // namespace roadlet::engine

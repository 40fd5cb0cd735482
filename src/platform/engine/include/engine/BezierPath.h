#pragma once
// A curve made of cubic Bezier segments through anchor points in 3-D, open or closed. Each anchor may
// carry its own handles (absolute positions of the incoming and outgoing control points); a handle
// left out is derived from the neighbouring anchors: it points along the line from the previous to
// the next anchor (at an open end, from or to the anchor itself) at a third of the distance to the
// neighbour on its side, so anchors alone give a smooth curve and two anchors a straight line.
//
// An open path of n anchors has n - 1 segments, a closed one n (the last runs back to the first).
// Changing the anchors or the closed flag raises the version and calls the change listeners.
//
// Path files ("Path/NAME" -> Path/NAME.json) hold {"closed": bool, "anchors": [...]}, where an anchor
// is either [x, y, z] or {"position": [x, y, z], "in": [x, y, z], "out": [x, y, z]} with either
// handle optional; "closed" defaults to false. At least two anchors.

#include "engine/Vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

class BezierPath {
public:
    struct Anchor {
        Vector3 position;
        std::optional<Vector3> in;
        std::optional<Vector3> out;
    };
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    BezierPath() = default;
    BezierPath(std::vector<Anchor> anchors, bool closed);
    // Anchors alone, every handle derived.
    static BezierPath through(const std::vector<Vector3>& points, bool closed);
    // Reads the path file format above; on failure gives nothing and says why in `problem`.
    static std::optional<BezierPath> fromJson(std::string_view text, std::string& problem);

    // Listeners are not copied with the geometry.
    BezierPath(const BezierPath& other) : m_Anchors(other.m_Anchors), m_Closed(other.m_Closed) {}
    BezierPath& operator=(const BezierPath& other);
    BezierPath(BezierPath&&) = default;
    BezierPath& operator=(BezierPath&&) = default;

    const std::vector<Anchor>& anchors() const { return m_Anchors; }
    bool closed() const { return m_Closed; }
    int segmentCount() const;
    // The four control points of segment i: anchor, its out handle, the next anchor's in handle,
    // the next anchor.
    std::array<Vector3, 4> segment(int i) const;
    Vector3 pointOnSegment(int i, float t) const;
    // The derivative along segment i at t (not normalised; zero where a handle sits on its anchor).
    Vector3 tangentOnSegment(int i, float t) const;

    // The same curve with straight pieces `before` its start and `after` its end (in metres, along
    // the tangents there), for a road that runs on past the part driven on; the segments it had
    // keep their shape. A closed path, or a length of 0 or less, adds nothing at that end.
    BezierPath withStraightEnds(float before, float after) const;

    void setAnchors(std::vector<Anchor> anchors);
    void setAnchor(int index, Anchor anchor);
    void setClosed(bool closed);

    // Goes up by one with every change.
    std::uint64_t version() const { return m_Version; }
    ListenerId addChangeListener(Listener listener);
    void removeChangeListener(ListenerId id);

private:
    Vector3 outHandle(int i) const;
    Vector3 inHandle(int i) const;
    // A handle left out: `side` +1 for the out handle, -1 for the in handle.
    Vector3 derivedHandle(int i, int side) const;
    void changed();

    std::vector<Anchor> m_Anchors;
    bool m_Closed = false;
    std::uint64_t m_Version = 0;
    ListenerId m_NextListener = 1;
    std::vector<std::pair<ListenerId, Listener>> m_Listeners;
};

} // namespace roadlet::engine

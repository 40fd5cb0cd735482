/*
 * Describes a curve as anchors joined by cubic Bezier segments, with handles that are either given
 * or derived from the neighbouring anchors. segment gathers the four control points, and
 * pointOnSegment and tangentOnSegment evaluate them. Derived handles are worked out on each
 * request, so moving one anchor also reshapes the curve around its neighbours. Changes made
 * through the setters or by assignment end in changed, which raises the version and calls the
 * listeners.
 */
#include "engine/BezierPath.h"

#include "JsonVector.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace roadlet::engine {
namespace {

// Takes a bare [x, y, z] or an object with "position" and optional "in" and "out". A handle left
// out stays empty and is derived when asked for. The index goes into the error text.
BezierPath::Anchor readAnchor(const nlohmann::json& value, std::size_t index) {
    const std::string name = "anchor " + std::to_string(index);
    if (value.is_array()) {
        return {readVector3(value, name), std::nullopt, std::nullopt};
    }
    if (!value.is_object() || !value.contains("position")) {
        throw std::invalid_argument(name + " is neither [x, y, z] nor an object with a position");
    }
    BezierPath::Anchor anchor{readVector3(value["position"], name + " position"), std::nullopt, std::nullopt};
    if (value.contains("in")) {
        anchor.in = readVector3(value["in"], name + " in handle");
    }
    if (value.contains("out")) {
        anchor.out = readVector3(value["out"], name + " out handle");
    }
    return anchor;
}

} // namespace

BezierPath::BezierPath(std::vector<Anchor> anchors, bool closed)
    : m_Anchors(std::move(anchors)), m_Closed(closed) {}

BezierPath BezierPath::through(const std::vector<Vector3>& points, bool closed) {
    std::vector<Anchor> anchors;
    anchors.reserve(points.size());
    for (Vector3 p : points) {
        anchors.push_back({p, std::nullopt, std::nullopt});
    }
    return BezierPath(std::move(anchors), closed);
}

// Errors in the content are thrown inside and caught here, so the caller gets nullopt with the
// reason in `problem`. At least two anchors are required, which through() and setAnchors do not
// ask for.
std::optional<BezierPath> BezierPath::fromJson(std::string_view text, std::string& problem) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    try {
        if (!doc.is_object()) {
            throw std::invalid_argument("not a JSON object");
        }
        bool closed = false;
        if (auto c = doc.find("closed"); c != doc.end()) {
            if (!c->is_boolean()) {
                throw std::invalid_argument("\"closed\" is not true or false");
            }
            closed = c->get<bool>();
        }
        auto list = doc.find("anchors");
        if (list == doc.end() || !list->is_array()) {
            throw std::invalid_argument("no \"anchors\" list");
        }
        if (list->size() < 2) {
            throw std::invalid_argument("fewer than two anchors");
        }
        std::vector<Anchor> anchors;
        for (std::size_t i = 0; i < list->size(); ++i) {
            anchors.push_back(readAnchor((*list)[i], i));
        }
        return BezierPath(std::move(anchors), closed);
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Takes over the shape only. The listeners of this path stay registered and are told of the
// change, and its version goes up instead of being copied.
BezierPath& BezierPath::operator=(const BezierPath& other) {
    if (this != &other) {
        m_Anchors = other.m_Anchors;
        m_Closed = other.m_Closed;
        changed();
    }
    return *this;
}

// Four anchors make three segments when open and four when closed, the last leading back to the
// first. Fewer than two make none.
int BezierPath::segmentCount() const {
    const int n = static_cast<int>(m_Anchors.size());
    if (n < 2) {
        return 0;
    }
    return m_Closed ? n : n - 1;
}

Vector3 BezierPath::outHandle(int i) const {
    const Anchor& a = m_Anchors[static_cast<std::size_t>(i)];
    return a.out ? *a.out : derivedHandle(i, +1);
}

Vector3 BezierPath::inHandle(int i) const {
    const Anchor& a = m_Anchors[static_cast<std::size_t>(i)];
    return a.in ? *a.in : derivedHandle(i, -1);
}

Vector3 BezierPath::derivedHandle(int i, int side) const {
    // Along the line from the previous anchor to the next, a third of the way to the neighbour on
    // this side (at an open end the anchor itself stands in for the missing neighbour).
    const int n = static_cast<int>(m_Anchors.size());
    // Adding n before the modulo keeps the index from going negative: anchor 0 of 4 gets 3 as its
    // predecessor.
    const int prev = m_Closed ? (i + n - 1) % n : std::max(i - 1, 0);
    const int next = m_Closed ? (i + 1) % n : std::min(i + 1, n - 1);
    const Vector3& position = m_Anchors[static_cast<std::size_t>(i)].position;
    const Vector3& from = m_Anchors[static_cast<std::size_t>(prev)].position;
    const Vector3& to = m_Anchors[static_cast<std::size_t>(next)].position;
    const Vector3& neighbour = side > 0 ? to : from;
    // For anchors at x = 0, 3 and 9, the middle one gets its out handle at 3 + 6/3 = 5 and its in
    // handle at 3 - 3/3 = 2. On the outer side of an open end the distance is 0, so the handle
    // sits on the anchor.
    return position + (to - from).normalized() *
                          (static_cast<float>(side) * Vector3::distance(neighbour, position) / 3.0f);
}

// Expects an index from 0 to segmentCount() - 1 and does not check it. The modulo matters for the
// last segment of a closed path, which ends at anchor 0.
std::array<Vector3, 4> BezierPath::segment(int i) const {
    const int n = static_cast<int>(m_Anchors.size());
    const int next = (i + 1) % n;
    return {m_Anchors[static_cast<std::size_t>(i)].position, outHandle(i), inHandle(next),
            m_Anchors[static_cast<std::size_t>(next)].position};
}

// The weights add up to 1: t = 0 gives the first anchor, t = 1 the second, and t = 0.5 weighs the
// four points 1/8, 3/8, 3/8 and 1/8. t is not clamped.
Vector3 BezierPath::pointOnSegment(int i, float t) const {
    const auto [p0, p1, p2, p3] = segment(i);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The derivative by t, not a unit vector: its length tells how fast the point moves. At t = 0 it
// is three times the way to the out handle, so it is zero when that handle sits on the anchor.
Vector3 BezierPath::tangentOnSegment(int i, float t) const {
    const auto [p0, p1, p2, p3] = segment(i);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

// Returns a path lengthened by a straight piece of the given length at either end, continuing the
// direction the curve has there. A closed path, or one with fewer than two anchors, comes back
// unchanged.
BezierPath BezierPath::withStraightEnds(float before, float after) const {
    const int n = static_cast<int>(m_Anchors.size());
    if (m_Closed || n < 2 || (before <= 0.0f && after <= 0.0f)) {
        return *this;
    }
    // The direction a path leaves an end in: along its handle, or toward the next point when the
    // handle sits on the anchor.
    auto direction = [](Vector3 from, Vector3 handle, Vector3 neighbour) {
        Vector3 d = handle - from;
        if (d.magnitude() < 1e-6f) {
            d = neighbour - from;
        }
        return d.normalized();
    };
    std::vector<Anchor> anchors = m_Anchors;
    // Both end anchors keep the handles they have now, whatever neighbour they get.
    anchors.front().out = outHandle(0);
    anchors.back().in = inHandle(n - 1);
    if (before > 0.0f) {
        const Vector3 start = m_Anchors.front().position;
        const Vector3 back = direction(start, outHandle(0), m_Anchors[1].position) * -1.0f;
        // Handles at thirds make the new piece straight and evenly paced. For anchors at x = 0 and
        // 9 with `before` 3, its control points are -3, -2, -1 and 0.
        anchors.front().in = start + back * (before / 3.0f);
        const Vector3 lead = start + back * before;
        anchors.insert(anchors.begin(), Anchor{lead, std::nullopt, lead - back * (before / 3.0f)});
    }
    if (after > 0.0f) {
        // Read from m_Anchors, whose indexes have not shifted, since the copy may have gained an
        // anchor at the front.
        const Vector3 end = m_Anchors.back().position;
        const Vector3 on =
            direction(end, inHandle(n - 1), m_Anchors[static_cast<std::size_t>(n - 2)].position) * -1.0f;
        anchors.back().out = end + on * (after / 3.0f);
        const Vector3 tail = end + on * after;
        anchors.push_back(Anchor{tail, tail - on * (after / 3.0f), std::nullopt});
    }
    return BezierPath(std::move(anchors), false);
}

void BezierPath::setAnchors(std::vector<Anchor> anchors) {
    m_Anchors = std::move(anchors);
    changed();
}

void BezierPath::setAnchor(int index, Anchor anchor) {
    // The checked access throws for an index out of range, including a negative one, before
    // anything has changed or a listener is called.
    m_Anchors.at(static_cast<std::size_t>(index)) = std::move(anchor);
    changed();
}

void BezierPath::setClosed(bool closed) {
    // Setting the same value again is no change, so the version stays and listeners are not
    // called.
    if (closed != m_Closed) {
        m_Closed = closed;
        changed();
    }
}

BezierPath::ListenerId BezierPath::addChangeListener(Listener listener) {
    // Ids only count up, so the id of a removed listener does not come to mean a later one.
    const ListenerId id = m_NextListener++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void BezierPath::removeChangeListener(ListenerId id) {
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void BezierPath::changed() {
    // Raised before the calls, so a listener that reads the version sees the new one. A listener
    // removed during the round is still called in it, and one added waits for the next change.
    ++m_Version;
    // A copy: a listener may add or remove listeners.
    const auto listeners = m_Listeners;
    for (const auto& [id, listener] : listeners) {
        listener();
    }
}

} // namespace roadlet::engine

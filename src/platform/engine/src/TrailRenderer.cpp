/*
 * Records where an object has been and draws the path as a ribbon that faces the camera or lies
 * flat. Points live in a ring buffer, oldest first; LateUpdate ages them, drops the expired ones
 * and adds the current position once it is far enough from the newest. Drawing goes the other way,
 * from the head to the oldest point, and puts the object's live position in front. refreshHead
 * must therefore run before ribbonLength or ribbonPoint is used.
 */
#include "engine/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

TrailRenderer::TrailRenderer(int capacity) {
    setCapacity(capacity);
}

void TrailRenderer::setCapacity(int capacity) {
    // At least one slot, since the ring arithmetic takes remainders by the buffer's size. Changing
    // the capacity discards the trail.
    m_Points.assign(static_cast<std::size_t>(std::max(capacity, 1)), Point{});
    clear();
}

void TrailRenderer::clear() {
    m_First = 0;
    m_Count = 0;
}

const TrailRenderer::Point& TrailRenderer::point(int index) const {
    const int n = static_cast<int>(m_Points.size());
    // Index 0 is the oldest point. With 4 slots and m_First 3, index 2 is in slot 1.
    return m_Points[static_cast<std::size_t>((m_First + index) % n)];
}

void TrailRenderer::simulate(float seconds) {
    const int n = static_cast<int>(m_Points.size());
    if (seconds > 0.0f) {
        for (int i = 0; i < m_Count; ++i) {
            m_Points[static_cast<std::size_t>((m_First + i) % n)].age += seconds;
        }
    }
    // Points are stored in order of age, so the check can stop at the first one still young
    // enough.
    while (m_Count > 0 && point(0).age >= time) {
        m_First = (m_First + 1) % n;
        --m_Count;
    }
    // Ageing comes before this exit, so a trail that stops emitting still fades away.
    if (!emitting || gameObject() == nullptr) {
        return;
    }
    const Vector3 here = transform()->position();
    if (m_Count > 0 && Vector3::distance(here, point(m_Count - 1).position) < minVertexDistance) {
        return;
    }
    // A full ring gives up its oldest point, which shortens the tail early but keeps the newest
    // positions.
    if (m_Count == n) {
        m_First = (m_First + 1) % n;
        --m_Count;
    }
    m_Points[static_cast<std::size_t>((m_First + m_Count) % n)] = Point{here, 0.0f};
    ++m_Count;
}

void TrailRenderer::LateUpdate() {
    simulate(Time::deltaTime());
}

void TrailRenderer::OnDisable() {
    // Without this, a trail enabled again somewhere else would be joined to its old place.
    clear();
}

void TrailRenderer::refreshHead() const {
    // The head is the object itself; right on the newest point it would add nothing.
    m_HeadShown = false;
    if (emitting && m_Count > 0 && gameObject() != nullptr) {
        m_Head = transform()->position();
        m_HeadShown = (m_Head - point(m_Count - 1).position).sqrMagnitude() > 1e-10f;
    }
}

int TrailRenderer::ribbonLength() const {
    return m_Count + (m_HeadShown ? 1 : 0);
}

// Index 0 is the front of the ribbon. With a head and 3 points, index 1 becomes point(2), the
// newest, and index 3 becomes point(0), the oldest.
Vector3 TrailRenderer::ribbonPoint(int index) const {
    if (m_HeadShown) {
        if (index == 0) {
            return m_Head;
        }
        --index;
    }
    return point(m_Count - 1 - index).position;
}

Bounds TrailRenderer::worldBounds() const {
    refreshHead();
    Bounds b;
    const int length = ribbonLength();
    if (length < 2) {
        return b;
    }
    // Half the width at the curve's maximum, padded on each axis because the ribbon's edges may
    // point in any direction.
    const float reach = std::fabs(width) * std::max(widthOverLength.maximum(), 0.0f) * 0.5f;
    for (int i = 0; i < length; ++i) {
        const Vector3 p = ribbonPoint(i);
        b.encapsulate(p - Vector3{reach, reach, reach});
        b.encapsulate(p + Vector3{reach, reach, reach});
    }
    return b;
}

void TrailRenderer::collect(WorldBatch& batch) {
    refreshHead();
    const int length = ribbonLength();
    if (length < 2) {
        return;
    }
    // The full length is needed first, because width and colour are looked up by the fraction of
    // it already covered.
    float total = 0.0f;
    for (int i = 1; i < length; ++i) {
        total += Vector3::distance(ribbonPoint(i - 1), ribbonPoint(i));
    }
    WorldObjectStyle style;
    style.sortingOrder = sortingOrder;
    style.sortTriangles = true;
    style.twoSided = true;
    batch.beginObject(nullptr, worldBounds().center(), style);

    const WorldView& view = batch.view();
    const Vector3 flatNormal = transform()->up();
    // The edge pair at point i: its centre plus and minus half its width across the ribbon.
    auto edges = [&](int i, float along, Vector3& left, Vector3& right, Color& color) {
        const Vector3 p = ribbonPoint(i);
        // Neighbours are clamped at both ends, so the first and last tangents come from a single
        // segment.
        const Vector3 before = ribbonPoint(std::max(i - 1, 0));
        const Vector3 after = ribbonPoint(std::min(i + 1, length - 1));
        const Vector3 tangent = (before - after).normalized(); // head-wards
        const Vector3 normal = alignment == Alignment::Flat ? flatNormal : (view.position - p).normalized();
        Vector3 across = Vector3::cross(normal, tangent).normalized();
        // The cross product vanishes when the ribbon runs along the normal or the neighbours
        // coincide; the view's right then keeps the ribbon from collapsing.
        if (across.sqrMagnitude() == 0.0f) {
            across = view.right;
        }
        const float u = total > 0.0f ? along / total : 0.0f;
        const float half = width * widthOverLength.evaluate(u) * 0.5f;
        left = p - across * half;
        right = p + across * half;
        color = colorOverLength.evaluate(u);
    };
    Vector3 prevLeft, prevRight;
    Color prevColor;
    float along = 0.0f;
    edges(0, 0.0f, prevLeft, prevRight, prevColor);
    for (int i = 1; i < length; ++i) {
        along += Vector3::distance(ribbonPoint(i - 1), ribbonPoint(i));
        Vector3 left, right;
        Color color;
        edges(i, along, left, right, color);
        // Each quad starts from the previous edge pair, so segments join without gaps. The texture
        // coordinates restart with each segment.
        batch.addQuad({prevLeft, prevColor, {0.0f, 0.0f}}, {left, color, {0.0f, 1.0f}},
                      {right, color, {1.0f, 1.0f}}, {prevRight, prevColor, {1.0f, 0.0f}});
        prevLeft = left;
        prevRight = right;
        prevColor = color;
    }
}

} // namespace roadlet::engine

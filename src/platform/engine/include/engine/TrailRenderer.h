#pragma once
// A ribbon left behind a moving object (tyre marks, speed streaks).
//
//   - Points: while emitting, the object's world position is dropped as a point whenever it has
//     moved `minVertexDistance` from the last point dropped (the first one at once). Each point
//     lives `time` seconds of scaled game time and is then gone; the oldest goes first. At most
//     `capacity` points are kept (set up front): a new point beyond it pushes out the oldest.
//   - The ribbon runs from the object itself (while emitting; the head moves with it every frame)
//     through the points, newest to oldest. Along its length (0 at the head, 1 at the tail, by
//     distance) it is `width` x `widthOverLength` wide and coloured `colorOverLength` (alpha
//     included).
//   - It faces the camera (turned about its own line towards the viewer), or with `Alignment::Flat`
//     lies flat in the plane whose normal is the object's up (marks on a road).
//   - Points are in world space: they stay where they were dropped. `clear()` drops them all (a
//     teleport, a reset); disabling the component or its object clears it too.
//   - Points are dropped and aged in LateUpdate, after tweens and path followers moved the object.
//     Updating and drawing allocate nothing.
//   - Drawing: one batch object, unlit, two triangles between each pair of neighbours, both sides.

#include "engine/Curve.h"
#include "engine/Gradient.h"
#include "engine/WorldDrawable.h"

#include <vector>

namespace roadlet::engine {

class TrailRenderer : public WorldDrawable {
public:
    enum class Alignment { View, Flat };
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };

    explicit TrailRenderer(int capacity = 64);

    float time = 1.0f;
    float minVertexDistance = 0.1f;
    float width = 0.2f;
    Curve widthOverLength;
    Gradient colorOverLength;
    Alignment alignment = Alignment::View;
    bool emitting = true;
    int sortingOrder = 0;

    void setCapacity(int capacity);
    int capacity() const { return static_cast<int>(m_Points.size()); }
    void clear();

    // Advances by `seconds`: ages the points and, while emitting, drops one where the object stands
    // when it has gone far enough.
    void simulate(float seconds);

    int pointCount() const { return m_Count; }
    // A dropped point, 0 the oldest.
    const Point& point(int index) const;

    void LateUpdate() override;
    void OnDisable() override;
    Bounds worldBounds() const override;
    void collect(WorldBatch& batch) override;

private:
    // The ribbon's points, head first: the object's position while emitting, then the dropped
    // points newest to oldest. The head is read once per bounds or drawing (refreshHead).
    void refreshHead() const;
    int ribbonLength() const;
    Vector3 ribbonPoint(int index) const;

    std::vector<Point> m_Points; // a ring of `capacity`
    int m_First = 0;
    int m_Count = 0;
    mutable Vector3 m_Head;
    mutable bool m_HeadShown = false;
};

} // namespace roadlet::engine

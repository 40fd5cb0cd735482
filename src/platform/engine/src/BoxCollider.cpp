/*
 * Holds a box's size and centre and derives its footprint on the x/z plane; both setters mark the
 * shape as changed.
 */
#include "engine/BoxCollider.h"

#include "engine/Math.h"
#include "engine/Transform.h"

namespace roadlet::engine {

void BoxCollider::setSize(Vector3 size) {
    m_Size = size;
    markShapeChanged();
}

void BoxCollider::setCenter(Vector3 center) {
    m_Center = center;
    markShapeChanged();
}

Collider::Footprint BoxCollider::footprint() const {
    // A collider without an object counts as unscaled.
    Vector3 s = transform() != nullptr ? transform()->lossyScale() : Vector3::one();
    Footprint fp;
    fp.halfX = 0.5f * m_Size.x * s.x;
    fp.halfZ = 0.5f * m_Size.z * s.z;
    // The centre is scaled but neither turned nor moved to the object's position.
    fp.centerX = m_Center.x * s.x;
    fp.centerZ = m_Center.z * s.z;
    return fp;
}

} // namespace roadlet::engine

#pragma once
// A box on the ground plane: its size and centre in the object's own space (the x and z of both
// count, scaled by the object's scale). See engine/Collider.h for contacts and triggers.

#include "engine/Collider.h"
#include "engine/Vector.h"

namespace roadlet::engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return m_Size; }
    void setSize(Vector3 size);
    Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center);

    Footprint footprint() const override;

private:
    Vector3 m_Size = Vector3::one();
    Vector3 m_Center;
};

} // namespace roadlet::engine

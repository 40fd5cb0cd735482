#pragma once
// The membership card every pooled object carries: its pool, its hidden resting parent, when it was
// last put back, and the transform values it was made with (restored on every spawn).

#include "engine/Math.h"
#include "engine/Transform.h"

#include <string>

namespace roadlet {

struct PoolDetail;

class PoolabledObjcet : public engine::Component {
public:
    std::string id;
    engine::Transform* poolParent = nullptr;
    const PoolDetail* data = nullptr;
    double inPoolTime = 0.0;
    bool isUI = false;
    engine::RectTransform* m_RectTrans = nullptr;
    engine::Vector2 m_OffsetMin;
    engine::Vector2 m_OffsetMax;
    engine::Vector2 m_SizeDelta;
    engine::Vector3 m_LocalScale;
    engine::Vector3 m_EulerAngles;
    bool m_FirstCreate = true;

    // Captures the transform values to restore later.
    void Init(const PoolDetail* detail, bool ui, engine::Transform* parent, std::string poolId);
    // Puts the captured values back (local position zero).
    void RestoreTransform();

    // A reused object re-runs its start-up code: "Start" goes to it and its children, except on its
    // very first activation.
    void OnEnable() override;
};

} // namespace roadlet

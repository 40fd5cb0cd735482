/*
 * Remembers a pooled object's original transform values and repeats its start-up on reuse. Init
 * must run before RestoreTransform, and OnEnable does nothing until Init has set data.
 */
#include "ui/PoolabledObjcet.h"

#include "engine/GameObject.h"
#include "ui/PoolDetail.h"

namespace roadlet {

void PoolabledObjcet::Init(const PoolDetail* detail, bool ui, engine::Transform* parent, std::string poolId) {
    data = detail;
    isUI = ui;
    poolParent = parent;
    id = std::move(poolId);
    m_FirstCreate = true;
    engine::Transform& t = gameObject()->transform();
    m_LocalScale = t.localScale();
    m_EulerAngles = t.localEulerAngles();
    m_RectTrans = gameObject()->rectTransform();
    if (isUI && m_RectTrans != nullptr) {
        m_OffsetMin = m_RectTrans->offsetMin();
        m_OffsetMax = m_RectTrans->offsetMax();
        m_SizeDelta = m_RectTrans->sizeDelta();
    }
}

void PoolabledObjcet::RestoreTransform() {
    engine::Transform& t = gameObject()->transform();
    // The position is not captured, so it becomes zero; the UI offsets and size are written after
    // it so that they decide the final rectangle.
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalScale(m_LocalScale);
    t.setLocalEulerAngles(m_EulerAngles);
    if (isUI && m_RectTrans != nullptr) {
        m_RectTrans->setOffsetMin(m_OffsetMin);
        m_RectTrans->setOffsetMax(m_OffsetMax);
        m_RectTrans->setSizeDelta(m_SizeDelta);
    }
}

void PoolabledObjcet::OnEnable() {
    if (data == nullptr || !data->sendMessage()) {
        return;
    }
    // The flag is used up only in pools with sendMessage on.
    if (m_FirstCreate) {
        m_FirstCreate = false;
        return;
    }
    gameObject()->broadcastMessage("Start");
}

} // namespace roadlet

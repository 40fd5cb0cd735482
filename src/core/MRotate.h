#pragma once
// A turn by Euler angles (degrees) over a given time along the chosen ease, from the angles the
// object has when the turn starts (each in [0, 360)). Each step gives the absolute angles for that
// step, not a change; the step that passes the duration gives exactly start + turn and ends it,
// whatever the ease.

#include "core/MActionCore.h"

namespace roadlet {

class MRotate : public MActionCore {
public:
    void InitData() override;
    void DOKill() override;

    engine::Vector3 target() const { return m_Target; }
    engine::Vector3 core() const { return m_Core; }

protected:
    using MActionCore::StartWith;
    ISpecificAction* StartWith(engine::Vector3 target, float actionTime) override;
    engine::Vector3 StepVector() override;

private:
    void ClearOwnState();

    engine::Vector3 m_Current;
    engine::Vector3 m_Target;
    engine::Vector3 m_Core;
};

} // namespace roadlet

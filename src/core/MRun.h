#pragma once
// A run that ramps its speed from 0 to a target speed over a given time (gaining V/T per second)
// and then keeps it. Each step gives the distance of that step (speed × step). The completion
// callback runs once, on the step that passes the ramp time; the run itself goes on until it is
// killed or paused and is never `isDone`. With no ramp time the run is at full speed at once.

#include "core/MActionCore.h"

namespace roadlet {

class MRun : public MActionCore {
public:
    void InitData() override;
    void DOKill() override;

    float speed() const { return m_Speed; }
    float target() const { return m_Target; }
    float a() const { return m_A; }

protected:
    using MActionCore::StartWith;
    ISpecificAction* StartWith(float target, float actionTime) override;
    float StepValue() override;

private:
    void ClearOwnState();

    float m_Speed = 0.0f;
    float m_T = 0.0f;
    float m_A = 0.0f;
    float m_Target = 0.0f;
};

} // namespace roadlet

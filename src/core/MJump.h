#pragma once
// A jump of a given peak height over a given time: the height follows the parabola
// h(t) = v0·t − a·t²/2 with a = 8·H/T² and v0 = 4·H/T, which is H at T/2 and 0 again at T. Each step
// gives the rise since the last step (negative on the way down), so the rises add up to the height.
// The step on which the elapsed time reaches T ends the jump and lands the body where it took off
// (the steps seldom meet T exactly). A jump with no duration ends on its first step without rising.

#include "core/MActionCore.h"

namespace roadlet {

class MJump : public MActionCore {
public:
    void InitData() override;
    void DOKill() override;

    float target() const { return m_Target; }
    float currentHeight() const { return m_CurrentHeight; }
    float v0() const { return m_V0; }
    float a() const { return m_A; }

protected:
    using MActionCore::StartWith;
    ISpecificAction* StartWith(float target, float actionTime) override;
    float StepValue() override;

private:
    void ClearOwnState();

    float m_V0 = 0.0f;
    float m_A = 0.0f;
    float m_CurrentHeight = 0.0f;
    float m_LastHeight = 0.0f;
    float m_Target = 0.0f;
};

} // namespace roadlet

#pragma once
// A move by a displacement over a given time along the chosen ease. Each step gives the
// displacement since the last step. The step on which the elapsed time first passes the duration
// ends the move with what is left of the way, so the steps always add up to the whole displacement
// (next to nothing is left when the steps met the duration; a move of no duration makes the whole
// way on its first step).

#include "core/MActionCore.h"

namespace roadlet {

class MMove : public MActionCore {
public:
    void InitData() override;
    void DOKill() override;

    engine::Vector3 target() const { return m_Target; }
    // The eased displacement reached so far.
    engine::Vector3 last() const { return m_Last; }

protected:
    using MActionCore::StartWith;
    ISpecificAction* StartWith(engine::Vector3 target, float actionTime) override;
    engine::Vector3 StepVector() override;

private:
    void ClearOwnState();

    engine::Vector3 m_Current;
    engine::Vector3 m_Target;
    engine::Vector3 m_Core;
    engine::Vector3 m_Last;
};

} // namespace roadlet

/*
 * Steps a frame index through a span of key frames, writing one frame to the transform per physics
 * step. Starting records the pose to return to, and both stopping and completing write that pose
 * back. FixedUpdate checks delay first, then the wait between rounds, then the frame; the last
 * frame leads either to another round or to completion.
 */
#include "core/AnimationCore.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <utility>

namespace roadlet {

void AnimationCore::Awake() {
    MComponent::Awake();
    m_Trans = transform();
    m_RectTrans = gameObject()->rectTransform();
    m_IsUI = m_RectTrans != nullptr;
}

void AnimationCore::OnDestroy() {
    MComponent::OnDestroy();
    m_OnComplete.removeAll();
}

void AnimationCore::setRunAnimation(bool run) {
    if (run == m_Run) {
        return;
    }
    // Set before ResetData, which puts the flag back to false when there are no frames.
    m_Run = run;
    if (run) {
        ResetData();
    } else {
        BackToCore();
    }
}

void AnimationCore::SetFrames(std::vector<AnimationData> frames) {
    m_OwnData = std::move(frames);
    // The span only views m_OwnData, so it must be pointed at the new storage after each move.
    m_CurrentData = m_OwnData;
}

void AnimationCore::ResetData() {
    if (m_Trans == nullptr) {
        m_Trans = transform();
    }
    m_CurrentFrame = 0;
    m_TargetFrame = 0;
    if (m_CurrentData.empty()) {
        m_Run = false;
        return;
    }
    m_TargetFrame = static_cast<int>(m_CurrentData.size());
    m_WaitNextRound = false;
    m_Loop = false;
    m_RandomWaitTime = false;
    m_RunTimes = 0;
    m_Wait = 0.0f;
    m_CurrentWaitTime = 0.0f;
    m_Delay = 0.0f;
    m_CorePosition = m_Trans->localPosition();
    m_CoreScale = m_Trans->localScale();
    m_CoreRotate = m_Trans->localEulerAngles();
    if (m_ReplaceAttr) {
        // Replaced values come back to where the animation ends.
        const AnimationData& last = m_CurrentData.back();
        if (last.position) {
            // Scaled as in ApplyFrame: a last x of 50 gives 0.5 off the UI and 50 on it.
            m_CorePosition = *last.position * PositionFactor();
        }
        if (last.scale) {
            m_CoreScale = *last.scale;
        }
        if (last.rotation) {
            m_CoreRotate = *last.rotation;
        }
    }
}

void AnimationCore::BackToCore() {
    m_CurrentFrame = 0;
    m_TargetFrame = 0;
    if (m_Trans == nullptr) {
        return;
    }
    m_Trans->setLocalPosition(m_CorePosition);
    m_Trans->setLocalScale(m_CoreScale);
    m_Trans->setLocalEulerAngles(m_CoreRotate);
}

void AnimationCore::FixedUpdate() {
    if (!m_Run) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    if (m_Delay > 0.0f) {
        // The step that uses up the delay plays no frame: 0.05 s with steps of 0.02 s skips three.
        m_Delay -= step;
        return;
    }
    if (m_WaitNextRound && m_CurrentWaitTime > 0.0f) {
        m_CurrentWaitTime -= step;
        return;
    }
    // The index is checked against the span itself, as the frames may have been swapped for a
    // shorter list since m_TargetFrame was set.
    if (m_CurrentFrame < 0 || m_CurrentFrame >= static_cast<int>(m_CurrentData.size())) {
        OnCompleteAction();
        return;
    }
    ApplyFrame(m_CurrentData[static_cast<std::size_t>(m_CurrentFrame)]);
    m_CurrentFrame += 1;
    if (m_CurrentFrame >= m_TargetFrame) {
        if (m_Loop || m_RunTimes > 0) {
            OnNextRoundAction();
        } else {
            OnCompleteAction();
        }
    }
}

void AnimationCore::ApplyFrame(const AnimationData& frame) {
    const float factor = PositionFactor();
    if (m_ReplaceAttr) {
        if (frame.position) {
            m_Trans->setLocalPosition(*frame.position * factor);
        }
        if (frame.scale) {
            m_Trans->setLocalScale(*frame.scale);
        }
        if (frame.rotation) {
            m_Trans->setLocalEulerAngles(*frame.rotation);
        }
        return;
    }
    if (frame.position) {
        m_Trans->setLocalPosition(m_CorePosition + *frame.position * factor);
    }
    if (frame.scale) {
        m_Trans->setLocalScale(frame.ChangeScale(m_CoreScale));
    }
    if (frame.rotation) {
        // Builds on the current angles, not the core ones, so three frames of 10 degrees end at
        // 30, and a further round carries on from there.
        m_Trans->setLocalEulerAngles(m_Trans->localEulerAngles() + *frame.rotation);
    }
}

void AnimationCore::OnNextRoundAction() {
    m_CurrentFrame = 0;
    m_WaitNextRound = true;
    m_CurrentWaitTime = m_Wait;
    if (m_RandomWaitTime) {
        m_CurrentWaitTime *= engine::Random::shared().range(0.5f, 1.0f);
    }
    // Counts repeats after the first round, so 2 plays three rounds; looping uses them up too.
    if (m_RunTimes > 0) {
        m_RunTimes -= 1;
    }
}

void AnimationCore::OnCompleteAction() {
    m_WaitNextRound = false;
    // Cleared before the event fires, so that a listener can start the animation again;
    // setRunAnimation(true) would otherwise return early. The pose is restored first for the same
    // reason, as a restart records it anew.
    m_Run = false;
    BackToCore();
    m_OnComplete.invoke();
}

} // namespace roadlet

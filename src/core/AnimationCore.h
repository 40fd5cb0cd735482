#pragma once
// Plays key frames on its object, one frame per physics step.
//
// Frames either replace the transform's local values (position, scale, Euler angles, where a frame
// has them) or offset them from the values the object had when the animation started: position
// core + frame, scale core × frame, angles turned on by the frame each step. Positions are in
// canvas units on UI objects and in hundredths of a unit elsewhere.
//
// `setRunAnimation(true)` starts from the first frame with the settings cleared; set the loop,
// repeats, waits and delay (see core/Extension.h) after starting. A round ends on the last frame: the
// next one follows after the wait while looping or while repeats are left, otherwise the object
// returns to where it started and `m_OnComplete` fires. `setRunAnimation(false)` stops and returns it
// there as well. Without frames it does not start.

#include "core/AnimationData.h"
#include "core/Event.h"
#include "core/MComponent.h"
#include "engine/Transform.h"
#include "engine/Vector.h"

#include <span>
#include <vector>

namespace roadlet {

class Extension;

class AnimationCore : public MComponent {
public:
    using AnimationEvent = Event<>;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    bool runAnimation() const { return m_Run; }
    void setRunAnimation(bool run);
    bool isRunning() const { return m_CurrentFrame < m_TargetFrame; }

    // The frames to play (copied; used from the next start).
    void SetFrames(std::vector<AnimationData> frames);
    bool replaceAttr() const { return m_ReplaceAttr; }
    void setReplaceAttr(bool replace) { m_ReplaceAttr = replace; }

    int currentFrame() const { return m_CurrentFrame; }
    int targetFrame() const { return m_TargetFrame; }
    bool loop() const { return m_Loop; }
    int runTimes() const { return m_RunTimes; }
    float wait() const { return m_Wait; }
    float delay() const { return m_Delay; }
    bool waitingNextRound() const { return m_WaitNextRound && m_CurrentWaitTime > 0.0f; }
    engine::Vector3 corePosition() const { return m_CorePosition; }
    AnimationEvent& onComplete() { return m_OnComplete; }

protected:
    virtual void ResetData();
    virtual void BackToCore();
    virtual void OnCompleteAction();
    virtual void OnNextRoundAction();
    // Frames that outlive the animation (shared patterns): played without a copy.
    void UseFrames(std::span<const AnimationData> frames) { m_CurrentData = frames; }
    std::span<const AnimationData> frames() const { return m_CurrentData; }
    void setTargetFrame(int frame) { m_TargetFrame = frame; }

private:
    friend class Extension;
    void ApplyFrame(const AnimationData& frame);
    float PositionFactor() const { return m_IsUI ? 1.0f : 0.01f; }

    bool m_IsUI = false;
    engine::RectTransform* m_RectTrans = nullptr;
    engine::Transform* m_Trans = nullptr;
    bool m_ReplaceAttr = false;
    std::span<const AnimationData> m_CurrentData;
    std::vector<AnimationData> m_OwnData;
    int m_CurrentFrame = 0;
    int m_TargetFrame = 0;
    engine::Vector3 m_CorePosition;
    engine::Vector3 m_CoreScale = engine::Vector3::one();
    engine::Vector3 m_CoreRotate;
    bool m_WaitNextRound = false;
    bool m_Run = false;
    bool m_Loop = false;
    bool m_RandomWaitTime = false;
    int m_RunTimes = 0;
    float m_Wait = 0.0f;
    float m_CurrentWaitTime = 0.0f;
    float m_Delay = 0.0f;
    AnimationEvent m_OnComplete;
};

} // namespace roadlet

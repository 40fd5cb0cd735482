#pragma once
// The base of the four physics-step actions (MJump, MRun, MMove, MRotate). An action does nothing
// by itself: its owner (MAction) calls Tick once per physics step and applies what it returns, so
// its timing is counted in fixed steps (the unscaled fixed step with SetUpdate(true)).
//
// Life: idle until DoAction; playing until its end (jump: elapsed >= duration; move and rotate:
// elapsed > duration; a run never ends) or DOKill; pause freezes it where it is. A jump, move or
// rotate that ends is `isDone` and runs its completion callback once.
//
// Throttle: a DoAction while the action still runs is ignored when it comes no more than
// `minTriggerTime` real seconds after the last accepted one (with the default 0, a second start in
// the same frame). A finished action accepts the next start at once.

#include "core/ISpecificAction.h"
#include "core/SpecificActionData.h"
#include "core/Trace.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <functional>
#include <vector>

namespace roadlet {

class MActionCore : public engine::Component, public ISpecificAction {
public:
    using ActionList = std::vector<engine::Handle<MActionCore>>;

    // The action T on `target` (added when missing), set up from `data` and appended to
    // `actionList`; null (with a log line) when the data is not active.
    template <class T>
    static T* InitAction(engine::GameObject* target, const SpecificActionData& data, ActionList& actionList) {
        if (!data.active || target == nullptr) {
            Trace::Log("当前动作没激活", typeName<T>());
            return nullptr;
        }
        T* action = target->getComponent<T>();
        if (action == nullptr) {
            action = target->addComponent<T>();
        }
        action->InitData();
        action->SetUpdate(data.update);
        action->SetMinTriggerTime(data.minTriggerTime);
        actionList.emplace_back(action);
        return action;
    }

    ActionType actionType() const override { return m_ActionType; }
    bool startAction() const override { return m_StartAction; }
    // Back to the state of a fresh action (the ease is kept).
    virtual void InitDefaultData();
    void OnDestroy() override;

    bool pause() const override { return !m_StartAction || m_Pause; }
    // Only a started action can be paused or resumed.
    void setPause(bool pause) override;
    bool isDone() const override { return m_IsDone; }
    void setIsDone(bool done) { m_IsDone = done; }
    bool isLoop() const override { return m_IsLoop; }
    void setIsLoop(bool loop) override { m_IsLoop = loop; }
    bool isPlaying() const override { return m_StartAction && !m_Pause; }
    // Stops and forgets: idle, no callback, Linear ease, no trigger recorded. The kinds clear their
    // own state as well.
    void DOKill() override;

    MActionCore* SetUpdate(bool update) override;
    MActionCore* SetMinTriggerTime(float minTriggerTime) override;
    MActionCore* OnComplete(std::function<void()> callback) override;
    MActionCore* SetEase(engine::ActionEase ease) override;

    // True when a start is accepted now (and records its time); false inside the throttle interval.
    bool CheckMinTriggerTime();

    float actionTime() const { return m_ActionTime; }
    float currentActionTime() const { return m_CurrentActionTime; }
    float lastTriggerTime() const { return m_LastTriggerTime; }
    float minTriggerTime() const { return m_MinTriggerTime; }
    bool update() const { return m_Update; }
    engine::ActionEase ease() const { return m_Ease; }

protected:
    MActionCore() = default;

    // A target or a step of the kind this action does not take.
    ISpecificAction* StartWith(float target, float actionTime) override;
    ISpecificAction* StartWith(engine::Vector3 target, float actionTime) override;
    float StepValue() override { return 0.0f; }
    engine::Vector3 StepVector() override { return engine::Vector3::zero(); }

    // The time one Tick advances.
    float StepTime() const;
    // Runs the completion callback. The callback may start, kill or re-arm this action.
    void Complete();

    bool m_StartAction = false;
    float m_ActionTime = 0.0f;
    float m_CurrentActionTime = 0.0f;
    float m_LastTriggerTime = -1.0f;
    float m_MinTriggerTime = 0.0f;
    bool m_Update = false;
    bool m_Pause = false;
    engine::ActionEase m_Ease = engine::ActionEase::Linear;
    ActionType m_ActionType = ActionType::jump;
    std::function<void()> m_OnComplete;
    bool m_IsDone = false;
    bool m_IsLoop = false;

private:
    void SetCallback(std::function<void()> callback);
    // Counts every change of the callback, so that Complete can tell whether the callback it ran
    // replaced or cleared itself.
    unsigned m_CallbackVersion = 0;
};

} // namespace roadlet

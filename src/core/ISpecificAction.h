#pragma once
// What MAction asks of each of its actions. Jump and run take and give a float (a height, a
// speed; a step's rise, a step's distance), move and rotate a 3-vector (a displacement, Euler angles
// in degrees; a step's displacement, the step's absolute angles). A target or a step of the other
// kind is ignored (nothing starts, the step gives zero).
//
// The setters store their value and return the action, so calls chain:
//     jump->SetUpdate(true)->SetMinTriggerTime(0.5f)->OnComplete(land);

#include "core/ActionType.h"
#include "engine/Easing.h"
#include "engine/Vector.h"

#include <concepts>
#include <functional>

namespace roadlet {

template <class T>
concept ActionValue = std::same_as<T, float> || std::same_as<T, engine::Vector3>;

class ISpecificAction {
public:
    virtual ~ISpecificAction() = default;

    virtual void InitData() = 0;
    // Starts the action towards `target` over `actionTime` seconds (unless it is throttled).
    template <ActionValue T>
    ISpecificAction* DoAction(T target, float actionTime) {
        return StartWith(target, actionTime);
    }
    // One physics step: this step's output, zero while paused or not started.
    template <ActionValue T>
    T Tick() {
        if constexpr (std::same_as<T, float>) {
            return StepValue();
        } else {
            return StepVector();
        }
    }
    virtual ActionType actionType() const = 0;
    virtual ISpecificAction* SetUpdate(bool update) = 0;
    virtual ISpecificAction* SetMinTriggerTime(float minTriggerTime) = 0;
    virtual ISpecificAction* OnComplete(std::function<void()> callback) = 0;
    virtual ISpecificAction* SetEase(engine::ActionEase ease) = 0;
    virtual bool pause() const = 0;
    virtual void setPause(bool pause) = 0;
    virtual bool isLoop() const = 0;
    virtual void setIsLoop(bool loop) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isDone() const = 0;
    virtual bool startAction() const = 0;
    virtual void DOKill() = 0;

protected:
    virtual ISpecificAction* StartWith(float target, float actionTime) = 0;
    virtual ISpecificAction* StartWith(engine::Vector3 target, float actionTime) = 0;
    virtual float StepValue() = 0;
    virtual engine::Vector3 StepVector() = 0;
};

} // namespace roadlet

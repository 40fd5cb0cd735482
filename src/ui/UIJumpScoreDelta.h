#pragma once
// The settings of a floating text being shown, set in a chain after UIJumpScore::Show:
//
//     UIJumpScore::Show(gold).SetSpawn(button).SetTarget(wallet).SetColor(yellow);
//
// Every setter does nothing when the text could not be shown.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <functional>

namespace roadlet {

class UIJumpScorePrefab;

class UIJumpScoreDelta {
public:
    UIJumpScoreDelta& SetSize(int size);
    // A transform (followed to its canvas point when the motion starts) or a canvas point; each
    // form clears the other.
    UIJumpScoreDelta& SetSpawn(engine::Transform* spawn);
    UIJumpScoreDelta& SetSpawn(engine::Vector2 spawnPosition);
    UIJumpScoreDelta& SetTarget(engine::Transform* target);
    UIJumpScoreDelta& SetTarget(engine::Vector2 targetPosition);
    UIJumpScoreDelta& SetPath(bool usePath);
    UIJumpScoreDelta& SetFade(bool useFade);
    UIJumpScoreDelta& SetDrift(bool useDrift);
    // true: the motion runs on unscaled time.
    UIJumpScoreDelta& SetUpdate(bool useUpdate);
    UIJumpScoreDelta& SetScale(float targetScale);
    UIJumpScoreDelta& SetColor(engine::Color color);
    // Seconds before the flight, 0..9999.
    UIJumpScoreDelta& SetDelayTime(float delayTime);
    // Seconds of the flight, 0.2..9999.
    UIJumpScoreDelta& SetActionTime(float actionTime);
    // Called once the text has landed and gone back to its pool.
    UIJumpScoreDelta& SetActionTime(std::function<void()> actionDone);

    // The text being shown, or null.
    UIJumpScorePrefab* prefab() const { return m_Prefab.get(); }

protected:
    engine::Handle<UIJumpScorePrefab> m_Prefab;
};

} // namespace roadlet

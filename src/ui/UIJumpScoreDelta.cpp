/*
 * Each setter writes one setting straight into the fields of the text being shown and returns the
 * same object for chaining. The handle is checked on every call, because the text may be gone by
 * then. Chain the setters right after Show: RunAction reads the start, target and look 0.03 s
 * later, and the text object is pooled, so it may be showing something else later on.
 */
#include "ui/UIJumpScoreDelta.h"

#include "ui/UIJumpScorePrefab.h"

#include <algorithm>

namespace roadlet {

UIJumpScoreDelta& UIJumpScoreDelta::SetSize(int size) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->fontSize = size;
    }
    return *this;
}

// The point is left alone, because RunAction prefers a live transform and falls back to
// spawnPosition if it is gone.
UIJumpScoreDelta& UIJumpScoreDelta::SetSpawn(engine::Transform* spawn) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->spawn = spawn;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetSpawn(engine::Vector2 spawnPosition) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->spawnPosition = spawnPosition;
        // An earlier transform would otherwise win over the point.
        p->spawn = nullptr;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetTarget(engine::Transform* target) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->target = target;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetTarget(engine::Vector2 targetPosition) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->targetPosition = targetPosition;
        // Without the flag RunAction would ignore the point and fly 300 units up.
        p->hasTargetPosition = true;
        p->target = nullptr;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetPath(bool usePath) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->usePath = usePath;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetFade(bool useFade) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->useFade = useFade;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetDrift(bool useDrift) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->useDrift = useDrift;
    }
    return *this;
}

// Affects only the motion tweens; the short wait before them was already started by Show on
// unscaled time.
UIJumpScoreDelta& UIJumpScoreDelta::SetUpdate(bool useUpdate) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->useUpdate = useUpdate;
    }
    return *this;
}

// At 1 no scale tween is made, since the text has already popped up to that size.
UIJumpScoreDelta& UIJumpScoreDelta::SetScale(float targetScale) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->targetScale = targetScale;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetColor(engine::Color color) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->color = color;
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetDelayTime(float delayTime) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->delayTime = std::clamp(delayTime, 0.0f, 9999.0f);
    }
    return *this;
}

UIJumpScoreDelta& UIJumpScoreDelta::SetActionTime(float actionTime) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        // A value of 0.05 becomes 0.2, so the flight never has zero length.
        p->actionTime = std::clamp(actionTime, 0.2f, 9999.0f);
    }
    return *this;
}

// This overload sets the callback, not a time. A later call replaces the earlier callback.
UIJumpScoreDelta& UIJumpScoreDelta::SetActionTime(std::function<void()> actionDone) {
    if (UIJumpScorePrefab* p = m_Prefab.get()) {
        p->actionDone = std::move(actionDone);
    }
    return *this;
}

} // namespace roadlet

/*
 * Triggers the idle and start animations and sets the playback speed for each; without an animator
 * both calls do nothing.
 */
#include "driving/AnimatorController.h"

#include "core/StaticResets.h"
#include "engine/GameObject.h"

namespace roadlet {
namespace {
// Registers the reset during static initialisation, before an instance exists.
const bool registered = (StaticResets::add(&AnimatorController::resetToStartup), true);
} // namespace

void AnimatorController::resetToStartup() {
    (void)registered;
    s_SendGoodsTime = nullptr;
}

void AnimatorController::Awake() {
    if (m_Animator == nullptr) {
        m_Animator = gameObject()->getComponentInChildren<engine::Animator>(true);
    }
}

void AnimatorController::Start() {
    ActiveIdle();
}

void AnimatorController::OnEnable() {
    ActiveIdle();
}

void AnimatorController::ActiveIdle() {
    if (m_Animator == nullptr) {
        return;
    }
    m_Animator->setTrigger("idle");
    // Undoes the stretch that ActiveStart leaves on the animator.
    m_Animator->speed = 1.0f;
}

void AnimatorController::ActiveStart() {
    if (m_Animator == nullptr) {
        return;
    }
    float wait = s_SendGoodsTime ? s_SendGoodsTime() : kDefaultSendGoodsTime;
    m_Animator->setTrigger("start");
    // A 3 second clip over a 2 second wait plays at 1.5; a wait of zero or less would break the
    // division, so it plays at 1.
    m_Animator->speed = wait > 0.0f ? m_AnimatorTime / wait : 1.0f;
}

} // namespace roadlet

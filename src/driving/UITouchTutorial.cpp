/*
 * Grows and fades the hint in, keeps it pulsing, and shrinks it away again. Start leaves the
 * object inactive, and Show and Hide each kill the running tweens before starting their own.
 */
#include "driving/UITouchTutorial.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Utils.h"

namespace roadlet {

using namespace engine;

void UITouchTutorial::Awake() {
    UISingletonComponent<UITouchTutorial>::Awake();
    m_CanvasGroup = gameObject()->getComponent<CanvasGroup>();
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = gameObject()->addComponent<CanvasGroup>();
    }
}

void UITouchTutorial::Start() {
    Utils::DOKill(gameObject());
    m_CanvasGroup->alpha = 0.0f;
    transform()->setLocalScale(Vector3::zero());
    gameObject()->setActive(false);
}

bool UITouchTutorial::isShowing() const {
    return gameObject()->activeSelf();
}

void UITouchTutorial::Show() {
    // Also stops a Hide in progress, whose completion would otherwise deactivate the object just
    // shown again.
    Utils::DOKill(gameObject());
    m_CanvasGroup->alpha = 0.0f;
    transform()->setLocalScale(Vector3::zero());
    Utils::DOFade(m_CanvasGroup, 1.0f, 0.25f);
    Utils::DOScale(transform(), 1.0f, 0.5f, UIEase::OutBack, 0.0f, [this] {
        // Starts only once the growing has ended, since both tweens write the scale.
        Tweens::shakeScale(transform(), 1.0f, 0.1f, 2, 90.0f, true).setLoops(-1).setUpdate(true);
    });
    gameObject()->setActive(true);
}

void UITouchTutorial::Hide() {
    // The endless pulse would fight the shrinking.
    Utils::DOKill(gameObject());
    Utils::DOFade(m_CanvasGroup, 0.0f, 0.25f, 0.25f);
    GameObject* self = gameObject();
    // Deactivation waits for the shrink to end; done at once, it would cut the animation off.
    Utils::DOScale(transform(), 0.0f, 0.5f, UIEase::InBack, 0.0f, [self] { self->setActive(false); });
}

} // namespace roadlet

/*
 * Brings one picture on screen by tweening its canvas group's alpha and, for two of the three
 * types, its scale or position. Awake secures the canvas group and records the resting position,
 * so it must run before Init or Show. Init returns the picture to that rest state, while Show
 * starts from wherever the picture stands.
 */
#include "driving/UIStartDeliverCartoon.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "ui/Utils.h"

namespace roadlet {

using namespace engine;

void UIStartDeliverCartoon::Awake() {
    m_CanvasGroup = gameObject()->getComponent<CanvasGroup>();
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = gameObject()->addComponent<CanvasGroup>();
    }
    m_Home = transform()->localPosition();
}

void UIStartDeliverCartoon::Init() {
    Utils::DOKill(gameObject());
    m_CanvasGroup->alpha = 0.0f;
    transform()->setLocalPosition(m_Home);
    transform()->setLocalScale(Vector3::one());
}

void UIStartDeliverCartoon::Show(UIStartDeliverShowType type, float showTime, float delayTime,
                                 std::function<void()> callback) {
    m_CanvasGroup->alpha = 0.0f;
    // Captured by value, because the tween calls these lambdas long after Show has returned.
    CanvasGroup* group = m_CanvasGroup;
    auto fadeIn = [group](float duration) {
        return Tweens::to<float>(
                   group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f,
                   duration)
            .setUpdate(true);
    };
    switch (type) {
    case UIStartDeliverShowType::fade:
        fadeIn(showTime).setEase(Ease::OutCubic).setDelay(delayTime).onComplete(std::move(callback));
        break;
    case UIStartDeliverShowType::scale:
        transform()->setLocalScale(Vector3::zero());
        // The fade takes half the time: with a showTime of 0.5 the alpha is full 0.25 seconds in,
        // while the bounce is still running. The callback therefore hangs on the longer scale
        // tween.
        fadeIn(showTime * 0.5f).setEase(Ease::Linear).setDelay(delayTime);
        Utils::DOScale(transform(), 1.0f, showTime, UIEase::OutBounce, delayTime, std::move(callback));
        break;
    case UIStartDeliverShowType::moveIn: {
        fadeIn(showTime * 0.5f).setEase(Ease::Linear).setDelay(delayTime);
        Random& random = Random::shared();
        // The target is the current position, not m_Home, so a picture still in flight needs Init
        // first.
        Vector3 home = transform()->localPosition();
        Vector3 offset{static_cast<float>(random.range(-200, 200)),
                       static_cast<float>(random.range(-200, 200)), 0.0f};
        transform()->setLocalPosition(home + offset);
        Tweens::localMove(transform(), home, showTime)
            .setEase(Ease::OutBack)
            .setDelay(delayTime)
            .setUpdate(true)
            .onComplete(std::move(callback));
        break;
    }
    }
}

} // namespace roadlet

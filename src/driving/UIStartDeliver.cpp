/*
 * Plays the delivery pictures one after another and then calls back. Awake collects a Cartoon for
 * each picture that is set and must have run before Show, which relies on the canvas group. The
 * layer stays up after the callback until Hide fades it out.
 */
#include "driving/UIStartDeliver.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/Utils.h"

namespace roadlet {

using namespace engine;

void UIStartDeliver::Awake() {
    UISingletonComponent<UIStartDeliver>::Awake();
    for (Transform* picture : m_Cartoons) {
        if (picture != nullptr) {
            m_CartoonList.push_back(picture->gameObject()->addComponent<Cartoon>());
        }
    }
    m_CanvasGroup = gameObject()->getComponent<CanvasGroup>();
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = gameObject()->addComponent<CanvasGroup>();
    }
    gameObject()->setActive(false);
}

void UIStartDeliver::Show(std::function<void()> callback) {
    Utils::DOKill(m_CanvasGroup);
    for (Cartoon* cartoon : m_CartoonList) {
        cartoon->Init();
    }
    m_CanvasGroup->alpha = 0.0f;
    gameObject()->setActive(true);
    Utils::DOFade(m_CanvasGroup, 1.0f, 0.25f, 0.0f, [this, callback = std::move(callback)] {
        // Drawn once per showing, so all pictures share the same type.
        auto type = static_cast<ShowType>(Random::shared().range(0, 3));
        auto finished = [this, callback] {
            // The end of this tween is what calls back, m_ShowTime seconds after it starts.
            Utils::DOScale(transform(), 1.0f, m_ShowTime, UIEase::Linear, 0.0f, callback);
        };
        // Without pictures nothing would run the closing step, and the callback would never come.
        if (m_CartoonList.empty()) {
            finished();
            return;
        }
        for (std::size_t i = 0; i < m_CartoonList.size(); ++i) {
            bool last = i + 1 == m_CartoonList.size();
            // With a show time of 1 s and an invoke time of 0.5 s, the pictures get delays of 0,
            // 1.5 and 3 s.
            float delay = static_cast<float>(i) * (m_ShowTime + m_InvokeTime);
            m_CartoonList[i]->Show(type, m_ShowTime, delay, last ? std::function<void()>(finished) : nullptr);
        }
    });
}

void UIStartDeliver::Hide() {
    GameObject* self = gameObject();
    Utils::DOFade(m_CanvasGroup, 0.0f, 0.25f, 0.0f, [self] { self->setActive(false); });
}

} // namespace roadlet

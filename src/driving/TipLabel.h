#pragma once
// A label that pops in, stays for a while and shrinks away, on unscaled time. UITip and
// UIGoodsTip are two of them, each a singleton of its own.

#include "core/MSingleton.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "ui/Utils.h"

#include <string>

namespace roadlet {

template <class T>
class TipLabel : public UISingletonComponent<T> {
public:
    engine::Text* m_Text = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;

    // Shows `context` for `delay` seconds after it has grown; a delay of -1 only hides the label.
    void Show(const std::string& context, float delay) {
        engine::GameObject* self = this->gameObject();
        Utils::DOKill(self);
        if (delay == -1.0f) {
            self->setActive(false);
            return;
        }
        if (m_Text != nullptr) {
            m_Text->text = context;
        }
        m_CanvasGroup->alpha = 0.0f;
        this->transform()->setLocalScale(engine::Vector3::zero());
        Utils::DOFade(m_CanvasGroup, 1.0f, 0.25f);
        Utils::DOScale(this->transform(), 1.0f, 0.5f, UIEase::OutBack, 0.0f, [this, self, delay] {
            Utils::DOScale(this->transform(), 0.0f, 0.5f, UIEase::InBack, delay,
                           [self] { self->setActive(false); });
            Utils::DOFade(m_CanvasGroup, 0.0f, 0.25f, delay + 0.25f);
        });
        self->setActive(true);
    }

    void Awake() override {
        UISingletonComponent<T>::Awake();
        m_CanvasGroup = this->gameObject()->template getComponent<engine::CanvasGroup>();
        if (m_CanvasGroup == nullptr) {
            m_CanvasGroup = this->gameObject()->template addComponent<engine::CanvasGroup>();
        }
    }

    void Start() override {
        Utils::DOKill(this->gameObject());
        m_CanvasGroup->alpha = 0.0f;
        this->transform()->setLocalScale(engine::Vector3::zero());
        this->gameObject()->setActive(false);
    }
};

} // namespace roadlet

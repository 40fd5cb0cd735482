/*
 * Fills the level card's texts and plays its motion: Show grows the card in, the end of that
 * growth calls Hide, and the end of Hide's scale tween switches the card off.
 */
#include "driving/UILevelTip.h"

#include "engine/GameObject.h"
#include "ui/Utils.h"

namespace roadlet {

using namespace engine;

void UILevelTip::OnInit() {
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->gameObject()->setActive(false);
    }
}

void UILevelTip::setLevel(int value) {
    if (m_CurrentLevel != nullptr) {
        m_CurrentLevel->text = "LEVEL " + std::to_string(value + 1);
    }
}

void UILevelTip::setTitle(const std::string& value) {
    if (m_LevelTitle != nullptr) {
        m_LevelTitle->text = value;
    }
}

void UILevelTip::setTip(const std::string& value) {
    if (m_LevelTip != nullptr) {
        m_LevelTip->text = value;
    }
}

void UILevelTip::Show() {
    if (m_CanvasGroup == nullptr) {
        return;
    }
    GameObject* card = m_CanvasGroup->gameObject();
    // A Hide still pending from an earlier showing ends by switching the card off, which could cut
    // the new one short.
    Utils::DOKill(card);
    card->transform().setLocalScale(Vector3::zero());
    m_CanvasGroup->alpha = 0.0f;
    // With the default delays the fade ends 0.75 s after Show and the growth at 1 s; Hide then
    // waits 1 s and runs 0.5 s, so the card goes at 2.5 s.
    Utils::DOFade(m_CanvasGroup, 1.0f, 0.25f, m_ShowDelayTime);
    Utils::DOScale(&card->transform(), 1.0f, 0.5f, UIEase::OutBack, m_ShowDelayTime,
                   [this] { Hide(m_HideDelayTime); });
    card->setActive(true);
}

void UILevelTip::Hide(float delay) {
    if (m_CanvasGroup == nullptr) {
        return;
    }
    // The card keeps its full size and alpha through these tweens and goes when they end.
    GameObject* card = m_CanvasGroup->gameObject();
    Utils::DOScale(&card->transform(), 1.0f, 0.5f, UIEase::InBack, delay, [card] { card->setActive(false); });
    Utils::DOFade(m_CanvasGroup, 1.0f, 0.25f, delay + 0.25f);
}

} // namespace roadlet

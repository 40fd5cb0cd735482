/*
 * Opens the auto-merge panel on a click and keeps the countdown text in step with Auto on every
 * Update.
 */
#include "garage/UI_AutoButton.h"

#include "engine/GameObject.h"
#include "garage/Auto.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelManager.h"

#include <cstdio>

namespace roadlet {

void UI_AutoButton::Awake() {
    // A button assigned beforehand is kept; otherwise this object's own is looked up, and with
    // neither no click is handled.
    if (m_Button == nullptr) {
        m_Button = gameObject()->getComponent<UIButton>();
    }
    if (m_Button != nullptr) {
        m_Button->onClick.add([this] { OnClick(); }, this);
    }
}

void UI_AutoButton::OnClick() {
    SoundManager::Click();
    UIPanelManager::Show<UIPanel>(kPanelName);
}

void UI_AutoButton::Update() {
    if (m_LeftTime == nullptr) {
        return;
    }
    int left = Auto::active() ? Auto::leftTime() : 0;
    m_LeftTime->gameObject()->setActive(left > 0);
    // The text is rewritten only while visible; 65 seconds reads "1:05".
    if (left > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", left / 60, left % 60);
        m_LeftTime->text = text;
    }
}

} // namespace roadlet

/*
 * Turns pointer events into button events and visual effects. UISelectable keeps the pressed and
 * inside flags; the down, up, enter and exit handlers compare them before and after the base call
 * and fire only on a real change. A release arms one click, which OnPointerClick spends. While
 * forbidden, the button uses another material and pointer events raise nothing.
 */
#include "ui/UIButton.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <utility>

namespace roadlet {
namespace {

void putMaterial(engine::GameObject& object, const std::shared_ptr<const engine::Material>& material) {
    if (auto* image = object.getComponent<engine::Image>()) {
        image->material = material;
    }
    if (auto* text = object.getComponent<engine::Text>()) {
        text->material = material;
    }
}

} // namespace

void UIButton::Awake() {
    UISelectable::Awake();
    applyMaterial();
}

void UIButton::OnDestroy() {
    UISelectable::OnDestroy();
    onDown.removeAll();
    onRollOver.removeAll();
    onRollOut.removeAll();
    onClick.removeAll();
    onUp.removeAll();
}

void UIButton::InstantClearState() {
    // With m_RolledOver cleared, a later exit raises no onRollOut.
    m_ClickArmed = false;
    m_RolledOver = false;
    UISelectable::InstantClearState();
}

void UIButton::setForbidden(bool value) {
    m_Forbidden = value;
    applyMaterial();
    // Forbidden handlers return before the base call, so a release or exit after this would not
    // reach UISelectable; the state is cleared now instead.
    if (value && (isPointerDown || isPointerInside)) {
        InstantClearState();
    }
}

void UIButton::applyMaterial() {
    auto material =
        engine::Resources::loadMaterial(m_Forbidden ? "VexilMatUIDefaultGray" : "VexilMatUIDefault");
    putMaterial(*gameObject(), material);
    // Direct children only; deeper descendants keep their material.
    for (engine::Transform* child : transform()->children()) {
        putMaterial(*child->gameObject(), material);
    }
}

void UIButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (m_Forbidden) {
        return;
    }
    bool wasDown = isPointerDown;
    UISelectable::OnPointerDown(eventData);
    if (!wasDown && isPointerDown) {
        m_ClickArmed = false;
        OnPointerDownEffect();
        onDown.invoke();
    }
}

// The click is armed before the effect and listeners run, so if one of them clears the state, it
// stays cleared. onUp gets false when the pointer was released off the button.
void UIButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (m_Forbidden) {
        return;
    }
    bool wasDown = isPointerDown;
    UISelectable::OnPointerUp(eventData);
    if (wasDown && !isPointerDown) {
        // The click the event system sends next belongs to this press.
        m_ClickArmed = true;
        OnPointerUpEffect();
        onUp.invoke(isPointerInside);
    }
}

void UIButton::OnPointerClick(engine::PointerEventData& eventData) {
    // Read and cleared before the checks, so a refused click also uses up the release.
    bool armed = std::exchange(m_ClickArmed, false);
    if (m_Forbidden || eventData.button != 0 || isPointerDown || !armed || !IsInteractable()) {
        return;
    }
    onClick.invoke();
}

void UIButton::OnPointerEnter(engine::PointerEventData& eventData) {
    if (m_Forbidden) {
        return;
    }
    bool wasInside = isPointerInside;
    UISelectable::OnPointerEnter(eventData);
    if (!wasInside && isPointerInside && IsInteractable()) {
        m_RolledOver = true;
        // During a press, m_RollOutBreak decides only whether the effect plays; onRollOver fires
        // either way.
        if (!isPointerDown || m_RollOutBreak) {
            OnPointerEnterEffect();
        }
        onRollOver.invoke();
    }
}

void UIButton::OnPointerExit(engine::PointerEventData& eventData) {
    if (m_Forbidden) {
        return;
    }
    bool wasInside = isPointerInside;
    UISelectable::OnPointerExit(eventData);
    // A roll-out answers a roll-over, also when the button was locked in between.
    if (wasInside && !isPointerInside && std::exchange(m_RolledOver, false)) {
        if (!isPointerDown || m_RollOutBreak) {
            OnPointerExitEffect();
        }
        onRollOut.invoke();
    }
}

} // namespace roadlet

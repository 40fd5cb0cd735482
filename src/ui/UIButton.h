#pragma once
// The framework button: press feedback from UISelectable plus five events. A forbidden button is
// drawn grey (it and its direct children) and ignores the pointer altogether.
//
// Events fire on changes only: onRollOver when the pointer comes over, onRollOut when it leaves
// again, onDown when a press starts, onUp(inside) when it ends, and onClick right after the onUp of
// a press released over the button (the event system sends the click only then). A press cut short
// (the button hidden, forbidden or set uninteractable meanwhile) ends without onUp or onClick; a
// press ending while a canvas group above locks the button gets its onUp but no onClick.

#include "core/Event.h"
#include "engine/EventSystem.h"
#include "ui/UISelectable.h"

namespace roadlet {

using ButtonEvent = Event<>;
using ButtonTouchUpEvent = Event<bool>;

class UIButton : public UISelectable, public engine::PointerClickHandler {
public:
    bool m_Forbidden = false;

    ButtonEvent onDown;
    ButtonEvent onRollOver;
    ButtonEvent onRollOut;
    ButtonEvent onClick;
    ButtonTouchUpEvent onUp;

    bool forbidden() const { return m_Forbidden; }
    // Stores the flag and puts the matching material on the button and its direct children; a
    // button forbidden mid-press lets go of the press.
    void setForbidden(bool value);

    bool interactable() const override { return !m_Forbidden && m_Interactable; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void InstantClearState() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void applyMaterial();

    bool m_ClickArmed = false;
    bool m_RolledOver = false;
};

} // namespace roadlet

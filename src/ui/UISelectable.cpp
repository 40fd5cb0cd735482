/*
 * Tracks pointer and selection state for a widget and shows feedback by scale, colour or sprite,
 * as activeType selects. Awake records the idle look, and the Effect methods move away from it or
 * back. The event methods only keep the flags, while OnPointerUpEffect reads isPointerInside to
 * choose its target, so the flags must be up to date before it runs. Scale and colour feedback
 * share the one tween m_Feedback, which is stopped before another starts. Disabling or locking the
 * widget clears the flags and restores the idle look at once.
 */
#include "ui/UISelectable.h"

#include "core/Trace.h"
#include "engine/GameObject.h"
#include "ui/Utils.h"

namespace roadlet {

void UISelectable::Awake() {
    UIComponent::Awake();
    // Stands in for whichever image the chosen mode needs when none was assigned.
    auto* own = gameObject()->getComponent<engine::Image>();
    switch (activeType) {
    case ActiveType::scale: {
        if (!m_Image0) {
            m_Image0 = own;
        }
        // The image is settled first because scaleTarget depends on it. Both other scales are
        // multiples of the starting one with z kept: a core of 2 and a down factor of 0.9 give
        // 1.8.
        m_CoreScale = scaleTarget()->localScale();
        m_DownScale = {m_CoreScale.x * m_ScaleATDown, m_CoreScale.y * m_ScaleATDown, m_CoreScale.z};
        m_UpScale = {m_CoreScale.x * m_ScaleATUp, m_CoreScale.y * m_ScaleATUp, m_CoreScale.z};
        break;
    }
    case ActiveType::color:
        if (!m_Image) {
            m_Image = own;
        }
        if (m_Image) {
            // The core colour replaces whatever colour the image had before.
            m_Image->color = m_ColorATCore;
        } else {
            Trace::LogError("并没有赋值Image属性");
        }
        break;
    case ActiveType::image:
        if (!m_ImageATOver) {
            Trace::LogError("并没有赋值移入图片");
        }
        if (!m_ImageATDown) {
            Trace::LogError("并没有赋值按下图片");
        }
        if (!m_Image1) {
            m_Image1 = own;
        }
        if (!m_Image1) {
            Trace::LogError("并没有赋值Image属性");
        } else if (!m_ImageATCore) {
            // Without a core sprite the image's present one becomes the idle sprite; otherwise the
            // core sprite is put on the image. It can still be null if the image had none, hence
            // the check below.
            m_ImageATCore = m_Image1->sprite;
        } else {
            m_Image1->setSprite(m_ImageATCore);
        }
        if (!m_ImageATCore) {
            Trace::LogError("并没有赋值基础图片");
        }
        break;
    case ActiveType::nil:
        break;
    }
}

void UISelectable::OnDisable() {
    InstantClearState();
}

// Without an image the widget scales its own transform.
engine::Transform* UISelectable::scaleTarget() const {
    if (engine::Image* image = m_Image0.get()) {
        return image->transform();
    }
    return transform();
}

// The widget's own flag comes first, then each enabled CanvasGroup from here up to the root; one
// locked group is enough to refuse. A group with ignoreParentGroups is still tested itself but
// ends the walk, so a locked group above it has no effect.
bool UISelectable::IsInteractable() const {
    if (!interactable()) {
        return false;
    }
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->gameObject()->getComponent<engine::CanvasGroup>();
        if (group != nullptr && group->isActiveAndEnabled()) {
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

// Dragging off a held widget makes this false while isPointerDown stays set, so coming back before
// the release makes it true again.
bool UISelectable::IsPressed() const {
    return gameObject()->activeInHierarchy() && isPointerInside && isPointerDown;
}

// Locking also gives up the selection, if this object holds it, and drops a press in progress.
// Unlocking only stores the flag.
void UISelectable::setInteractable(bool value) {
    m_Interactable = value;
    if (!value) {
        engine::EventSystem* system = engine::EventSystem::current();
        if (system != nullptr && system->selectedGameObject() == gameObject()) {
            system->setSelectedGameObject(nullptr);
        }
        InstantClearState();
    }
}

void UISelectable::InstantClearState() {
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    showIdle();
}

void UISelectable::showIdle() {
    // A tween still running would go on changing the scale or colour after the idle look is set.
    m_Feedback.kill();
    switch (activeType) {
    case ActiveType::scale:
        // The core scale is only known once Awake has measured it; before that, the transform is
        // left alone.
        if (awoken()) {
            scaleTarget()->setLocalScale(m_CoreScale);
        }
        break;
    case ActiveType::color:
        if (m_Image) {
            m_Image->color = m_ColorATCore;
        }
        break;
    case ActiveType::image:
        if (m_Image1 && m_ImageATCore) {
            m_Image1->setSprite(m_ImageATCore);
        }
        break;
    case ActiveType::nil:
        break;
    }
}

void UISelectable::scaleTo(engine::Vector3 scale) {
    m_Feedback.kill();
    m_Feedback = Utils::DOScale(scaleTarget(), scale, m_ScaleATTime, m_ScaleATEase);
}

// Without an image this returns early and leaves m_Feedback as it is.
void UISelectable::tintTo(engine::Color color) {
    if (!m_Image) {
        return;
    }
    m_Feedback.kill();
    m_Feedback = Utils::DOColor(m_Image.get(), color, m_ColorATTime);
}

// A missing sprite leaves the present one in place instead of blanking the image.
void UISelectable::swapTo(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (m_Image1 && sprite) {
        m_Image1->setSprite(sprite);
    }
}

void UISelectable::OnPointerDownEffect() {
    switch (activeType) {
    case ActiveType::scale:
        scaleTo(m_DownScale);
        break;
    case ActiveType::color:
        tintTo(m_ColorATDown);
        break;
    case ActiveType::image:
        swapTo(m_ImageATDown);
        break;
    case ActiveType::nil:
        break;
    }
}

// A release inside goes to the up or over look, a release outside back to the idle one.
void UISelectable::OnPointerUpEffect() {
    switch (activeType) {
    case ActiveType::scale:
        scaleTo(isPointerInside ? m_UpScale : m_CoreScale);
        break;
    case ActiveType::color:
        tintTo(isPointerInside ? m_ColorATOver : m_ColorATCore);
        break;
    case ActiveType::image:
        swapTo(isPointerInside ? m_ImageATOver : m_ImageATCore);
        break;
    case ActiveType::nil:
        break;
    }
}

// Entering shows nothing by itself; the over colour and sprite appear when a press is released
// inside.
void UISelectable::OnPointerEnterEffect() {}

void UISelectable::OnPointerExitEffect() {
    switch (activeType) {
    case ActiveType::scale:
        scaleTo(m_CoreScale);
        break;
    case ActiveType::color:
        tintTo(m_ColorATCore);
        break;
    case ActiveType::image:
        swapTo(m_ImageATCore);
        break;
    case ActiveType::nil:
        break;
    }
}

// Only button 0 on an interactable widget starts a press, and the press also selects the widget.
void UISelectable::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) {
        return;
    }
    if (engine::EventSystem* system = engine::EventSystem::current()) {
        system->setSelectedGameObject(gameObject());
    }
    isPointerDown = true;
}

void UISelectable::OnPointerUp(engine::PointerEventData& eventData) {
    // A press always ends, even when the widget was locked meanwhile: it must not stay held.
    if (eventData.button != 0) {
        return;
    }
    isPointerDown = false;
}

// Where the pointer is, is tracked even while the widget is not interactable, so that it is right
// the moment the widget becomes interactable again (a panel unlocking under a resting finger).
void UISelectable::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    isPointerInside = true;
}

void UISelectable::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    isPointerInside = false;
}

void UISelectable::OnSelect() {
    hasSelection = true;
}

void UISelectable::OnDeselect() {
    hasSelection = false;
}

void UISelectable::Select() {
    engine::EventSystem* system = engine::EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, so
    // selections do not nest.
    if (system == nullptr || system->alreadySelecting()) {
        return;
    }
    system->setSelectedGameObject(gameObject());
}

} // namespace roadlet

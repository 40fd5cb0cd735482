#pragma once
// The base of the framework's touchable widgets: pointer state (inside, down, selected) and a
// built-in press feedback: a scale, a tint or a sprite swap, tweened on unscaled time.
//
// Interaction needs the widget itself to be interactable and every canvas group above it to allow
// interaction (a panel locks its widgets through its group while it slides). A press that started
// always ends with the pointer's release, and whether the pointer is inside is tracked at all
// times, so no state sticks when the widget is locked or unlocked midway.

#include "core/MComponent.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "ui/UIEase.h"

#include <memory>

namespace roadlet {

class UISelectable : public UIComponent,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::SelectHandler {
public:
    enum class ActiveType : int { scale = 0, color = 1, image = 2, nil = 3 };

    bool m_Interactable = true;
    bool m_RollOutBreak = false;
    ActiveType activeType = ActiveType::scale;

    engine::Handle<engine::Image> m_Image0;
    float m_ScaleATTime = 0.1f;
    UIEase m_ScaleATEase = UIEase::Linear;
    float m_ScaleATDown = 0.95f;
    float m_ScaleATUp = 1.05f;

    engine::Handle<engine::Image> m_Image;
    float m_ColorATTime = 0.1f;
    engine::Color m_ColorATCore = engine::Color::white();
    engine::Color m_ColorATOver{0.7264151f, 0.7264151f, 0.7264151f, 1.0f};
    engine::Color m_ColorATDown{0.5313279f, 0.5313279f, 0.5313279f, 1.0f};

    engine::Handle<engine::Image> m_Image1;
    std::shared_ptr<const engine::Sprite> m_ImageATCore;
    std::shared_ptr<const engine::Sprite> m_ImageATOver;
    std::shared_ptr<const engine::Sprite> m_ImageATDown;

    engine::Vector3 m_CoreScale;
    engine::Vector3 m_DownScale;
    engine::Vector3 m_UpScale;

    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

    bool isRollOutBreak() const { return m_RollOutBreak; }
    void setRollOutBreak(bool value) { m_RollOutBreak = value; }

    virtual bool interactable() const { return m_Interactable; }
    // Stores the flag; a widget that stops being interactable lets go of the pointer and of the
    // event system's selection.
    virtual void setInteractable(bool value);
    // Pointer flags cleared, running feedback stopped and the idle look put back at once.
    virtual void InstantClearState();
    virtual void OnPointerDownEffect();
    virtual void OnPointerUpEffect();
    virtual void OnPointerEnterEffect();
    virtual void OnPointerExitEffect();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    virtual void Select();

    bool IsPressed() const;
    // interactable() and allowed by every canvas group above.
    bool IsInteractable() const;

    void Awake() override;
    void OnDisable() override;

protected:
    // The transform the scale feedback moves: m_Image0's, or the own one.
    engine::Transform* scaleTarget() const;

private:
    void scaleTo(engine::Vector3 scale);
    void tintTo(engine::Color color);
    void swapTo(const std::shared_ptr<const engine::Sprite>& sprite);
    void showIdle();

    engine::TweenHandle m_Feedback;
};

} // namespace roadlet

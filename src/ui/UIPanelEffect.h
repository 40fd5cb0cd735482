#pragma once
// The slide of a panel: in from the left screen edge on open, out to the right edge on close, with
// an optional fade, on unscaled time.
//
// Positions are anchored positions in canvas units. "Off screen" means one screen width (or height)
// in canvas units of the panel's root canvas away, so a panel no wider than the screen starts and
// ends its slide fully outside it, on any screen size.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/PanelEffectType.h"

namespace roadlet {

class UIPanel;

class UIPanelEffect : public engine::Component {
public:
    engine::Vector2 m_EffectOffsetValue{200.0f, 200.0f};
    engine::Handle<UIPanel> m_Panel;

    bool useAlphaEffect = false;
    float openTime = 0.25f;
    float closeTime = 0.25f;
    bool isMoveOutScreen = true;

    float getCloseTime() const { return closeTime; }

    // Remembers the panel and hides it until it is opened.
    void InitView(UIPanel* panel);
    void SlideEffect(bool isIn, engine::Vector2 position, bool useStuckPosition);
    void KillAllTweener();
    void OpenComplete();
    void CloseComplete();

    void OnDisable() override;

private:
    void Slide(PanelEffectType type, bool isIn, engine::Vector2 position, bool useStuckPosition);
};

} // namespace roadlet

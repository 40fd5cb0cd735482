#pragma once
// The UI root: the canvas, its UI camera and scaler, and `uiLayer`, the full-screen rectangle that
// panels and pop-ups are parented to. Each scene that shows UI has a root of its own; `Instance()`
// is the newest one still there (when a scene loaded on top goes, the one beneath is the instance
// again).

#include "core/MComponent.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"

namespace roadlet {

class UICanvas : public UIComponent {
public:
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::RectTransform* uiLayer = nullptr;

    // The current UI root, or null.
    static UICanvas* Instance();

    // The visible UI area in canvas units.
    engine::Vector2 uiSize() const { return m_UiSize; }
    void setUiSize(engine::Vector2 size) { m_UiSize = size; }
    // The scaler's reference pixels per unit.
    float pixPerUnit() const { return m_PixPerUnit; }

    // Builds a UI root from nothing ("UI" > "UICanvas" > "uiCamera", "uiLayer") in the scene being
    // built (or the active one), makes sure an "EventSystem" exists (one for the whole run: it
    // survives scene loads) and returns the new root, which becomes the instance.
    static UICanvas* CreateUI();
    static engine::Vector2 MathScreen(bool mathWidth, engine::Vector2 designSize);

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();

private:
    engine::Vector2 m_UiSize;
    float m_PixPerUnit = 100.0f;
};

} // namespace roadlet

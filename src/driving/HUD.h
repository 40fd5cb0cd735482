#pragma once
// The driving screen's overlay and the layers the whole game puts its pop-ups on.
//
// One HUD lives for the whole run, on the garage scene's UI root, so both modes see it. Under that
// root, bottom to top:
//   `layer`              the driving views (gauge, delivery bar, count-down, menu layer) and the
//                        floating diamond and gas labels; the garage screen covers it when shown
//   (the garage screen)
//   `mergeUiShowyLayer`  garage extras shown and hidden with the garage layer
//   `pannelLayer`        every panel of both modes (UIPanelManager's default layer)
//   `tipLayer`           the rising tips (UI_TIP)
// While a HUD is alive UIPanelManager and UI_TIP put their objects on its layers; without one they
// fall back to the UI root's layer.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

#include <optional>

namespace roadlet {

class HUD : public engine::Component {
public:
    static inline HUD* Instance = nullptr;

    engine::GameObject* demoPoint = nullptr;
    engine::RectTransform* layer = nullptr;
    engine::RectTransform* tipLayer = nullptr;
    engine::RectTransform* pannelLayer = nullptr;
    engine::RectTransform* mergeUiShowyLayer = nullptr;
    engine::Camera* camera = nullptr;
    // Templates of the floating pop-ups.
    std::optional<engine::Prefab> diamondText;
    std::optional<engine::Prefab> gasText;
    bool useDemo = false;

    // Where `targetCamera` shows the target, as a local point of `layer`.
    engine::Vector2 GetPosition(const engine::Transform* target, const engine::Camera* targetCamera);
    // A floating label rising from near `point` (a local point of `layer`). The number is not
    // written into it: the label's picture says what was won.
    engine::RectTransform* ShowDiamod(int num, engine::Vector2 point);
    engine::RectTransform* ShowGas(float num, engine::Vector2 point);
    // Grows, floats up and fades the pop-up on game time, then destroys it.
    void Show(engine::RectTransform* rect);

    void Awake() override;
    void OnDestroy() override;

    // Puts UIPanelManager's and UI_TIP's layer hooks on the live HUD.
    static void hookLayers();
    static void resetToStartup();

private:
    engine::RectTransform* spawn(const std::optional<engine::Prefab>& prefab, engine::Vector2 point);
};

} // namespace roadlet

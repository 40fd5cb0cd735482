#pragma once
// The short message that pops up and floats away ("NO EMPTY POS", "GOLD NO ENOUGH", ...). Each
// tip is its own pooled object, so several can be on screen at once.
//
// Tips go to the tip layer (the driving HUD provides one through s_TipLayer); without one they go
// on top of the UI root's layer.

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "ui/PoolDetail.h"

#include <functional>
#include <memory>
#include <string>

namespace roadlet {

class UI_TIP : public engine::Component {
public:
    static constexpr const char* kPoolId = "UI_TIP";

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    // Half the visible height of the canvas: where a tip ends its rise (the top edge).
    float startY = 0.0f;

    static inline std::function<engine::Transform*()> s_TipLayer;

    static UI_TIP* Show(const std::string& tip, float delayTime);
    static UI_TIP* Show(const std::string& tip, std::shared_ptr<const engine::Sprite> head, float delayTime);

    // The pool of tips (a pill that fits its text, with an optional head picture on its left).
    static PoolDetail poolDetail();

    void Awake() override;

private:
    void play(const std::string& tip, std::shared_ptr<const engine::Sprite> head, float delayTime);
};

} // namespace roadlet

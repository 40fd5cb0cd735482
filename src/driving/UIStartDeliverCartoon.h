#pragma once
// One picture of the start cartoon: it comes in by fading, by bouncing up from nothing or by
// flying back into place from a random offset. Its motion runs on unscaled time.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UI.h"

#include <functional>

namespace roadlet {

enum class UIStartDeliverShowType : int {
    fade = 0,
    scale = 1,
    moveIn = 2,
};

class UIStartDeliverCartoon : public engine::Component {
public:
    engine::CanvasGroup* m_CanvasGroup = nullptr;

    // Invisible, still, back in its place.
    void Init();
    // Comes in after `delayTime` within `showTime`; `callback` when the last of its tweens ends.
    void Show(UIStartDeliverShowType type, float showTime, float delayTime, std::function<void()> callback);

    void Awake() override;

private:
    engine::Vector3 m_Home;
};

} // namespace roadlet

#pragma once
// A looping squash-and-stretch on the object's scale (x and y of the scale it had at start), for
// buttons and icons that invite a tap. Runs on unscaled time until DisAction.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace roadlet {

class JellyAnimation : public engine::Component {
public:
    engine::Vector3 m_Scale;

    // Seconds of one loop (the seven moves and the pause at rest).
    static constexpr float kBaseTime = 0.8f;

    void OnAction();
    // Stops the loop; the scale stays where it is.
    void DisAction();

    void Start() override;

private:
    void captureScale();

    engine::SequenceHandle m_Loop;
    bool m_HasScale = false;
};

} // namespace roadlet

#pragma once
// Keeps the delivery point's figure hopping on the spot.

#include "engine/Component.h"

namespace roadlet {

class DeliverAvatarEffect : public engine::Component {
public:
    static constexpr float kJumpPower = 3.0f;
    static constexpr int kJumps = 3;
    static constexpr float kDuration = 3.0f;

    void Start() override;
};

} // namespace roadlet

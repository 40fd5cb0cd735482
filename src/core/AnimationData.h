#pragma once
// One frame of a key-frame animation (AnimationCore): a position, a scale and Euler angles, each
// optional; a frame without one leaves that attribute alone. Texts are "x,y" or "x,y,z" (a missing
// z is 0).

#include "engine/Vector.h"

#include <optional>
#include <string_view>
#include <vector>

namespace roadlet {

struct AnimationData {
    std::optional<engine::Vector3> position;
    std::optional<engine::Vector3> scale;
    std::optional<engine::Vector3> rotation;

    void SetPosition(std::string_view text);
    void SetScale(std::string_view text);
    void SetRotation(std::string_view text);
    // `core` scaled by this frame's scale, component by component (unchanged without one).
    engine::Vector3 ChangeScale(engine::Vector3 core) const;

    // Frames of positions from "x,y|x,y|...", one frame per item (blanks and carriage returns
    // around the numbers are ignored).
    static std::vector<AnimationData> ParsePositions(std::string_view text);
};

} // namespace roadlet

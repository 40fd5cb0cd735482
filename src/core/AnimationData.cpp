/*
 * Turns frame texts into optional vectors, each parsed with zero as the starting value, and splits
 * position lists into frames that carry no scale or rotation.
 */
#include "core/AnimationData.h"

#include "core/VectorExtension.h"

namespace roadlet {

void AnimationData::SetPosition(std::string_view text) {
    position = VectorExtension::Parse(engine::Vector3::zero(), text);
}

void AnimationData::SetScale(std::string_view text) {
    scale = VectorExtension::Parse(engine::Vector3::zero(), text);
}

void AnimationData::SetRotation(std::string_view text) {
    rotation = VectorExtension::Parse(engine::Vector3::zero(), text);
}

engine::Vector3 AnimationData::ChangeScale(engine::Vector3 core) const {
    if (!scale) {
        return core;
    }
    // A core of (2, 2, 1) with a frame scale of (0.5, 1, 1) gives (1, 2, 1).
    return {core.x * scale->x, core.y * scale->y, core.z * scale->z};
}

std::vector<AnimationData> AnimationData::ParsePositions(std::string_view text) {
    std::vector<AnimationData> frames;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        AnimationData frame;
        frame.SetPosition(text.substr(0, bar));
        frames.push_back(frame);
        // A closing bar leaves empty text and ends the loop, so "1,2|" makes one frame, while an
        // empty item between two bars still adds one.
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    return frames;
}

} // namespace roadlet

#pragma once
// Reading clips from parsed JSON, shared by AnimationClip::fromJson and the animator's files (which
// hold several clips). Throws std::invalid_argument naming what is wrong.

#include "engine/AnimationClip.h"

#include <nlohmann/json.hpp>

namespace roadlet::engine {

AnimationClip readAnimationClip(const nlohmann::json& description);

} // namespace roadlet::engine

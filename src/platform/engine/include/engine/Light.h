#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace roadlet::engine {

// A light as scene data, for the world view.
class Light : public Component {
public:
    float intensity = 1.0f;
    Color color = Color::white();
};

} // namespace roadlet::engine

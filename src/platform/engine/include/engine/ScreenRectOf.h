#pragma once

#include "engine/Transform.h"

#include <optional>

namespace roadlet::engine {

class GameObject;

// Where a UI object's rectangle is on the screen (pixels, origin at the bottom left), through its
// root canvas; nothing when it is not under an active canvas.
std::optional<Rect> screenRectOf(const GameObject& object);

} // namespace roadlet::engine

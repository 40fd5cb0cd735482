#pragma once
// A flat picture in the world that turns to face the camera: a sprite (or a quad of `color` when
// there is none) `size` world units wide and high (times the object's scale), placed with its pivot
// (fractions of its size from the bottom left) at the object's position. Upright billboards keep
// their up on the world's up and only turn about it (trees, signs); the others lie flat on the
// screen (glows, sparks). Not lit: the sprite's colours times `color`.

#include "engine/Resources.h"
#include "engine/WorldDrawable.h"

#include <memory>

namespace roadlet::engine {

class Billboard : public WorldDrawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    bool upright = false;
    WorldObjectStyle style{0, false, true};

    Bounds worldBounds() const override;
    void collect(WorldBatch& batch) override;
};

} // namespace roadlet::engine

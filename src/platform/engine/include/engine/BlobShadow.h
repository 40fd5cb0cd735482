#pragma once
// A soft dark ellipse laid on the ground under its object: `size` across (x along the object's
// right, y along its forward, times its scale), centred under the object's position at the height
// `groundHeight` and turned with its heading. It is a fan of `segments` slices, `color` (alpha
// included) in the middle, fading to nothing at the rim over the outer `softness` of the radius.
// It sorts just above the ground: the ground and the road use sorting orders below -1, what stands
// on them 0 and above.

#include "engine/WorldDrawable.h"

namespace roadlet::engine {

class BlobShadow : public WorldDrawable {
public:
    Vector2 size{1.0f, 1.0f};
    float groundHeight = 0.0f;
    Color color{0.0f, 0.0f, 0.0f, 0.45f};
    float softness = 0.5f;
    int segments = 20;
    WorldObjectStyle style{-1, false, false};

    Bounds worldBounds() const override;
    void collect(WorldBatch& batch) override;

private:
    Vector3 center() const;
    void axes(Vector3& across, Vector3& along) const;
};

} // namespace roadlet::engine

#pragma once
// The rule for what the cameras draw in the world (see engine/Graphic.h for the UI's): a world
// drawable kind (mesh renderer, billboard, blob shadow, particles, trail) derives from WorldDrawable
// and hands its triangles to the batch in `collect`. It joins the list of world drawables when it is
// attached to its object and leaves it when it is torn down; each camera walks that list, skipping
// drawables that are disabled, inactive, asked to be destroyed, on a layer the camera does not draw,
// or whose bounds lie outside its view.

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/WorldBatch.h"

#include <vector>

namespace roadlet::engine {

class WorldDrawable : public Component {
public:
    // The world box it covers this frame, for culling; an empty box is never culled.
    virtual Bounds worldBounds() const = 0;
    // Its triangles for the camera whose view the batch carries.
    virtual void collect(WorldBatch& batch) = 0;

    // Every attached world drawable, in the order they were attached.
    static const std::vector<WorldDrawable*>& all();

protected:
    WorldDrawable() = default;
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine

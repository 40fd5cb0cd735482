/*
 * Places a mesh in the world through its object's transform, handing lit triangles to the batch
 * and a world box to callers. Without a mesh, nothing is collected and the box stays empty.
 */
#include "engine/MeshRenderer.h"

#include "engine/Transform.h"

namespace roadlet::engine {

Bounds MeshRenderer::worldBounds() const {
    Bounds world;
    if (!mesh || mesh->bounds().empty()) {
        return world;
    }
    const Bounds& local = mesh->bounds();
    const Transform& t = *transform();
    // The three bits of i pick min or max per axis, so 5 gives max x, min y, max z. All eight
    // corners are needed because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        world.encapsulate(t.transformPoint({(i & 1) != 0 ? local.max.x : local.min.x,
                                            (i & 2) != 0 ? local.max.y : local.min.y,
                                            (i & 4) != 0 ? local.max.z : local.min.z}));
    }
    return world;
}

void MeshRenderer::collect(WorldBatch& batch) {
    if (!mesh) {
        return;
    }
    const Transform& t = *transform();
    s_Triangles.add(batch, *mesh, {t.position(), t.rotation(), t.lossyScale()}, color, batch.view().lighting,
                    worldBounds().center(), style);
}

} // namespace roadlet::engine

/*
 * Looks up the four driving layers by name and sets which pairs collide, changing nothing unless
 * all four names are known.
 */
#include "driving/DrivingLayers.h"

#include "core/Trace.h"
#include "engine/Layers.h"
#include "engine/Physics.h"

namespace roadlet {

void DrivingLayers::applyCollisionTable() {
    const int player = engine::Layers::nameToLayer(kPlayer);
    const int enermy = engine::Layers::nameToLayer(kEnermy);
    const int die = engine::Layers::nameToLayer(kDie);
    const int effect = engine::Layers::nameToLayer(kEffect);
    if (player < 0 || enermy < 0 || die < 0 || effect < 0) {
        Trace::LogError("驾驶模式的层没有命名");
        return;
    }
    // Runs over every layer, the two themselves included, so neither touches even its own kind.
    for (int other = 0; other < engine::Layers::kCount; ++other) {
        engine::Physics::ignoreLayerCollision(die, other, true);
        engine::Physics::ignoreLayerCollision(effect, other, true);
    }
    engine::Physics::ignoreLayerCollision(enermy, enermy, true);
    // Set explicitly, so the pair collides whatever the table held before.
    engine::Physics::ignoreLayerCollision(player, enermy, false);
}

} // namespace roadlet

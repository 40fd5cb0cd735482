#pragma once
// The garage's templates: the pooled board pieces (cars, merge animation, merge hint, gift box,
// floating gift) and the cell background, laid out in board units, and the pools they come from.

#include "engine/GameObject.h"
#include "ui/PoolDetail.h"

#include <vector>

namespace roadlet {

engine::Prefab composeElementTemplate();
engine::Prefab composeEleAniTemplate();
engine::Prefab ableComposeAniTemplate();
engine::Prefab giftOneEleTemplate();
engine::Prefab giftRandomTemplate();
engine::Prefab mapUnitTemplate();

// The pools of the garage (the tip's included).
std::vector<PoolDetail> garagePoolDetails();
// Registers them with the pool manager; a second call changes nothing.
void registerGaragePools();

} // namespace roadlet

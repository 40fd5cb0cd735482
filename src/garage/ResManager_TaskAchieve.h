#pragma once
// The sprite catalogue of the achievement rows.

#include "garage/ResManager.h"

namespace roadlet {

class ResManager_TaskAchieve : public ResManager<ResManager_TaskAchieve> {};

} // namespace roadlet

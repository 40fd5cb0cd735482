#pragma once
// The sprite catalogue of the driving-car choice: the car pictures by level.

#include "garage/ResManager.h"

namespace roadlet {

class ResManager_SelectEle : public ResManager<ResManager_SelectEle> {};

} // namespace roadlet

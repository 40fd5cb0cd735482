#pragma once
// The sprite catalogue of the shop's car rows: the car pictures by level.

#include "garage/ResManager.h"

namespace roadlet {

class ResManager_ShopEle : public ResManager<ResManager_ShopEle> {};

} // namespace roadlet

#pragma once
// The sprite catalogue of the shop's buff card rows: the income card, then the cost-reduction card.

#include "garage/ResManager.h"

namespace roadlet {

class ResManager_ShopBuff : public ResManager<ResManager_ShopBuff> {};

} // namespace roadlet

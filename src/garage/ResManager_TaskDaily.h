#pragma once
// The sprite catalogue of the daily task rows, by task id.

#include "garage/ResManager.h"

namespace roadlet {

class ResManager_TaskDaily : public ResManager<ResManager_TaskDaily> {};

} // namespace roadlet

#pragma once
// The templates of the shop and the task panel, with their lists' rows, data sources and sprite
// catalogues, and their registration for the game's panel table.

#include "engine/GameObject.h"
#include "ui/UIPanelDetail.h"

#include <vector>

namespace roadlet {

engine::Prefab shopPanelTemplate();
engine::Prefab taskPanelTemplate();
engine::Prefab shopEleRowTemplate();
engine::Prefab shopBuffRowTemplate();
engine::Prefab taskDailyRowTemplate();
engine::Prefab taskAchieveRowTemplate();

// Adds the registrations of "shopPanel" and "taskPanel" to a panel list.
void addShopPanelDetails(std::vector<UIPanelDetail>& panels);

} // namespace roadlet

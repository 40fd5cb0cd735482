#pragma once
// The driving screen's hint line under the level tip.

#include "driving/TipLabel.h"

namespace roadlet {

class UITip : public TipLabel<UITip> {};

} // namespace roadlet

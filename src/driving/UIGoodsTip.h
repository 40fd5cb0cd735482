#pragma once
// The line that says what happened to the goods (beside UITip, with the same motion).

#include "driving/TipLabel.h"

namespace roadlet {

class UIGoodsTip : public TipLabel<UIGoodsTip> {};

} // namespace roadlet

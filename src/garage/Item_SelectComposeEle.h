#pragma once
// One card of the car carousel: the car of its row's level (rows 0 and the last are spacers).

#include "engine/Component.h"
#include "engine/UI.h"

namespace roadlet {

class Item_SelectComposeEle : public engine::Component {
public:
    engine::Image* mIcon = nullptr;
    int itemIndex = -1;

    // Fills the card for a row; a spacer row hides the card.
    void fill(int index, int rowCount);
};

} // namespace roadlet

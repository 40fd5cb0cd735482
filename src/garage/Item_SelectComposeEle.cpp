/*
 * Shows one carousel card, using the row index as the car level.
 */
#include "garage/Item_SelectComposeEle.h"

#include "engine/GameObject.h"
#include "garage/GarageArt.h"

namespace roadlet {

void Item_SelectComposeEle::fill(int index, int rowCount) {
    itemIndex = index;
    // With 30 rows, 0 and 29 are spacers.
    bool spacer = index <= 0 || index >= rowCount - 1;
    gameObject()->setActive(!spacer);
    if (!spacer && mIcon != nullptr) {
        showCarPicture(*mIcon, index);
    }
}

} // namespace roadlet

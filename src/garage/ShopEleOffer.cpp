/*
 * Sorts a level by its distance from the highest one made: with maxLevel 10, levels 9 and up are
 * Locked, 7 and 8 Diamond, 6 Ad or Gold, 5 and below Gold.
 */
#include "garage/ShopEleOffer.h"

#include "state/Tuning.h"

namespace roadlet {

ShopEleOffer::Offer ShopEleOffer::offerFor(int level, int maxLevel, std::int64_t nowSecond,
                                           std::int64_t lastAdSecond) {
    if (level > maxLevel - 4) {
        return level == maxLevel - 2 || level == maxLevel - 3 ? Diamond : Locked;
    }
    if (level == maxLevel - 4 && nowSecond - lastAdSecond > Tuning::SHOP_GAIN_ELE_OF_LOOKAD_MAX_SECOND) {
        return Ad;
    }
    return Gold;
}

} // namespace roadlet

#pragma once
// How the shop offers the car of one level, given the highest car level the player has made (M):
// the four levels nearest the top and above are not for gold: M - 3 and M - 2 sell for diamonds,
// M - 1 and above are locked. Lower levels sell for gold; level M - 4 is free for a video instead,
// once more than SHOP_GAIN_ELE_OF_LOOKAD_MAX_SECOND seconds have passed since the last car the
// shop gave for a video.

#include <cstdint>

namespace roadlet {

class ShopEleOffer {
public:
    enum Offer { Gold, Ad, Diamond, Locked };

    static Offer offerFor(int level, int maxLevel, std::int64_t nowSecond, std::int64_t lastAdSecond);
};

} // namespace roadlet

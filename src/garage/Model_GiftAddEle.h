#pragma once
// A gift box that fell onto an empty cell. Tapped, or after 6 s by itself, it opens into a car
// seven levels below the highest made (level 1 while that is below 9).

#include "garage/Model_ComposeElementBase.h"

namespace roadlet {

class Model_GiftAddEle : public Model_ComposeElementBase {
public:
    void loadData(const Data_ComposeElement& data, bool showComposeAni,
                  std::function<void()> finishCallback) override;
    void openGiftAddEle();
    // The level of car a gift box gives when the highest level made is `maxLevel`.
    static int giftLevel(int maxLevel);

    void Awake() override;
};

} // namespace roadlet

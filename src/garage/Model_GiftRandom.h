#pragma once
// The floating random gift: it drifts across the top of the garage for 30 s; a tap opens the
// random gift panel.

#include "ui/UIButton.h"

namespace roadlet {

class Model_GiftRandom : public UIButton {
public:
    int rewardType = 0;

    void loadData(int rewardType_);
    void openGift();
    void remove();

    void Awake() override;
};

} // namespace roadlet

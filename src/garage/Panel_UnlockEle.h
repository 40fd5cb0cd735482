#pragma once
// "unlockElePanel": a merge made a car level never reached before. The panel shows that car and
// pays its diamonds as it opens; a rewarded video pays them again. From the ninth level on, the
// plain button is followed by an interstitial.

#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_UnlockEle : public UIPanelSelfBase {
public:
    // Above this highest level the plain button asks for an interstitial.
    static constexpr int INTERSTITIAL_AFTER_LEVEL = 8;

    engine::Image* unlockEle = nullptr;
    engine::Text* unlockEleName = nullptr;
    engine::Text* diamond = nullptr;
    UIButton* getBtn = nullptr;
    UIButton* getByADBtn = nullptr;

    void getCallback();
    void getByAdCallback();

    void Awake() override;

private:
    void showAndPay();
};

} // namespace roadlet

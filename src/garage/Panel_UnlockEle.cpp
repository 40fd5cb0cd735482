/*
 * Presents the highest car level reached and pays diamonds for it, with the same sum again for a
 * video. The first payment sits in the open-start handler and not behind a button, so opening the
 * panel is itself what pays. The level is read from G at that moment and must already be the new
 * one.
 */
#include "garage/Panel_UnlockEle.h"

#include "ads/MobileManager.h"
#include "garage/GarageArt.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <string>

namespace roadlet {

void Panel_UnlockEle::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add([this] { showAndPay(); }, this);
    if (getBtn != nullptr) {
        getBtn->onClick.add([this] { getCallback(); }, this);
    }
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_UnlockEle::showAndPay() {
    int level = G::curMaxComposeEleLevel();
    const auto& cars = DictManger::m_ComposeEleDict.data;
    // Level 1 reads cars[0]. A level outside the table leaves picture and name unchanged, yet the
    // diamonds below are still paid.
    if (level >= 1 && level <= static_cast<int>(cars.size())) {
        if (unlockEle != nullptr) {
            showCarPicture(*unlockEle, level);
        }
        if (unlockEleName != nullptr) {
            unlockEleName->text = cars[static_cast<std::size_t>(level - 1)].name;
        }
    }
    if (diamond != nullptr) {
        diamond->text = "X  " + std::to_string(G::UNLOCK_NEW_ELE_REWARD_DIAMOND);
    }
    G::player.setDiamond(G::player.diamond() + G::UNLOCK_NEW_ELE_REWARD_DIAMOND);
    SoundManager::PlaySound(SoundManager::SoundName::unlockEle);
}

void Panel_UnlockEle::getCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    // The test is strict: level 8 just closes, level 9 asks for the interstitial first.
    if (G::curMaxComposeEleLevel() > INTERSTITIAL_AFTER_LEVEL) {
        MobileManager::ShowInterstitial(false);
    }
    ClosePanel();
}

void Panel_UnlockEle::getByAdCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    PanelVideo::request(*this, [this] {
        MobileManager::EventLabel("vbutton_award_car", "vbutton_award_car");
        // This comes on top of the payment at opening: a reward of 5 would total 10.
        G::player.setDiamond(G::player.diamond() + G::UNLOCK_NEW_ELE_REWARD_DIAMOND);
        ClosePanel();
    });
}

} // namespace roadlet

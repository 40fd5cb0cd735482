/*
 * Shows the automatic merging time held and adds to it after a rewarded video. Opening the panel
 * starts a one-second refresh that OnDisable stops. A click passes the lock and the cap before
 * PanelVideo takes over, and the reward then updates both this panel and the Menu.
 */
#include "garage/Panel_Automatic.h"

#include "ads/MobileManager.h"
#include "core/StaticResets.h"
#include "core/TimeUtils.h"
#include "garage/Auto.h"
#include "garage/Menu.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"

namespace roadlet {
namespace {
constexpr const char* kUpdateView = "UpdateView";

void clearInstance() {
    Panel_Automatic::Instance = nullptr;
}
} // namespace

// Half a purchase below the cap already counts as full: with 60 seconds a purchase and 300 at
// most, 270 is full and 269 is not.
bool Panel_Automatic::full(int leftTime) {
    return leftTime >= Auto::MaxTime - Auto::addPerTime / 2;
}

void Panel_Automatic::Awake() {
    UIPanelSelfBase::Awake();
    static const bool registered = (StaticResets::add(&clearInstance), true);
    (void)registered;
    Instance = this;
    onOpenStart.add(
        [this] {
            if (remainTime != nullptr) {
                remainTime->text = m_initShowText;
            }
            // Cancelled first, so that opening again does not leave two timers running under the
            // same name.
            CancelInvoke(kUpdateView);
            UpdateView();
            InvokeRepeating(kUpdateView, 1.0f, 1.0f, [this] { UpdateView(); });
        },
        this);
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_Automatic::OnDisable() {
    CancelInvoke(kUpdateView);
}

void Panel_Automatic::OnDestroy() {
    // A panel created later may have taken over Instance, and its pointer must survive this one's
    // end.
    if (Instance == this) {
        Instance = nullptr;
    }
    UIPanelSelfBase::OnDestroy();
}

void Panel_Automatic::UpdateView() {
    int left = Auto::leftTime();
    if (remainTime != nullptr) {
        remainTime->text = TimeUtils::TimeFormat(static_cast<float>(left));
    }
    if (bar != nullptr) {
        bar->setValue(static_cast<float>(left) / static_cast<float>(Auto::MaxTime));
    }
}

void Panel_Automatic::getByAdCallback() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::Click();
    if (full(Auto::leftTime())) {
        // No video is requested on this path, so the lock taken above has to be released here.
        UI_TIP::Show("TIMES IS FULL", 0.0f);
        setIsLock(false);
        return;
    }
    PanelVideo::request(*this, [this] {
        MobileManager::EventLabel("vbutton_buy_speed", "vbutton_buy_speed");
        gainReward();
        ClosePanel();
    });
}

void Panel_Automatic::gainReward() {
    Auto::AddTime();
    UpdateView();
    if (Menu::instance != nullptr) {
        Menu::instance->CheckAuto();
    }
}

} // namespace roadlet

/*
 * Passes each HUD command on in two steps: most setters first write the value to the shared record
 * s_Shown, then hand it to the view if one is found. Views are looked up again on each call,
 * through their singleton or their static Instance, so no pointer to a view is held here. The
 * calls for goods, parcels and pizza keep no record and only reach into the object or car
 * concerned. Resetting the statics replaces the record but tells the views nothing.
 */
#include "driving/DrivingHud.h"

#include "core/StaticResets.h"
#include "driving/BoxController.h"
#include "driving/GetItem.h"
#include "driving/HUD.h"
#include "driving/OptionBtn.h"
#include "driving/PizzaFly.h"
#include "driving/UIGas.h"
#include "driving/UILevelTip.h"
#include "driving/UIMenuBtnLayer.h"
#include "driving/UIStorage.h"
#include "driving/UITip.h"
#include "driving/UITouchTutorial.h"
#include "driving/UI_CountTime.h"
#include "engine/GameObject.h"

namespace roadlet {

DrivingHud::Shown DrivingHud::s_Shown;

namespace {
const bool registered = (StaticResets::add(&DrivingHud::resetToStartup), true);

// The view when it stands in the scene; never one made for the asking.
template <class T>
T* view() {
    return T::Companion::GetSingleton(false, true, false);
}
} // namespace

void DrivingHud::resetToStartup() {
    (void)registered;
    // A fresh record is not all false: the garage's HUD layer counts as visible again.
    s_Shown = Shown{};
}

void DrivingHud::setGasVisible(bool visible) {
    s_Shown.gasVisible = visible;
    if (UIGas* gas = view<UIGas>()) {
        gas->setShow(visible);
    }
}
void DrivingHud::setGasProgress(float progress) {
    s_Shown.gasProgress = progress;
    if (UIGas* gas = view<UIGas>()) {
        gas->setProgress(progress);
    }
}
void DrivingHud::setGasSpeed(float speed, float topSpeed) {
    s_Shown.gasSpeed = speed;
    s_Shown.gasTopSpeed = topSpeed;
    if (UIGas* gas = view<UIGas>()) {
        gas->speed(speed, topSpeed);
    }
}

void DrivingHud::setStorageNum(int cells) {
    s_Shown.storageNum = cells;
    if (UIStorage* storage = view<UIStorage>()) {
        storage->setStorageNum(cells);
    }
}
void DrivingHud::setStorageProgress(int delivered) {
    s_Shown.storageProgress = delivered;
    if (UIStorage* storage = view<UIStorage>()) {
        storage->setCurrentStorageProgress(delivered);
    }
}
void DrivingHud::addStorageProgress() {
    // Counts from the record and not from the bar, so it works with no bar in the scene: after 2
    // delivered, both the record and the bar are given 3.
    setStorageProgress(s_Shown.storageProgress + 1);
}

void DrivingHud::initCountTime(float seconds) {
    s_Shown.countTimeInit = seconds;
    // The cast drops the fraction: for 12.7 the record holds 12 seconds while the label is given
    // 12.7.
    s_Shown.countTimeSeconds = static_cast<int>(seconds);
    s_Shown.countTimeRed = false;
    if (UI_CountTime* label = UI_CountTime::Instance) {
        label->Init(seconds);
    }
}
void DrivingHud::setCountTimeVisible(bool visible) {
    s_Shown.countTimeVisible = visible;
    if (visible) {
        // Showing the label makes it white again, so it can turn red again later.
        s_Shown.countTimeRed = false;
    }
    if (UI_CountTime* label = UI_CountTime::Instance) {
        visible ? label->Show() : label->Hide();
    }
}
void DrivingHud::setCountTimeSeconds(int seconds) {
    s_Shown.countTimeSeconds = seconds;
    if (UI_CountTime* label = UI_CountTime::Instance) {
        // Uses the label's Init again for the new number; countTimeInit and the red flag stay as
        // they were.
        label->Init(static_cast<float>(seconds));
    }
}
void DrivingHud::setCountTimeRed(bool red) {
    // Only the step from not red to red counts, so repeated calls with true change the colour
    // once. False merely clears the flag, which lets a later true colour the label again.
    bool turning = red && !s_Shown.countTimeRed;
    s_Shown.countTimeRed = red;
    if (UI_CountTime* label = UI_CountTime::Instance; label != nullptr && turning) {
        label->ChangeColor();
    }
}

void DrivingHud::setOptionButtonVisible(bool visible) {
    s_Shown.optionButtonVisible = visible;
    if (OptionBtn* button = OptionBtn::Instance) {
        button->gameObject()->setActive(visible);
    }
}

void DrivingHud::setTouchTutorialVisible(bool visible) {
    s_Shown.touchTutorialVisible = visible;
    if (UITouchTutorial* hint = view<UITouchTutorial>()) {
        visible ? hint->Show() : hint->Hide();
    }
}
bool DrivingHud::touchTutorialShowing() {
    // A hint told to go is gone at once, though it shrinks away for a moment longer.
    UITouchTutorial* hint = view<UITouchTutorial>();
    // The record and the view must both say it shows; without a view the record alone decides.
    return s_Shown.touchTutorialVisible && (hint == nullptr || hint->isShowing());
}
void DrivingHud::setTutorialHandVisible(bool visible) {
    s_Shown.tutorialHandVisible = visible;
    if (UIMenuBtnLayer* menu = view<UIMenuBtnLayer>()) {
        menu->setShowTutorialHand(visible);
    }
}
void DrivingHud::setMenuBtnLayerVisible(bool visible) {
    s_Shown.menuBtnLayerVisible = visible;
    if (UIMenuBtnLayer* menu = view<UIMenuBtnLayer>()) {
        visible ? menu->Show() : menu->Hide();
    }
}

void DrivingHud::initLevelTip() {
    // Only the visible flag is cleared; the level and title of the last tip stay in the record.
    s_Shown.levelTipVisible = false;
    if (UILevelTip* tip = view<UILevelTip>()) {
        tip->OnInit();
    }
}
void DrivingHud::showLevelTip(int level, const std::string& title, const std::string& hint) {
    s_Shown.levelTipVisible = true;
    // The record keeps the finished text, so level 0 is stored as "LEVEL 1", while the view is
    // given the 0-based number. The hint goes to the view alone.
    s_Shown.levelTipLevel = "LEVEL " + std::to_string(level + 1);
    s_Shown.levelTipTitle = title;
    if (UILevelTip* tip = view<UILevelTip>()) {
        tip->setLevel(level);
        tip->setTitle(title);
        tip->setTip(hint);
        // Shown last, once level, title and hint are all in place, so no text of an earlier level
        // appears.
        tip->Show();
    }
}

void DrivingHud::showTip(const std::string& text, float delay) {
    s_Shown.tip = text;
    if (UITip* tip = view<UITip>()) {
        tip->Show(text, delay);
    }
}

void DrivingHud::showDiamond(const engine::Transform* target, engine::Camera* camera) {
    // Counts the request, even when no HUD, target or camera is there and nothing pops up.
    s_Shown.diamondPopups += 1;
    if (HUD* hud = HUD::Instance; hud != nullptr && target != nullptr && camera != nullptr) {
        hud->ShowDiamod(1, hud->GetPosition(target, camera));
    }
}
void DrivingHud::setMergeUiShowyLayer(bool visible) {
    s_Shown.mergeUiShowyLayerVisible = visible;
    // The layer may be unset on a HUD that exists, so both are checked.
    if (HUD* hud = HUD::Instance; hud != nullptr && hud->mergeUiShowyLayer != nullptr) {
        hud->mergeUiShowyLayer->gameObject()->setActive(visible);
    }
}

void DrivingHud::activeStart(engine::GameObject* goods) {
    if (goods == nullptr) {
        return;
    }
    if (GetItem* item = goods->getComponentInChildren<GetItem>(true)) {
        item->ActiveStart();
    }
}
void DrivingHud::boxControllerInit() {
    // GetInstance may add a controller to the car here; it is null only when there is no car, and
    // then nothing needs emptying.
    if (BoxController* boxes = BoxController::GetInstance()) {
        boxes->OnInit();
    }
}
void DrivingHud::pizzaFlyShow(engine::GameObject* deliveryPoint) {
    if (deliveryPoint == nullptr) {
        return;
    }
    if (PizzaFly* pizza = deliveryPoint->getComponentInChildren<PizzaFly>(true)) {
        pizza->Show();
    }
}

} // namespace roadlet

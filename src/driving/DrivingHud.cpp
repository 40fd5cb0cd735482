#include "driving/DrivingHud.h"

#include "core/StaticResets.h"

namespace roadlet {

DrivingHud::Shown DrivingHud::s_Shown;

namespace {
const bool registered = (StaticResets::add(&DrivingHud::resetToStartup), true);
} // namespace

void DrivingHud::resetToStartup() {
    (void)registered;
    s_Shown = Shown{};
}

void DrivingHud::setGasVisible(bool visible) {
    s_Shown.gasVisible = visible;
}
void DrivingHud::setGasProgress(float progress) {
    s_Shown.gasProgress = progress;
}
void DrivingHud::setGasSpeed(float speed, float topSpeed) {
    s_Shown.gasSpeed = speed;
    s_Shown.gasTopSpeed = topSpeed;
}

void DrivingHud::setStorageNum(int cells) {
    s_Shown.storageNum = cells;
}
void DrivingHud::setStorageProgress(int delivered) {
    s_Shown.storageProgress = delivered;
}
void DrivingHud::addStorageProgress() {
    s_Shown.storageProgress += 1;
}

void DrivingHud::initCountTime(float seconds) {
    s_Shown.countTimeInit = seconds;
    s_Shown.countTimeSeconds = static_cast<int>(seconds);
    s_Shown.countTimeRed = false;
}
void DrivingHud::setCountTimeVisible(bool visible) {
    s_Shown.countTimeVisible = visible;
}
void DrivingHud::setCountTimeSeconds(int seconds) {
    s_Shown.countTimeSeconds = seconds;
}
void DrivingHud::setCountTimeRed(bool red) {
    s_Shown.countTimeRed = red;
}

void DrivingHud::setOptionButtonVisible(bool visible) {
    s_Shown.optionButtonVisible = visible;
}

void DrivingHud::setTouchTutorialVisible(bool visible) {
    s_Shown.touchTutorialVisible = visible;
}
bool DrivingHud::touchTutorialShowing() {
    return s_Shown.touchTutorialVisible;
}
void DrivingHud::setMenuBtnLayerVisible(bool visible) {
    s_Shown.menuBtnLayerVisible = visible;
}

void DrivingHud::initLevelTip() {
    s_Shown.levelTipVisible = false;
}
void DrivingHud::showLevelTip(const std::string& level, const std::string& title,
                              const std::string& /*hint*/) {
    s_Shown.levelTipVisible = true;
    s_Shown.levelTipLevel = level;
    s_Shown.levelTipTitle = title;
}

void DrivingHud::showTip(const std::string& text, float /*delay*/) {
    s_Shown.tip = text;
}

void DrivingHud::showDiamond(engine::Vector3 /*worldPosition*/, engine::Camera* /*camera*/) {
    s_Shown.diamondPopups += 1;
}
void DrivingHud::setMergeUiShowyLayer(bool visible) {
    s_Shown.mergeUiShowyLayerVisible = visible;
}

void DrivingHud::activeStart(engine::GameObject* /*goods*/) {}
void DrivingHud::boxControllerInit() {}
void DrivingHud::pizzaFlyShow(engine::GameObject* /*deliveryPoint*/) {}

} // namespace roadlet

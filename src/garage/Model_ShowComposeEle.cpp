/*
 * Shows the car in use, keeps it turning, and opens the selection panel from its button.
 * replaceEle picks the car for a level and, where there is one, its model; Update then turns that
 * model, or the whole AniLayer for a car without one. modelYaw outlives a change of car, so a new
 * model carries on at the angle the last one had.
 */
#include "garage/Model_ShowComposeEle.h"

#include "core/Trace.h"
#include "engine/Time.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "ui/UIButton.h"
#include "ui/UIPanelManager.h"

namespace roadlet {
namespace {
constexpr float kFullTurn = 360.0f;
} // namespace

void Model_ShowComposeEle::Awake() {
    if (selectEleBtn != nullptr) {
        selectEleBtn->onClick.add(
            [] {
                UIPanelManager::Show<UIPanel>("selectComposeElePanel");
                SoundManager::Click();
                Trace::Log("选择元素");
            },
            this);
    }
}

void Model_ShowComposeEle::Update() {
    // Kept within one turn so the angles never lose precision in a long session.
    auto wrapped = [](float degrees) { return degrees >= kFullTurn ? degrees - kFullTurn : degrees; };
    if (curShowModel != nullptr) {
        // The model turns within its own view; the layer stays square to the screen.
        modelYaw = wrapped(modelYaw + MODEL_TURN_SPEED * engine::Time::deltaTime());
        curShowModel->yaw = modelYaw;
        if (AniLayer != nullptr) {
            // A car without a model may have left the layer turned.
            AniLayer->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
        return;
    }
    if (AniLayer == nullptr) {
        return;
    }
    // A fixed step per call, so this turn follows the frame rate, unlike the model's.
    rotationValue = wrapped(rotationValue + ROTATION_SPEED);
    AniLayer->setLocalEulerAngles({0.0f, rotationValue, 0.0f});
}

void Model_ShowComposeEle::replaceEle(int eleLevel) {
    // Levels count from 1 and the array from 0, so level 3 is entry 2. A level outside the array
    // shows the tip and leaves the stored level and the shown car as they were.
    if (eleLevel < 1 || eleLevel > static_cast<int>(showEleObjectArr.size())) {
        UI_TIP::Show("ALREADY MAXIMUM LEVEL", 0.0f);
        return;
    }
    G::setCurUseComposeEleLevel(eleLevel);
    const auto index = static_cast<std::size_t>(eleLevel - 1);
    curShowEle = showEleObjectArr[index];
    // showModelArr may be shorter than the car list; a null here makes Update turn the layer
    // instead.
    curShowModel = index < showModelArr.size() ? showModelArr[index] : nullptr;
    if (curShowModel != nullptr) {
        curShowModel->yaw = modelYaw;
    }
    // Goes through the whole list, so whichever car was showing before is switched off.
    for (engine::GameObject* car : showEleObjectArr) {
        if (car != nullptr) {
            car->setActive(car == curShowEle);
        }
    }
}

} // namespace roadlet

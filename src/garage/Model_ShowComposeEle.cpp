#include "garage/Model_ShowComposeEle.h"

#include "core/Trace.h"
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
    if (AniLayer == nullptr) {
        return;
    }
    rotationValue += ROTATION_SPEED;
    // Kept within one turn so the angle never loses precision in a long session.
    if (rotationValue >= kFullTurn) {
        rotationValue -= kFullTurn;
    }
    AniLayer->setLocalEulerAngles({0.0f, rotationValue, 0.0f});
}

void Model_ShowComposeEle::replaceEle(int eleLevel) {
    if (eleLevel < 1 || eleLevel > static_cast<int>(showEleObjectArr.size())) {
        UI_TIP::Show("ALREADY MAXIMUM LEVEL", 0.0f);
        return;
    }
    G::setCurUseComposeEleLevel(eleLevel);
    curShowEle = showEleObjectArr[static_cast<std::size_t>(eleLevel - 1)];
    for (engine::GameObject* car : showEleObjectArr) {
        if (car != nullptr) {
            car->setActive(car == curShowEle);
        }
    }
}

} // namespace roadlet

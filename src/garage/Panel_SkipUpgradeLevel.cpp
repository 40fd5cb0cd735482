/*
 * Shows a car beside the one a level above it and offers that step for a rewarded video. updateUI
 * stores the element and fills both sides, so it has to run before the confirm button is of use.
 * confirmCallback later works from that stored copy and looks the board up afresh once the video
 * request calls back.
 */
#include "garage/Panel_SkipUpgradeLevel.h"

#include "ads/MobileManager.h"
#include "core/Trace.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "garage/Model_ComposeElementBase.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "state/DictManger.h"

#include <string>

namespace roadlet {
namespace {

// Levels count from 1 and the table from 0, so level 5 reads cars[4]. A level outside the table
// returns before touching a widget, which then keeps what it showed; for a car at the top level,
// the upgrade side of updateUI takes that path.
void showCar(engine::Image* image, engine::Text* name, engine::Text* level, int carLevel) {
    const auto& cars = DictManger::m_ComposeEleDict.data;
    if (carLevel < 1 || carLevel > static_cast<int>(cars.size())) {
        return;
    }
    if (image != nullptr) {
        showCarPicture(*image, carLevel);
    }
    if (name != nullptr) {
        name->text = cars[static_cast<std::size_t>(carLevel - 1)].name;
    }
    if (level != nullptr) {
        level->text = "LV." + std::to_string(carLevel);
    }
}

} // namespace

void Panel_SkipUpgradeLevel::Awake() {
    UIPanelSelfBase::Awake();
    if (confirmBtn != nullptr) {
        confirmBtn->onClick.add([this] { confirmCallback(); }, this);
    }
}

void Panel_SkipUpgradeLevel::updateUI(const Data_ComposeElement& eleData) {
    m_EleData = eleData;
    showCar(curEleImage, curEleName, curEleLevel, eleData.level);
    showCar(upgradeEleImage, upgradeEleName, upgradeEleLevel, eleData.level + 1);
}

void Panel_SkipUpgradeLevel::confirmCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    PanelVideo::request(*this, [this] {
        // Closing comes first, so the early returns below still leave the panel closed.
        ClosePanel();
        MobileManager::EventLabel("vbutton_lvup_car", "vbutton_lvup_car");
        ComposeHandleLayer* board = Menu::instance != nullptr ? Menu::instance->composeLogic : nullptr;
        if (board == nullptr) {
            return;
        }
        // The car may have gone (thrown away, merged on) while the video played: raise it only
        // while it still stands where it was made, at the level it was made.
        Model_ComposeElementBase* piece = board->pieceAt(m_EleData.row, m_EleData.column);
        // With a stored level of 4, a piece now at 5 in the same cell is left alone.
        if (piece == nullptr || piece->level() != m_EleData.level) {
            Trace::LogWarning("跳级的车已不在", m_EleData.row, m_EleData.column, m_EleData.level);
            return;
        }
        board->upgradeComposeElement(m_EleData, false, nullptr);
    });
}

} // namespace roadlet

/*
 * Turns the pointer into a held state and asks the car to speed up while it is held and to slow
 * down while it is not. Nothing is read while the game is paused or the attempt is finished. A
 * press made while the touch tutorial shows also switches the HUD to driving and, if the game is
 * waiting for it, starts the race and the camera's follow.
 */
#include "driving/Manager_Touch.h"

#include "driving/DrivingHud.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Player.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "ui/UICanvas.h"
#include "ui/Utils.h"

#include <vector>

namespace roadlet {

Manager_Touch* Manager_Touch::live() {
    return Companion::GetSingleton(false, true, false);
}

// Without a UICanvas nothing counts as covered. When the game's raycaster is known, just hits
// below its transform count; when it is not, one hit of whatever kind is enough.
bool Manager_Touch::isPointerOverUIObject() const {
    if (UICanvas::Instance() == nullptr) {
        return false;
    }
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll(engine::Input::pointerPosition(), hits);
    Manager_Game* game = Manager_Game::live();
    engine::Canvas* raycaster = game != nullptr ? game->graphicRaycaster() : nullptr;
    if (raycaster == nullptr) {
        return !hits.empty();
    }
    const engine::Transform* root = raycaster->transform();
    for (const engine::RaycastHit& hit : hits) {
        if (hit.gameObject != nullptr && hit.gameObject->transform().isChildOf(root)) {
            return true;
        }
    }
    return false;
}

void Manager_Touch::Update() {
    Manager_Game* game = Manager_Game::live();
    Manager_Level* level = Manager_Level::live();
    if ((game != nullptr && game->pause()) || (level != nullptr && level->finish())) {
        return;
    }
    bool overUI = Utils::isPointerOverUIObject() || isPointerOverUIObject();
    // Sliding onto the UI ends a press just as a release does. A pointer still held when it leaves
    // the UI starts a new one, without being lifted first.
    if (m_Down) {
        if (engine::Input::pointerReleased() || overUI || !engine::Input::pointerHeld()) {
            m_Down = false;
        }
    } else if ((engine::Input::pointerHeld() || engine::Input::pointerPressed()) && !overUI) {
        m_Down = true;
    }
    Player* player = Player::Instance.get();
    if (player == nullptr || player->wait()) {
        return;
    }
    if (!m_Down) {
        player->SpeedChange(SpeedState::sub);
        return;
    }
    if (DrivingHud::touchTutorialShowing()) {
        DrivingHud::setTouchTutorialVisible(false);
        DrivingHud::setMenuBtnLayerVisible(false);
        if (level != nullptr) {
            level->ShowLevelTip();
        }
        DrivingHud::setGasVisible(true);
        if (game != nullptr && game->prepareToStart) {
            game->prepareToStart = false;
            if (level != nullptr) {
                level->StartRace();
            }
            if (Manager_Camera* camera = Manager_Camera::live()) {
                camera->OnStartFollow();
            }
        }
    }
    // canRace stays false during the loading wait. Since this is asked again on each update, a
    // finger held from the first touch takes effect once the wait is over.
    if (level != nullptr && level->canRace()) {
        player->SpeedChange(SpeedState::add);
    }
}

} // namespace roadlet

/*
 * Offers a revive or the way home and acts on the choice only once the panel has closed. A click
 * locks the panel, records the choice in a tag and starts the closing; OnCloseFinish then reads
 * the tags and calls the level or the game. OnOpenStart clears both tags, so a choice from an
 * earlier opening cannot act again.
 */
#include "driving/NoOilPanel.h"

#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"

namespace roadlet {

void NoOilPanel::Awake() {
    UIPanel::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onCloseFinish.add([this] { OnCloseFinish(); }, this);
    if (m_RiviveBtn != nullptr) {
        m_RiviveBtn->onClick.add([this] { OnClickRevive(); }, this);
    }
    if (m_ReturnHomeBtn != nullptr) {
        m_ReturnHomeBtn->onClick.add([this] { OnClickReturnHome(); }, this);
    }
}

void NoOilPanel::OnOpenStart() {
    m_ReviveTag = false;
    m_ReturnHomeTag = false;
    if (m_TitleText != nullptr) {
        Manager_Level* level = Manager_Level::live();
        m_TitleText->text = level != nullptr ? level->levelData().title + " " + level->levelData().tip : "";
    }
}

void NoOilPanel::OnClickRevive() {
    // Both buttons share this lock, so the first click bars the other button as well.
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    m_ReviveTag = true;
    ClosePanel(nullptr);
}

void NoOilPanel::OnClickReturnHome() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    m_ReturnHomeTag = true;
    ClosePanel(nullptr);
}

// Closing without a choice leaves both tags false and does nothing.
void NoOilPanel::OnCloseFinish() {
    if (m_ReviveTag) {
        if (Manager_Level* level = Manager_Level::live()) {
            level->OnRevive();
        }
    } else if (m_ReturnHomeTag) {
        if (Manager_Game* game = Manager_Game::live()) {
            game->OnQuitGame();
        }
    }
}

} // namespace roadlet

/*
 * Pauses the game as the panel starts to open, then either resumes it or leaves for the garage.
 * Continue lifts the pause at the click, before the panel has closed; home sets m_BackHome, leaves
 * the pause on while the panel closes and quits in OnCloseFinish.
 */
#include "driving/OptionPanel.h"

#include "driving/Manager_Game.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"

namespace roadlet {

namespace {
void setPause(bool value) {
    if (Manager_Game* game = Manager_Game::live()) {
        game->setPause(value);
    }
}
} // namespace

void OptionPanel::Awake() {
    UIPanel::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onCloseFinish.add([this] { OnCloseFinish(); }, this);
    if (m_ContinueBtn != nullptr) {
        m_ContinueBtn->onClick.add([this] { OnClickContinue(); }, this);
    }
    if (m_HomeBtn != nullptr) {
        m_HomeBtn->onClick.add([this] { OnClickHome(); }, this);
    }
}

void OptionPanel::OnOpenStart() {
    setPause(true);
    m_BackHome = false;
}

void OptionPanel::OnClickContinue() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    setPause(false);
    ClosePanel(nullptr);
}

void OptionPanel::OnClickHome() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    m_BackHome = true;
    ClosePanel(nullptr);
}

// Continue has done its work by now, so only the home choice is left to act on.
void OptionPanel::OnCloseFinish() {
    if (!m_BackHome) {
        return;
    }
    if (Manager_Game* game = Manager_Game::live()) {
        game->OnQuitGame();
    }
}

} // namespace roadlet

/*
 * Shows the player's balances and level, then acts on the chosen button once the panel has closed.
 * A click only records the choice and starts closing; OnCloseFinish reads it and either quits to
 * the garage or replays.
 */
#include "driving/FinishPanel.h"

#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "garage/SoundManager.h"
#include "state/G.h"
#include "ui/UIButton.h"

#include <string>

namespace roadlet {

void FinishPanel::Awake() {
    UIPanel::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onCloseFinish.add([this] { OnCloseFinish(); }, this);
    if (m_ReplayBtn != nullptr) {
        m_ReplayBtn->onClick.add([this] { OnClickReplay(); }, this);
    }
    if (m_HomeBtn != nullptr) {
        m_HomeBtn->onClick.add([this] { OnClickHome(); }, this);
    }
}

void FinishPanel::OnOpenStart() {
    // The panel can be opened again, so a choice left from last time must not decide the next
    // close.
    m_BackHome = false;
    m_Replay = false;
    if (m_GoldText != nullptr) {
        m_GoldText->text = G::player.gold().str();
    }
    if (m_DiamondText != nullptr) {
        m_DiamondText->text = std::to_string(G::player.diamond());
    }
    if (m_TitleText != nullptr) {
        Manager_Level* level = Manager_Level::live();
        // Level numbers count from 0 and are shown from 1: level 4 reads "LEVEL 5". Without a live
        // level it reads "LEVEL 1".
        m_TitleText->text = "LEVEL " + std::to_string((level != nullptr ? level->level() : 0) + 1);
    }
    if (m_LevelText != nullptr) {
        m_LevelText->text = "";
    }
}

void FinishPanel::OnClickReplay() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    m_Replay = true;
    ClosePanel(nullptr);
}

void FinishPanel::OnClickHome() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    // Must be set before ClosePanel, because the close handler decides by it.
    m_BackHome = true;
    ClosePanel(nullptr);
}

void FinishPanel::OnCloseFinish() {
    // Home is the only choice tested, so closing in any other way replays the level.
    if (m_BackHome) {
        if (Manager_Game* game = Manager_Game::live()) {
            game->OnQuitGame();
        }
    } else if (Manager_Level* level = Manager_Level::live()) {
        level->OnReplay();
    }
}

} // namespace roadlet

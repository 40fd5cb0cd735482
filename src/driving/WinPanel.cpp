/*
 * Fills the win screen when it opens, and lets one of three buttons decide the payment and where
 * to go next. Each handler takes the panel's lock, sets m_Next and closes the panel. OnCloseFinish
 * then reads m_Next and either starts the next game or quits the mode, so the flag has to be set
 * before ClosePanel.
 */
#include "driving/WinPanel.h"

#include "ads/MobileManager.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"

#include <string>

namespace roadlet {

namespace {
// Prefers the level being played to the saved one, which differs after a win. Levels count from 0,
// so index 4 is shown as 5.
int shownLevel() {
    Manager_Level* level = Manager_Level::live();
    return (level != nullptr ? level->level() : G::roadlet.level()) + 1;
}
} // namespace

void WinPanel::Awake() {
    UIPanel::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onOpenFinish.add([this] { OnOpenFinish(); }, this);
    onCloseFinish.add([this] { OnCloseFinish(); }, this);
    if (m_GetBtn != nullptr) {
        m_GetBtn->onClick.add([this] { OnClickGet(); }, this);
    }
    if (m_MultiBtn != nullptr) {
        m_MultiBtn->onClick.add([this] { OnClickMulti(); }, this);
    }
    if (m_ReturnHomeBtn != nullptr) {
        m_ReturnHomeBtn->onClick.add([this] { OnClickReturnHome(); }, this);
    }
}

void WinPanel::OnOpenStart() {
    // Clears the choice left from an earlier opening; a close without payment then leads home.
    m_Next = false;
    if (m_GoldText != nullptr) {
        m_GoldText->text = ToolUtils::formatBigIntger(G::player.gold());
    }
    if (m_DiamondText != nullptr) {
        m_DiamondText->text = std::to_string(G::player.diamond());
    }
    if (m_TitleText != nullptr) {
        m_TitleText->text = "LEVEL " + std::to_string(shownLevel());
    }
    if (m_LevelText != nullptr) {
        m_LevelText->text = "WIN";
    }
    if (m_GetText != nullptr) {
        m_GetText->text = "  " + std::to_string(m_GetNum);
    }
    if (m_MultiTimesText != nullptr) {
        m_MultiTimesText->text = "GET x" + std::to_string(m_MultiTimes);
    }
}

void WinPanel::OnOpenFinish() {
    MobileManager::ShowRateUs();
    MobileManager::EventMap("level_play_x", "level_play_x", std::to_string(shownLevel()), 10002);
}

void WinPanel::OnClickGet() {
    if (isLock()) {
        return;
    }
    // Locked before paying, so a second tap while the panel closes cannot pay again.
    setIsLock(true);
    SoundManager::PlaySound("click");
    MobileManager::ShowInterstitial(false);
    m_Next = true;
    G::player.setDiamond(G::player.diamond() + m_GetNum);
    ClosePanel(nullptr);
}

void WinPanel::OnClickMulti() {
    if (isLock()) {
        return;
    }
    // The lock is taken before the video is requested, which keeps the other two buttons from
    // closing the panel meanwhile.
    setIsLock(true);
    SoundManager::PlaySound("click");
    MobileManager::EventLabel("vbutton_award_coin", "vbutton_award_coin");
    // Payment and closing wait inside the callback. With the default values it pays 2 * 3 = 6
    // diamonds.
    PanelVideo::request(*this, [this] {
        m_Next = true;
        G::player.setDiamond(G::player.diamond() + m_GetNum * m_MultiTimes);
        ClosePanel(nullptr);
    });
}

void WinPanel::OnClickReturnHome() {
    if (isLock()) {
        return;
    }
    SoundManager::PlaySound("click");
    MobileManager::ShowInterstitial(false);
    setIsLock(true);
    m_Next = false;
    ClosePanel(nullptr);
}

void WinPanel::OnCloseFinish() {
    Manager_Game* game = Manager_Game::live();
    // With no live game there is nothing to start or quit.
    if (game == nullptr) {
        return;
    }
    if (m_Next) {
        game->OnStartGame();
    } else {
        game->OnQuitGame();
    }
}

} // namespace roadlet

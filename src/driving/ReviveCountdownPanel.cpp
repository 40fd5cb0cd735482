/*
 * Runs the timed offer to go on after a failure. Opening resets the panel and starts the count,
 * Update drains it, and the player's choice or the end of the time sets a tag and closes the
 * panel. Only after closing does decide() read the tags and either revive or replay the level, so
 * the outcome never runs while the panel is still closing.
 */
#include "driving/ReviveCountdownPanel.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoInterstitialAd.h"
#include "driving/Manager_Level.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "ui/UIButton.h"

namespace roadlet {

namespace {
// The name under which the delayed decision is scheduled.
constexpr const char* kDecide = "decide";
} // namespace

// Hooks the panel's open and close events and its buttons. The buttons may be null, in which case
// the count still runs and ends in a decline.
void ReviveCountdownPanel::Awake() {
    UIPanel::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onOpenFinish.add([this] { OnOpenFinish(); }, this);
    // Stops the count in Update as soon as closing begins, whichever way the panel was closed.
    onCloseStart.add([this] { m_Closing = true; }, this);
    onCloseFinish.add([this] { OnCloseFinish(); }, this);
    if (m_RiviveBtn != nullptr) {
        m_RiviveBtn->onClick.add([this] { OnClickRevive(); }, this);
    }
    if (m_NoThanksBtn != nullptr) {
        m_NoThanksBtn->onClick.add([this] { OnClickNoThanks(); }, this);
    }
}

// Brings back the starting state, since the panel can be opened again: full time, revive button
// shown, decline hidden and both tags cleared. An old tag would otherwise decide the next outcome.
void ReviveCountdownPanel::OnOpenStart() {
    m_Closing = false;
    if (m_WaitProgress != nullptr) {
        m_WaitProgress->setValue(1.0f);
    }
    m_CurrentLeftTime = m_WaitTime;
    if (m_RiviveBtn != nullptr) {
        m_RiviveBtn->gameObject()->setActive(true);
    }
    if (m_NoThanksBtn != nullptr) {
        m_NoThanksBtn->gameObject()->setActive(false);
    }
    if (m_Heart != nullptr) {
        // Ends a pulse left from before, then undoes whatever scale and turn it had reached.
        engine::Tweens::kill(m_Heart);
        m_Heart->setLocalScale(engine::Vector3::one());
        m_Heart->setLocalEulerAngles(engine::Vector3::zero());
    }
    m_ReviveTag = false;
    m_NoThanksTag = false;
}

void ReviveCountdownPanel::OnOpenFinish() {
    if (m_Heart != nullptr) {
        // With 99999 loops the pulse goes on until stopHeart kills it.
        engine::Tweens::punchScale(m_Heart, {0.2f, 0.2f, 0.2f}, 1.5f, 5, 1.0f)
            .setLoops(99999)
            .setEase(engine::Ease::InOutBack)
            .setUpdate(true);
    }
    m_StartCount = true;
}

void ReviveCountdownPanel::Update() {
    // Unscaled time keeps the decision running even when game time is slowed or stopped.
    if (m_StartCount && !m_Closing) {
        countDown(engine::Time::unscaledDeltaTime());
    }
}

bool ReviveCountdownPanel::noThanksShowing() const {
    return m_NoThanksBtn != nullptr && m_NoThanksBtn->gameObject()->activeSelf();
}

// Takes off the elapsed seconds, brings in the decline at its threshold and treats running out of
// time as a decline.
void ReviveCountdownPanel::countDown(float seconds) {
    m_CurrentLeftTime -= seconds;
    // The check for an already visible button makes the pop-in start once per opening and not on
    // every frame.
    if (m_NoThanksBtn != nullptr && !noThanksShowing() && m_CurrentLeftTime <= m_ShowNoThanksTime) {
        engine::Transform* button = m_NoThanksBtn->transform();
        // Shrunk to nothing before it is activated, so it never appears at full size ahead of the
        // tween.
        button->setLocalScale(engine::Vector3::zero());
        engine::Tweens::scale(button, 1.0f, 0.5f).setEase(engine::Ease::OutBack).setUpdate(true);
        m_NoThanksBtn->gameObject()->setActive(true);
    }
    if (m_CurrentLeftTime <= 0.0f) {
        // Clamped so that the bar below gets 0 and not a negative share after a long frame.
        m_CurrentLeftTime = 0.0f;
        m_StartCount = false;
        stopHeart();
        if (m_RiviveBtn != nullptr) {
            m_RiviveBtn->gameObject()->setActive(false);
        }
        showInterstitial();
        ClosePanel(nullptr);
        // Setting the tag after ClosePanel is early enough, because decide() reads it only after a
        // delay once closing has finished.
        m_NoThanksTag = true;
        afterDeclined();
    }
    if (m_WaitProgress != nullptr) {
        // The share left: 4 of 10 seconds gives 0.4. A wait of zero gives an empty bar instead of
        // a division by zero.
        m_WaitProgress->setValue(m_WaitTime > 0.0f ? m_CurrentLeftTime / m_WaitTime : 0.0f);
    }
}

void ReviveCountdownPanel::OnClickRevive() {
    // The lock is shared with the decline button, so a second click on either is ignored while one
    // is being handled.
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    // Holds the count during the video, so the time cannot run out behind it.
    m_StartCount = false;
    PanelVideo::request(
        *this,
        [this] {
            MobileManager::EventLabel("vbutton_reborn", "vbutton_reborn");
            m_ReviveTag = true;
            stopHeart();
            ClosePanel(nullptr);
            afterVideoWatched();
        },
        // A video not watched or not there: the decision time goes on from where it stood.
        [this] { m_StartCount = true; });
}

void ReviveCountdownPanel::OnClickNoThanks() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::PlaySound("click");
    decline();
}

// Takes the same way out as the end of the time: interstitial, tag, close, then the subclass's
// afterDeclined.
void ReviveCountdownPanel::decline() {
    showInterstitial();
    m_NoThanksTag = true;
    stopHeart();
    ClosePanel(nullptr);
    afterDeclined();
}

void ReviveCountdownPanel::stopHeart() {
    if (m_Heart != nullptr) {
        engine::Tweens::kill(m_Heart);
        m_Heart->setLocalScale(engine::Vector3::one());
    }
}

void ReviveCountdownPanel::showInterstitial() {
    // Without an interstitial object the decline simply goes on.
    if (TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd()) {
        interstitial->Show(false);
    }
}

void ReviveCountdownPanel::OnCloseFinish() {
    // Waits a moment after closing before acting on the choice.
    Invoke(kDecide, 0.025f, [this] { decide(); });
}

void ReviveCountdownPanel::decide() {
    // A watched video wins over a decline. With neither tag set, the panel was closed some other
    // way and nothing happens.
    if (m_ReviveTag) {
        revive();
    } else if (m_NoThanksTag) {
        // With no live level there is nothing to replay.
        if (Manager_Level* level = Manager_Level::live()) {
            level->OnReplay();
        }
    }
}

} // namespace roadlet

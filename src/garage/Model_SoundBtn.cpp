/*
 * Keeps a mute flag in the key-value store and applies it to the effects, the music and the
 * button's picture. Enabling the component drops the cached flag and reads it again; a click flips
 * and stores it. Both then go through UpdateState, which brings sound and picture in line with the
 * flag.
 */
#include "garage/Model_SoundBtn.h"

#include "engine/Audio.h"
#include "engine/KeyValueStore.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"

namespace roadlet {

void Model_SoundBtn::Awake() {
    if (m_SoundBtn != nullptr) {
        m_SoundBtn->onClick.add([this] { OnBtnClick(); }, this);
    }
}

void Model_SoundBtn::OnEnable() {
    // The driving mode's button writes the same key, so a value cached earlier may be out of date.
    m_IsMute = kMuteUnread;
    UpdateState();
}

bool Model_SoundBtn::isMute() {
    if (m_IsMute == kMuteUnread) {
        m_IsMute = engine::KeyValueStore::shared().getInt(m_MuteID, 0);
    }
    return m_IsMute == 1;
}

void Model_SoundBtn::setIsMute(bool value) {
    int stored = value ? 1 : 0;
    // kMuteUnread (9) equals neither 0 nor 1, so a value set before the first read is always
    // written.
    if (stored != m_IsMute) {
        m_IsMute = stored;
        engine::KeyValueStore::shared().setInt(m_MuteID, stored);
    }
}

void Model_SoundBtn::OnBtnClick() {
    bool mute = !isMute();
    setIsMute(mute);
    // Unmuted first, so the click that confirms it is heard.
    UpdateState();
    if (!mute) {
        SoundManager::Click();
    }
}

void Model_SoundBtn::UpdateState() {
    bool mute = isMute();
    engine::Audio::setSoundsMuted(mute);
    if (mute) {
        engine::Audio::pauseMusic();
    } else {
        engine::Audio::resumeMusic();
    }
    if (m_SoundImage != nullptr) {
        m_SoundImage->sprite = mute ? m_SpriteSoundOff : m_SpriteSoundOn;
    }
}

} // namespace roadlet

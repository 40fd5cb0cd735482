#pragma once
// The sound switch: mutes the effects and pauses the music, remembered under "game.mute" (shared
// with the driving mode's sound button).

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include <memory>

namespace roadlet {

class UIButton;

class Model_SoundBtn : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> m_SpriteSoundOn;
    std::shared_ptr<const engine::Sprite> m_SpriteSoundOff;
    engine::Image* m_SoundImage = nullptr;
    UIButton* m_SoundBtn = nullptr;
    // m_IsMute before it is read from the store.
    static constexpr int kMuteUnread = 9;
    int m_IsMute = kMuteUnread;
    static constexpr const char* m_MuteID = "game.mute";

    bool isMute();
    void setIsMute(bool value);
    void OnBtnClick();
    void UpdateState();

    void Awake() override;
    void OnEnable() override;
};

} // namespace roadlet

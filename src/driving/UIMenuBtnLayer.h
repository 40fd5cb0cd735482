#pragma once
// The buttons shown before the first touch of an attempt: the garage, the rank board, the sign-in,
// the free diamonds and the game's logo.
//
// The garage button leaves the driving mode through `s_QuitGame`, which the driving mode sets (to
// its game manager's quit); unset, the button only plays its sound.

#include "core/MSingleton.h"
#include "engine/UI.h"

#include <functional>

namespace roadlet {

class UIButton;
class UI_GetRaceReward;

class UIMenuBtnLayer : public UISingletonComponent<UIMenuBtnLayer> {
public:
    UIButton* m_GarageBtn = nullptr;
    UIButton* m_SignBtn = nullptr;
    UIButton* m_RankBtn = nullptr;
    UI_GetRaceReward* m_RewardBtn = nullptr;
    engine::Image* m_Logo = nullptr;
    // The pointing hand on the garage button (its child "Hand").
    engine::GameObject* m_Hand = nullptr;

    static inline std::function<void()> s_QuitGame;

    // Where the promotional video strip sits while the layer shows.
    static constexpr float kVideoStripX = 55.0f;
    static constexpr float kVideoStripY = -500.0f;

    void ShowBottom();
    void Show();
    void Hide();
    // The promotional video strip belongs to the layer: it goes whenever the layer stops showing,
    // also when the whole driving screen is put away on the way home.
    void OnDisable() override;
    void setShowTutorialHand(bool value);

    void OnGarageClick();
    void OnRankClick();
    void OnSignClick();

    void Awake() override;
    void Start() override;

    static void resetToStartup();

private:
    static void hideStrip();
};

} // namespace roadlet

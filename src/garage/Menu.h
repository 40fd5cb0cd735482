#pragma once
// The garage screen's controller. `Menu::instance` is the live one (null while there is none);
// the board and its pieces reach the rest of the screen through it.
//
// This form carries the board's half of the garage: the buy and speed buttons, the recycle bin,
// the driving-car showcase, the counters (level, exp bar, gold, diamonds, profit and speed) with
// their periodic refresh, and the guide step. The start into the driving mode, the guide's mask
// and hand, the settlement of time away, the auto-merge timer and the panel buttons join it with
// the full garage screen.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/UI.h"
#include "state/GarageView.h"

#include <cstdint>
#include <functional>

namespace roadlet {

class ComposeHandleLayer;
class Model_AddEleBtn;
class Model_addSpeedBtn;
class Model_ShowComposeEle;

class Menu : public engine::Component, public GarageView {
public:
    static inline Menu* instance = nullptr;
    // What the play button does: into the driving mode. Set by the game, since the driving mode sits
    // above the garage; unset, the button does nothing.
    static inline std::function<void()> s_StartDriving;

    // ---- scene references (set by the screen's layout)
    Model_AddEleBtn* addComppseEleBtn = nullptr;
    Model_addSpeedBtn* addSpeedBtn = nullptr;
    engine::GameObject* revoveryObj = nullptr;
    Model_ShowComposeEle* showCurUseEle = nullptr;
    engine::Text* level = nullptr;
    engine::FillBar* expBar = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* diamond = nullptr;
    engine::Text* goldAddMultiple = nullptr;
    engine::Text* speedAddMultiple = nullptr;
    engine::GameObject* newbieMask = nullptr;
    engine::GameObject* newbieHand = nullptr;
    ComposeHandleLayer* composeLogic = nullptr;

    // ---- state
    std::int64_t lastShowGoldTotalAniTimeSecond = 0;
    // The play button's hand (shown while the player cannot pay for the next car).
    engine::GameObject* m_PlayHandTutorial = nullptr;
    // One automatic merge; the board puts its own in.
    std::function<void()> onTriggerAutoAction;

    // How often the garage checks the gold counter and the boosts.
    static constexpr float kPeriodicCheck = 0.4f;

    // ---- counters
    void updateLevel() override;
    void updateExp() override;
    void updateGold() override;
    void updateDiamond() override;
    void updateAddMultipleUI() override;
    void updateBuyButton(int level, const BigInteger& cost) override;

    // The recycle bin grows while a car is dragged.
    void showRevoveryObjAni();
    void stopRevoveryObjAni();
    // The hand on the play button (shown while the player cannot pay for the next car).
    void setShowPlayButtonTutorial(bool value);
    // Stores the guide step; -1 (finished) hides the guide's mask and hand.
    void updateNewbieGuide(int step);

    // Steps of the periodic check.
    void updateGoldTotal(std::int64_t curTimeSecond);
    void updateIncomeAddMul(std::int64_t curTimeSecond);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Routine periodicCheck();
};

} // namespace roadlet

#pragma once
// The garage screen's controller and the object that starts the game: at its creation it wires the
// garage's buttons, loads the saved state and switches to the driving mode at once, so the first
// screen a player sees is a driving level. `Menu::instance` is the live one (null while there is
// none); the board and its pieces reach the rest of the screen through it.
//
// While the garage shows, it keeps the counters (level, exp bar, gold, diamonds, profit and speed)
// up to date, settles the gold earned while away, runs the paid automatic merge, leads a new player
// through the three-step guide (press play, buy a car, merge two) and opens the garage's panels.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/UI.h"
#include "state/GarageView.h"
#include "state/TimeAwaySettlement.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace roadlet {

class ComposeHandleLayer;
class Model_AddEleBtn;
class Model_addSpeedBtn;
class Model_ShowComposeEle;
class UIButton;

class Menu : public engine::Component, public GarageView {
public:
    static inline Menu* instance = nullptr;
    // The switch into the driving scene, which the driving mode provides (it sits above the
    // garage): loads the driving scene and, once it is there, removes the start-up cover and starts
    // the level. Unset (a garage on its own, in tests), leaving the garage changes nothing on screen.
    static inline std::function<void()> s_StartDriving;

    // The garage runs at this rate.
    static constexpr int kFrameRate = 45;
    // How often the garage checks the gold counter and the boosts.
    static constexpr float kPeriodicCheck = 0.4f;
    // The settlement of the time away waits this long after the garage first starts.
    static constexpr float kFirstInGameDelay = 0.7f;
    static constexpr const char* kOfflinePanel = "offlineIncomePanel";

    // ---- scene references (set by the screen's layout)
    Model_AddEleBtn* addComppseEleBtn = nullptr;
    Model_addSpeedBtn* addSpeedBtn = nullptr;
    UIButton* shopBtn = nullptr;
    UIButton* luckDrawBtn = nullptr;
    UIButton* taskBtn = nullptr;
    UIButton* signinBtn = nullptr;
    UIButton* playBtn = nullptr;
    engine::Transform* centerActionLayer = nullptr;
    engine::Transform* bottomActionLayer = nullptr;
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
    // One text per guide step.
    std::vector<engine::GameObject*> newbieText;
    ComposeHandleLayer* composeLogic = nullptr;

    // ---- state
    std::int64_t lastShowGoldTotalAniTimeSecond = 0;
    // True from creation until the automatic start of the first driving level.
    bool m_FirstLoad = true;
    // The play button's hand (shown while the player cannot pay for the next car).
    engine::GameObject* m_PlayHandTutorial = nullptr;
    // One automatic merge; the board puts its own in.
    std::function<void()> onTriggerAutoAction;
    // The repeating auto-merge check is armed.
    bool m_AutoIsActived = false;
    // The last settlement of the time away and how often it asked for the offline panel.
    TimeAwaySettlement::Result m_LastSettlement;
    int m_OfflinePanelRequests = 0;

    // ---- counters
    void updateLevel() override;
    void updateExp() override;
    void updateGold() override;
    void updateDiamond() override;
    void updateAddMultipleUI() override;
    void updateBuyButton(int level, const BigInteger& cost) override;
    void updateQuestBadge() override;

    // The time away, paid at once; the offline panel is asked for past a minute.
    void OpenOffLineGoldincome();
    // The auto-merge timer: armed while Auto::active(), one merge every Auto::mergeInvoke seconds.
    void CheckAuto();
    void OnCheckAuto();
    void DisActiveAuto();

    // Stores the guide step and shows it (mask, hand, the step's text).
    void updateNewbieGuide(int step);
    // The garage layer was shown or hidden: the turning car follows, the guide is redrawn.
    void updateUI(bool value);
    void setShow3DLayer(bool value);
    // Leaves the garage for the driving mode; `sound`: the press of a button.
    void startGame(bool sound);

    // The recycle bin grows while a car is dragged.
    void showRevoveryObjAni();
    void stopRevoveryObjAni();
    // The hand on the play button (shown while the player cannot pay for the next car).
    void setShowPlayButtonTutorial(bool value);

    // Steps of the periodic check.
    void updateGoldTotal(std::int64_t curTimeSecond);
    void updateIncomeAddMul(std::int64_t curTimeSecond);

    // The step the guide shows now (G::newbieGuideStep() as last drawn).
    int shownGuideStep() const { return m_ShownGuideStep; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static void resetToStartup();

private:
    engine::Routine periodicCheck();
    void FirstInGame();
    void wireButtons();
    void pointHandAt(engine::Transform* target);
    void putBack(engine::Transform* button, engine::Transform* layer);
    void releaseGuideCars();

    engine::RoutineHandle m_PeriodicCheck;
    int m_ShownGuideStep = 0;
};

} // namespace roadlet

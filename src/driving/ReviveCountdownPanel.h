#pragma once
// What the revive and no-time panels share: one revive offered for a rewarded video, a decision
// timer of m_WaitTime seconds on unscaled time (it runs while the game is frozen as well), a wait
// bar, a pulsing heart and a decline button that comes in once m_ShowNoThanksTime seconds are left.
// The timer runs from the end of the opening slide; it stops while a video is being shown and runs
// on from where it stood when the video fails. Running out declines, as the decline button does.
// The outcome is kept in the two tags and acted on 0.025 s of game time after the close.

#include "engine/FillBar.h"
#include "engine/Transform.h"
#include "ui/UIPanel.h"

namespace roadlet {

class UIButton;

class ReviveCountdownPanel : public UIPanel {
public:
    UIButton* m_NoThanksBtn = nullptr;
    engine::Transform* m_Heart = nullptr;
    UIButton* m_RiviveBtn = nullptr;
    engine::FillBar* m_WaitProgress = nullptr;
    float m_WaitTime = 10.0f;
    float m_ShowNoThanksTime = 5.0f;
    bool m_ReviveTag = false;
    bool m_NoThanksTag = false;
    float m_CurrentLeftTime = 0.0f;
    bool m_StartCount = false;

    void Awake() override;
    void Update() override;

    // One step of the decision timer by `seconds` of real time.
    void countDown(float seconds);
    bool noThanksShowing() const;

    void OnClickRevive();
    void OnClickNoThanks();

protected:
    // Open start: the timer, bar, buttons, heart and tags made ready (the subclass adds its own).
    virtual void OnOpenStart();
    void OnOpenFinish();
    void OnCloseFinish();
    // The revive, once the panel has closed, as the panel's failure asks for it.
    virtual void revive() = 0;
    // After the video was watched and the close asked for.
    virtual void afterVideoWatched() {}
    // After the player declined (button or time-out).
    virtual void afterDeclined() {}

private:
    void decide();
    void stopHeart();
    void decline();
    static void showInterstitial();

    // Between the close request and the next opening nothing may decide twice.
    bool m_Closing = false;
};

} // namespace roadlet

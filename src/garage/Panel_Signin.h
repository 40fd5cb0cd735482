#pragma once
// The seven-day sign-in panel "signInPanel": once a calendar day a diamond gift, day 1 to day 7 and
// round again, taken plainly or doubled by a rewarded video. Once taken, the panel counts down to
// the next day instead of showing its buttons. The sign-in calendar itself lives in the store
// (SigninDay); the diamonds of each day come from the scene's ValueManager.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UI.h"
#include "ui/UIPanelSelfBase.h"

#include <array>
#include <cstdint>
#include <string>

namespace roadlet {

class UIButton;
class UI_SigninCell;

class Panel_Signin : public UIPanelSelfBase {
public:
    static constexpr const char* kPanelName = "signInPanel";
    static constexpr int kDays = 7;

    std::array<engine::Handle<UI_SigninCell>, kDays> days;
    engine::Handle<UIButton> normalGetBtn;
    engine::Handle<UIButton> doubleGetBtn;
    engine::Handle<engine::GameObject> getBtnGroup;
    // The buttons' captions: what each pays today.
    engine::Handle<engine::Text> normalGetText;
    engine::Handle<engine::Text> doubleGetText;
    engine::Handle<engine::Text> countDownTime;
    // What shows and hides with the count-down (its label and clock); the text's own object without.
    engine::Handle<engine::GameObject> countDownGO;
    engine::Handle<engine::GameObject> confirmTip;

    // Reads the calendar into the statics; true when today's gift has been taken.
    static bool getCurrentDayGift();

    void OnNormaGet();
    void OnDoubleGet();
    // Pays cycle day `day`'s diamonds (twice with `doubleTimes`) and moves the calendar on.
    void GetReward(int day, bool doubleTimes);
    // Shows today's state: the buttons and today's card, or the count-down and the taken cards.
    void OnInitData();

    // The count-down text of a span in seconds: "h:m:s" in plain numbers ("0:0:30"), never below 0.
    static std::string CountDownText(std::int64_t seconds);
    // The diamonds of cycle day `day` (0..6).
    static int rewardOf(int day);

    void Awake() override;
    void Update() override;

    // The calendar as last read: the day of the last sign-in and the day after it (time seconds at
    // 00:00), and the next gift's index.
    static inline std::int64_t m_LastDate = 0;
    static inline std::int64_t m_NextDate = 0;
    static inline int m_CurrentDay = -1;
    static inline bool m_InitData = false;

    static void resetToStartup();

private:
    void OnOpenStart();
    void fillCells();
    bool m_CountingDown = false;
};

} // namespace roadlet

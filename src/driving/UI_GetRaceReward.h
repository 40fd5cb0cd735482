#pragma once
// The menu layer's free-diamond button: a video pays `Diamond` diamonds, then the button waits
// `CountTime` seconds (shown as "mm:ss") before it reads "READY" again. The last claim is kept
// under "game.LastTime.reward" as local date and time ("yyyy-MM-dd HH:mm:ss"), so the wait
// survives a restart.

#include "core/TimeUtils.h"
#include "engine/UI.h"
#include "ui/UIButton.h"
#include <optional>

#include <string>

namespace roadlet {

class UI_GetRaceReward : public UIButton {
public:
    static inline UI_GetRaceReward* Instance = nullptr;

    engine::Text* m_LeftTime = nullptr;
    engine::Text* m_GetDiamond = nullptr;
    int CountTime = 20;
    int Diamond = 5;
    bool m_CanClick = false;
    bool m_NotReady = true;
    bool m_InitLastTime = false;
    TimeUtils::DateTime m_LastTime{};
    std::string m_LastTimeID = "game.LastTime.reward";

    // The local wall-clock time now, to the second.
    static TimeUtils::DateTime now();
    static std::string timeText(TimeUtils::DateTime time);
    // A text written by timeText; none for anything else.
    static std::optional<TimeUtils::DateTime> parseTime(const std::string& text);

    TimeUtils::DateTime lastTime();
    void setLastTime(TimeUtils::DateTime value);

    void OnInit();
    void UpdateLeftTime();
    void OnButtonClick();

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();

private:
    double secondsSinceLastTime();
    void startCountDown();
};

} // namespace roadlet

#pragma once
// The login-day tracker: counts the days played in a seven-day cycle, by the network's clock or the
// device's, and notices a device clock set back: each day it went back is used up as a day 1 of the
// cycle before the cycle goes on. Its four values live in the sealed store; nothing saves by itself
// (Save()). No screen uses it; any screen may, through GetInstance().

#include "core/Event.h"
#include "core/TimeExtension.h"
#include "engine/Object.h"

#include <chrono>
#include <optional>

namespace roadlet {

namespace engine {
class Component;
}

enum class TimeType { onlyWebTime = 0, localTime = 1 };

class MLoginTime {
public:
    using DateTime = TimeExtension::DateTime;

    static constexpr const char* kSaveID = "LoginSaveID";
    static constexpr const char* kDaysID = "LoginDaysID";
    static constexpr const char* kCheatDaysID = "LoginCheatDaysID";
    static constexpr const char* kGetRewardDaysID = "LoginGetRewardDaysID";

    static MLoginTime& GetInstance();

    // Remembers the kind of clock and the owner (handed to the network clock), loads the saved
    // values and evaluates.
    void InitData(TimeType type, engine::Component* owner);
    // Evaluates today: at once by the device clock, or when the network clock knows the time.
    void UpdateData();
    void Save();
    // Stops listening to the network clock and takes every onLogin listener off.
    void OnDestroy();

    // Day in the cycle 0..6 (1 while set-back days are used up).
    int days = 0;
    int totalDays = 0;
    bool isGotReward = false;
    // Today at 00:00:00; none until an evaluation.
    std::optional<DateTime> currentDate;
    Event<int, int> onLogin;

    static inline std::chrono::seconds m_OffsetTime{0};

    int cheatDays() const { return m_CheatDays; }
    int gotRewardDays() const { return m_GotRewardDays; }

    static void resetToStartup();

private:
    void FixData();
    void OnGetNetTime(bool success);

    std::optional<DateTime> m_LastSavedDate;
    TimeType m_Type = TimeType::onlyWebTime;
    int m_CheatDays = 0;
    int m_GotRewardDays = -1;
    static inline engine::Handle<engine::Component> s_Owner;
};

} // namespace roadlet

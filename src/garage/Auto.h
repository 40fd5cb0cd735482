#pragma once
// The paid automatic merge: a target date-time until which the garage merges one pair of cars every
// `mergeInvoke` seconds. Each purchase adds `addPerTime` seconds, never more than `MaxTime` from now.
// The target is kept under "game.targetTime" as local date-time text ("yyyy-MM-dd HH:mm:ss"), so
// it outlives a restart.
//
// Date-times are local wall-clock seconds since 0001-01-01, the unit of G::curTimeSecond().

#include <cstdint>

namespace roadlet {

class Auto {
public:
    Auto() = delete;

    static constexpr float mergeInvoke = 1.5f;
    static constexpr int addPerTime = 60;
    static constexpr int MaxTime = 300;
    static constexpr const char* m_TargetTimeID = "game.targetTime";

    // The auto-merge still runs (the target lies in the future).
    static bool active();
    // Whole seconds left, 0 when it does not run.
    static int leftTime();
    // Buys `addPerTime` seconds more, capped at `MaxTime` from now.
    static void AddTime();
    // When it ends (read from the store on first use).
    static std::int64_t targetTime();

    static void resetToStartup();

private:
    static void setTargetTime(std::int64_t value);

    static inline bool m_Active = false;
    static inline bool m_Init = false;
    static inline std::int64_t m_TargetTime = 0;
};

} // namespace roadlet

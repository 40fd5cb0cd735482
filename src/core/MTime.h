#pragma once
// The time keeper: one scene object "MTime" per run, surviving scene loads. It remembers the last
// network time across runs (the sealed "time offline"), works out how long the game was away by the
// network's clock, and while it runs re-asks the network clock every 30 s until a time is known.
// No screen creates it; any screen may, through GetInstance().

#include "core/MComponent.h"
#include "core/TimeExtension.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace roadlet {

class MTime : public MComponent {
public:
    using DateTime = TimeExtension::DateTime;

    static constexpr const char* m_SaveID = "time offline";

    // The keeper, made on a new object "MTime" when there is none.
    static MTime* GetInstance();
    static MTime* Create() { return GetInstance(); }

    // Starts the run clock and the once-a-second re-check, and speeds the game's clock up to four
    // times (the keeper's run does that on purpose).
    void StartRun(bool isUseFocus);
    // Stores the network time, when one is known; with `writeToMemory` the store is saved at once.
    void Save(bool writeToMemory);
    // Hosts that know the application's focus pass it on: with isUseFocus the run follows it.
    void OnApplicationFocus(bool focus);

    std::int64_t runTime = 0;
    bool run = false;
    bool isUseFocus = false;

    // The last network time saved by an earlier run (MinValue when none), and how long ago that was
    // by the network's clock (zero until the network answers).
    static inline DateTime m_LastSaveTime = TimeExtension::MinValue;
    static inline std::chrono::seconds m_OfflineTime{0};

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void resetToStartup();

private:
    void Load();
    void OnGetNetTime(bool success);

    bool m_PauseGame = false;
    engine::RoutineHandle m_SlowTicks;
    static inline engine::Handle<MTime> m_Instance;
};

} // namespace roadlet

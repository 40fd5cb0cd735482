#pragma once
// The network clock: asks DAYTIME servers (services.json) for the current time on the routine
// scheduler's worker thread and keeps the last answer as `webTime`, in local time.
//
// Threads: the query runs on the worker; `webTime` is published there as one atomic store and may be
// read from any thread. `onGetNetTime` is raised back on the main thread, so its listeners may use
// the engine and the store as any game code does.

#include "core/Event.h"
#include "core/TimeExtension.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace roadlet {

namespace engine {
class Component;
struct DaytimeQuery;
} // namespace engine

class MNetTime {
public:
    using DateTime = TimeExtension::DateTime;

    // Network times outside these bounds are not believed (UTC, before the local offset).
    static constexpr DateTime kEarliestBelievable =
        std::chrono::sys_days{std::chrono::year{2020} / std::chrono::January / 1} + std::chrono::seconds{0};
    static constexpr DateTime kLatestBelievable =
        std::chrono::sys_days{std::chrono::year{2100} / std::chrono::January / 1} + std::chrono::seconds{0};

    // The last network time, or TimeExtension::MinValue while none is known.
    static DateTime webTime();
    static void setWebTime(DateTime time);
    static bool hasWebTime() { return webTime() > TimeExtension::MinValue; }

    static inline float m_WaitForCheckTime = 30.0f;
    static inline float m_UpdateCheckTime = 30.0f;

    // Raised on the main thread when a fetch ends.
    static inline Event<bool> onGetNetTime;
    // Never raised; the time keeper listens to it for its run time.
    static inline Event<std::int64_t> onTimeTrigger;

    // Remembers the owner (a running fetch ends with it) and fetches, unless a time is known or an
    // owner is set already.
    static void OnInitData(engine::Component* owner);
    // Starts a fetch, unless not forced and a time is known. Without any server to ask (no network)
    // raises onGetNetTime(false) at once.
    static void UpdateWebTime(bool forceUpdate);
    // Counts `reduceTime` seconds off the re-check wait while no time is known, and fetches when it
    // runs out.
    static void UpdateCheckWebTime(float reduceTime);
    // Takes every listener off both events.
    static void OnDestroy();

    // The query itself (blocking; any thread): the local time the servers give, or nothing.
    static std::optional<DateTime> GetInternetTime(const engine::DaytimeQuery& query, int repeats);
    // The UTC date and time of a DAYTIME reply: its second and third space-separated fields as a date
    // and a time ("26-12-24 05:26:13"), else a date and time found anywhere in it; nothing when the
    // reply has fewer than three such fields, holds no date with a time, or one beyond belief.
    static std::optional<DateTime> ParseDaytimeReply(std::string_view reply);

    static void resetToStartup();

private:
    static inline engine::Handle<engine::Component> s_Owner;
};

} // namespace roadlet

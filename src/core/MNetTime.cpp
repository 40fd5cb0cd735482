/*
 * Fetches the time over the network and publishes it for the other threads. OnInitData and
 * UpdateCheckWebTime both lead to UpdateWebTime, which starts the fetch routine. On the worker the
 * routine calls GetInternetTime, which has each reply read by ParseDaytimeReply, and stores the
 * result in s_WebTime before the main thread hears of it. MinValue there means that no time is
 * known, and hasWebTime() and the re-check wait both rely on it.
 */
#include "core/MNetTime.h"

#include "core/ServiceSettings.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/Component.h"
#include "engine/DaytimeClient.h"
#include "engine/Routine.h"

#include <atomic>
#include <string>
#include <vector>

namespace roadlet {

using namespace std::chrono;

namespace {

// Seconds since 1970 of the wall reading; MinValue while none is known.
std::atomic<std::int64_t> s_WebTime{TimeExtension::MinValue.time_since_epoch().count()};

void registerReset() {
    static const bool registered = (StaticResets::add(&MNetTime::resetToStartup), true);
    (void)registered;
}

// The reply split at every space character, as the servers' fields are counted.
std::vector<std::string_view> spaceFields(std::string_view reply) {
    // Empty fields are kept: two spaces in a row give an empty field between them and shift the
    // later ones, and an empty reply gives one empty field. The views point into the reply, which
    // must outlive them.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t space = reply.find(' ', start);
        fields.push_back(reply.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos) {
            return fields;
        }
        start = space + 1;
    }
}

engine::DaytimeQuery queryOf(const ServiceSettings& settings) {
    engine::DaytimeQuery query;
    query.servers = settings.daytimeServers;
    query.port = settings.daytimePort;
    query.timeout = milliseconds{settings.daytimeTimeoutMs};
    return query;
}

// The fetch: the query on the worker, its end told on the main thread. Ends with its owner.
engine::Routine fetch(engine::DaytimeQuery query, int repeats) {
    // The coroutine runs on after UpdateWebTime has returned, so its parameters are taken by value
    // and not by reference.
    co_await engine::ToWorkerThread{};
    // The old time is dropped before asking, so after a failed fetch no time is known, even if one
    // was before.
    s_WebTime.store(TimeExtension::MinValue.time_since_epoch().count(), std::memory_order_release);
    std::optional<TimeExtension::DateTime> result = MNetTime::GetInternetTime(query, repeats);
    bool success = result && *result > TimeExtension::MinValue;
    if (success) {
        s_WebTime.store(result->time_since_epoch().count(), std::memory_order_release);
    }
    // The time is stored before the switch of threads, so a listener told of success can read
    // webTime() at once.
    co_await engine::ToMainThread{};
    MNetTime::onGetNetTime.invoke(success);
}

} // namespace

TimeExtension::DateTime MNetTime::webTime() {
    return DateTime{seconds{s_WebTime.load(std::memory_order_acquire)}};
}

void MNetTime::setWebTime(DateTime time) {
    registerReset();
    s_WebTime.store(time.time_since_epoch().count(), std::memory_order_release);
}

void MNetTime::OnInitData(engine::Component* owner) {
    registerReset();
    if (hasWebTime() || s_Owner) {
        return;
    }
    setWebTime(TimeExtension::MinValue);
    // Set before the fetch starts, because UpdateWebTime ties the routine to s_Owner.
    s_Owner = owner;
    UpdateWebTime(true);
}

void MNetTime::UpdateWebTime(bool forceUpdate) {
    registerReset();
    if (!forceUpdate && hasWebTime()) {
        return;
    }
    const ServiceSettings& settings = ServiceSettings::current();
    if (settings.daytimeServers.empty()) {
        // Nothing to ask: as good as no network.
        onGetNetTime.invoke(false);
        return;
    }
    engine::Routines::start(fetch(queryOf(settings), settings.daytimeQueryRepeats), s_Owner.get(),
                            "MNetTime");
}

void MNetTime::UpdateCheckWebTime(float reduceTime) {
    if (hasWebTime()) {
        return;
    }
    m_UpdateCheckTime -= reduceTime;
    if (m_UpdateCheckTime <= 0.0f) {
        // The wait starts afresh before the fetch, whatever its outcome: from 30 seconds, calls of
        // 0.5 fetch on the 60th and then count from 30 again.
        m_UpdateCheckTime = m_WaitForCheckTime;
        UpdateWebTime(false);
    }
}

void MNetTime::OnDestroy() {
    onGetNetTime.removeAll();
    onTimeTrigger.removeAll();
}

std::optional<TimeExtension::DateTime> MNetTime::GetInternetTime(const engine::DaytimeQuery& query,
                                                                 int repeats) {
    // `repeats` counts the extra tries, so 2 allows three queries. Only a reply with too few
    // fields leads to another; no reply at all, or one without a believable date, ends the search
    // at once.
    for (int attempt = 0; attempt <= repeats; ++attempt) {
        std::optional<engine::DaytimeReply> reply = engine::DaytimeClient::fetch(query);
        if (!reply) {
            return std::nullopt;
        }
        if (spaceFields(reply->text).size() < 3) {
            continue; // not a DAYTIME line: ask again
        }
        std::optional<DateTime> utc = ParseDaytimeReply(reply->text);
        if (!utc) {
            return std::nullopt;
        }
        // Half the round trip would be closer; the whole of it is what the reply's age can be at most.
        DateTime arrived = *utc + round<seconds>(reply->roundTrip);
        // The offset is added in whole seconds, the nearest to the round trip: 1.6 s adds 2, 0.4 s
        // adds none. The change to local time comes last, since the bounds in ParseDaytimeReply
        // are in UTC.
        return TimeExtension::GetLocalTimeZone(arrived);
    }
    return std::nullopt;
}

std::optional<TimeExtension::DateTime> MNetTime::ParseDaytimeReply(std::string_view reply) {
    std::vector<std::string_view> fields = spaceFields(reply);
    if (fields.size() < 3) {
        return std::nullopt;
    }
    std::string dateAndTime = std::string(fields[1]) + " " + std::string(fields[2]);
    std::optional<DateTime> utc = TimeExtension::ParseGeneral(dateAndTime);
    if (!utc) {
        // Other field orders get a second chance with the whole reply, but only if it has three
        // fields.
        utc = TimeExtension::ParseGeneral(reply);
    }
    // The lower bound is included and the upper is not: the first second of 2020 passes, the first
    // of 2100 does not.
    if (!utc || *utc < kEarliestBelievable || *utc >= kLatestBelievable) {
        return std::nullopt;
    }
    return utc;
}

void MNetTime::resetToStartup() {
    s_WebTime.store(TimeExtension::MinValue.time_since_epoch().count());
    m_WaitForCheckTime = 30.0f;
    m_UpdateCheckTime = 30.0f;
    onGetNetTime.removeAll();
    onTimeTrigger.removeAll();
    // Without an owner the next OnInitData can fetch again; a remembered one would make it return
    // early.
    s_Owner = nullptr;
}

} // namespace roadlet

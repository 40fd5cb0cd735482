/*
 * Keeps the end time of the automatic merge in memory and in the key-value store. The first
 * targetTime() call loads it and decides whether the merge is running; later calls use the cached
 * value. m_Active falls to false once the target is reached, and AddTime raises it again.
 */
#include "garage/Auto.h"

#include "core/StaticResets.h"
#include "engine/KeyValueStore.h"
#include "garage/DateTimeText.h"
#include "state/G.h"

namespace roadlet {
namespace {

const bool registered = (StaticResets::add(&Auto::resetToStartup), true);

} // namespace

void Auto::resetToStartup() {
    (void)registered;
    m_Active = false;
    m_Init = false;
    m_TargetTime = 0;
}

std::int64_t Auto::targetTime() {
    if (!m_Init) {
        std::string stored = engine::KeyValueStore::shared().getString(m_TargetTimeID);
        std::int64_t now = G::curTimeSecond();
        std::optional<std::int64_t> parsed = stored.empty() ? std::nullopt : DateTimeText::parse(stored);
        // A missing or unreadable text gives the present time, which counts as already ended.
        m_TargetTime = parsed.value_or(now);
        m_Active = m_TargetTime > now;
        m_Init = true;
    }
    return m_TargetTime;
}

void Auto::setTargetTime(std::int64_t value) {
    // Loads first; otherwise the next targetTime() would take the store's value for a first read.
    targetTime();
    if (value == m_TargetTime) {
        return;
    }
    m_TargetTime = value;
    engine::KeyValueStore::shared().setString(m_TargetTimeID, DateTimeText::format(value));
}

bool Auto::active() {
    std::int64_t target = targetTime();
    if (m_Active && target - G::curTimeSecond() <= 0) {
        m_Active = false;
    }
    return m_Active;
}

int Auto::leftTime() {
    if (m_Init && !m_Active) {
        return 0;
    }
    std::int64_t left = targetTime() - G::curTimeSecond();
    if (left >= 0) {
        return static_cast<int>(left);
    }
    // An overrun target is pulled up to now and saved.
    setTargetTime(G::curTimeSecond());
    m_Active = false;
    return 0;
}

void Auto::AddTime() {
    std::int64_t now = G::curTimeSecond();
    // After a lapse the purchase counts from now, not from the old end.
    if (now - targetTime() > 0) {
        setTargetTime(now);
    }
    std::int64_t t = m_TargetTime + addPerTime;
    // With 270 seconds left, 60 more would make 330, so the target is cut to 300 from now.
    if (t - now > MaxTime) {
        t = now + MaxTime;
    }
    setTargetTime(t);
    m_Active = true;
}

} // namespace roadlet

/*
 * Works out the login day from the saved values and today's date. InitData loads the values and
 * calls UpdateData, which takes the date from the device clock or from MNetTime, now or through
 * its event. FixData then does the counting and raises onLogin, so listeners must be added before
 * InitData to hear that first result. Save comes after the evaluation, since it writes what
 * FixData left in the members.
 */
#include "core/MLoginTime.h"

#include "core/MNetTime.h"
#include "core/ServiceSettings.h"
#include "core/StaticResets.h"
#include "engine/Component.h"
#include "engine/ObscuredStore.h"

#include <memory>

namespace roadlet {

using namespace std::chrono;

namespace {

std::unique_ptr<MLoginTime>& instance() {
    static std::unique_ptr<MLoginTime> tracker;
    return tracker;
}

} // namespace

MLoginTime& MLoginTime::GetInstance() {
    static const bool registered = (StaticResets::add(&MLoginTime::resetToStartup), true);
    (void)registered;
    std::unique_ptr<MLoginTime>& tracker = instance();
    if (!tracker) {
        tracker = std::make_unique<MLoginTime>();
    }
    return *tracker;
}

void MLoginTime::InitData(TimeType type, engine::Component* owner) {
    m_Type = type;
    s_Owner = owner;
    engine::ObscuredStore& store = ServiceSettings::obscuredStore();
    std::string saved = store.getString(kSaveID);
    m_LastSavedDate = saved.empty() ? std::nullopt : TimeExtension::FromText(saved);
    m_CheatDays = store.getInt(kCheatDaysID, 0);
    totalDays = store.getInt(kDaysID, 0);
    m_GotRewardDays = store.getInt(kGetRewardDaysID, -1);
    UpdateData();
}

void MLoginTime::UpdateData() {
    isGotReward = true;
    currentDate.reset();
    if (m_Type == TimeType::localTime) {
        currentDate = TimeExtension::Now();
        FixData();
        return;
    }
    MNetTime::onGetNetTime.remove(this);
    // The earlier listener is removed first, so that repeated evaluations do not pile up listeners
    // for the same tracker.
    MNetTime::onGetNetTime.add([this](bool success) { OnGetNetTime(success); }, this);
    MNetTime::OnInitData(s_Owner.get());
    // OnInitData returns without raising the event when a time is already known, so that time has
    // to be picked up here.
    if (MNetTime::hasWebTime()) {
        currentDate = MNetTime::webTime();
        FixData();
    }
}

void MLoginTime::OnGetNetTime(bool success) {
    // An empty currentDate means this evaluation is still waiting; without that test a later fetch
    // would count the same login again.
    if (success && !currentDate && MNetTime::hasWebTime()) {
        currentDate = MNetTime::webTime();
        FixData();
    }
}

void MLoginTime::FixData() {
    // Comparing midnights counts calendar days: 23:50 and 00:10 the next morning are a day apart.
    const DateTime today = TimeExtension::GetZeroTime(*currentDate);
    currentDate = today;
    const DateTime last = m_LastSavedDate.value_or(TimeExtension::MinValue);
    m_OffsetTime = today - last;
    if (today > last) {
        if (m_OffsetTime >= std::chrono::days{1}) {
            totalDays += 1; // never more than one, however long the player was away
        }
    } else if (today < last) {
        // With the 10th saved and the 7th today this adds 3; one is used up just below, leaving 2,
        // and totalDays stays as it was.
        m_CheatDays += static_cast<int>(duration_cast<std::chrono::days>(last - today).count());
    }
    this->days = totalDays % 7;
    if (m_CheatDays >= 1) {
        m_CheatDays -= 1;
        this->days = 1;
    }
    isGotReward = this->days <= m_GotRewardDays;
    m_GotRewardDays = this->days;
    onLogin.invoke(this->days, totalDays);
}

void MLoginTime::Save() {
    engine::ObscuredStore& store = ServiceSettings::obscuredStore();
    if (currentDate) {
        store.setString(kSaveID, TimeExtension::ToText(*currentDate));
    }
    store.setInt(kDaysID, totalDays);
    store.setInt(kCheatDaysID, m_CheatDays);
    store.setInt(kGetRewardDaysID, m_GotRewardDays);
}

void MLoginTime::OnDestroy() {
    MNetTime::onGetNetTime.remove(this);
    onLogin.removeAll();
}

void MLoginTime::resetToStartup() {
    // The listener holds the tracker's address, so it goes before the tracker is destroyed.
    MNetTime::onGetNetTime.remove(instance().get());
    instance().reset();
    m_OffsetTime = seconds{0};
    s_Owner = nullptr;
}

} // namespace roadlet

/*
 * Measures the time away by network time. Awake loads the saved time before it hooks up to
 * MNetTime, since OnGetNetTime subtracts it from the time that arrives. Start then begins the slow
 * ticks that let MNetTime check again; a pause saves, and a resume loads and asks anew. The last
 * save and the offline span are static, so they outlive the object until resetToStartup.
 */
#include "core/MTime.h"

#include "core/MNetTime.h"
#include "core/ServiceSettings.h"
#include "core/StaticResets.h"
#include "engine/GameObject.h"
#include "engine/ObscuredStore.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace roadlet {
namespace {

engine::Routine slowTicks(MTime* keeper) {
    for (;;) {
        co_await engine::SlowUpdate{};
        if (keeper->run) {
            MNetTime::UpdateCheckWebTime(1.0f);
        }
    }
}

} // namespace

MTime* MTime::GetInstance() {
    static const bool registered = (StaticResets::add(&MTime::resetToStartup), true);
    (void)registered;
    if (MTime* live = m_Instance.get()) {
        return live;
    }
    engine::GameObject* object = engine::GameObject::create("MTime");
    return object->addComponent<MTime>();
}

void MTime::Awake() {
    MComponent::Awake();
    if (!m_Instance) {
        m_Instance = this;
    }
    engine::GameObject::dontDestroyOnLoad(gameObject());
    m_PauseGame = false;
    run = false;
    Load();
    MNetTime::OnInitData(this);
    MNetTime::onGetNetTime.add([this](bool success) { OnGetNetTime(success); }, this);
    MNetTime::onTimeTrigger.add([this](std::int64_t) { runTime += 1; }, this);
}

void MTime::Start() {
    StartRun(false);
}

void MTime::StartRun(bool useFocus) {
    isUseFocus = useFocus;
    run = true;
    runTime = 0;
    engine::Routines::setSlowUpdateInterval(1.0f);
    // Stopping the earlier loop keeps a second StartRun from ticking twice a second. The 1 s
    // interval above matches the 1.0f that slowTicks passes on.
    StopCoroutine(m_SlowTicks);
    m_SlowTicks = StartCoroutine(slowTicks(this));
    engine::Time::setTimeScale(4.0f);
}

void MTime::Load() {
    std::string saved = ServiceSettings::obscuredStore().getString(m_SaveID);
    if (!saved.empty()) {
        // Unreadable text becomes MinValue; with nothing stored the old value stays.
        m_LastSaveTime = TimeExtension::FromText(saved).value_or(TimeExtension::MinValue);
    }
}

void MTime::OnGetNetTime(bool success) {
    if (success) {
        // Saved at 10:00 and answered at 10:45 gives 2700 s. Save leaves m_LastSaveTime alone, so
        // until the next Load a later answer also counts from 10:00.
        m_OfflineTime = MNetTime::webTime() - m_LastSaveTime;
        Save(false);
    }
}

void MTime::Save(bool writeToMemory) {
    if (!MNetTime::hasWebTime()) {
        return;
    }
    engine::ObscuredStore& store = ServiceSettings::obscuredStore();
    store.setString(m_SaveID, TimeExtension::ToText(MNetTime::webTime()));
    if (writeToMemory) {
        store.save();
    }
}

void MTime::OnApplicationPause(bool paused) {
    if (paused == m_PauseGame) {
        return;
    }
    m_PauseGame = paused;
    if (paused) {
        // Written out at once because a paused application may be ended without further notice.
        Save(true);
    } else {
        // Fetches the time saved at the pause first, so that the answer asked for next is measured
        // from there.
        Load();
        MNetTime::UpdateWebTime(true);
    }
}

void MTime::OnApplicationFocus(bool focus) {
    if (isUseFocus) {
        run = focus;
    }
}

void MTime::OnDestroy() {
    MNetTime::OnDestroy();
    // A second keeper going away must not clear the first one's entry.
    if (m_Instance.get() == this) {
        m_Instance = nullptr;
    }
    MComponent::OnDestroy();
}

void MTime::resetToStartup() {
    m_Instance = nullptr;
    m_LastSaveTime = TimeExtension::MinValue;
    m_OfflineTime = std::chrono::seconds{0};
}

} // namespace roadlet

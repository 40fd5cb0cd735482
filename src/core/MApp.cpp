/*
 * Applies the settings to the engine and the trace once the base Awake has run, and keeps the
 * object across scene loads only when it has no parent.
 */
#include "core/MApp.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace roadlet {

void MApp::Awake() {
    MSingletonComponent<MApp>::Awake();
    engine::Time::setTargetFrameRate(m_FrameRate);
    engine::Log::setEnabled(m_ShowLog);
    Trace::enable = m_ShowLog;
    engine::Application::setScreenNeverSleeps(true);
    if (gameObject()->transform().parent() == nullptr) {
        engine::GameObject::dontDestroyOnLoad(gameObject());
    }
}

} // namespace roadlet

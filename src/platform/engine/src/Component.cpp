/*
 * Links a component to its object, switches it on and off with the matching hooks, and starts and
 * stops coroutines with the component as their owner.
 */
#include "engine/Component.h"

#include "EngineImpl.h"

namespace roadlet::engine {

Transform* Component::transform() const {
    return m_GameObject != nullptr ? &m_GameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string none;
    return m_GameObject != nullptr ? m_GameObject->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (!isBehaviour() || m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // Counted before the early return below, so a switch on an inactive object registers too.
    ++EngineState::current().hierarchyVersion;
    if (m_GameObject == nullptr || !m_GameObject->activeInHierarchy() || destroyRequested()) {
        return;
    }
    // m_EnableCalled keeps the hooks in pairs: no OnDisable without an earlier OnEnable. It
    // changes before the hook runs, so a nested setEnabled() sees the new state.
    if (enabled && m_Awoken && !m_EnableCalled) {
        m_EnableCalled = true;
        OnEnable();
    } else if (!enabled && m_EnableCalled) {
        m_EnableCalled = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject != nullptr && m_GameObject->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view tag) {
    return Routines::start(std::move(routine), this, tag);
}

void Component::StopCoroutine(RoutineHandle handle) {
    EngineState::current().routines.stop(handle.id);
}

void Component::StopAllCoroutines() {
    EngineState::current().routines.stopOwner(this);
}

} // namespace roadlet::engine

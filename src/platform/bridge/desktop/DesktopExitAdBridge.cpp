/*
 * Exit dialog calls become host requests for the slot that Create opened; 0 means there is none,
 * before Create and again after Exit.
 */
#include "bridge/desktop/DesktopExitAdBridge.h"

#include "bridge/ExitAd.h"
#include "bridge/desktop/DesktopExitListener.h"
#include "engine/Log.h"

namespace roadlet {

void DesktopExitAdBridge::Create(int pid, ExitAd* exitAd) {
    m_Slot = m_Host.open(DesktopAdKind::Exit, pid, std::make_shared<DesktopExitListener>(exitAd->link()));
}

bool DesktopExitAdBridge::created(const char* what) const {
    if (m_Slot == 0) {
        engine::logDebug(std::string("desktop ads: exit dialog ") + what + " before its Create, skipped");
    }
    return m_Slot != 0;
}

void DesktopExitAdBridge::Show() {
    if (created("show")) {
        m_Host.show(m_Slot);
    }
}

// Makes the same host request as Load. With a load delay, a second request made before the first
// has answered replaces it, so one answer comes.
void DesktopExitAdBridge::Fill() {
    if (created("fill")) {
        m_Host.load(m_Slot);
    }
}

void DesktopExitAdBridge::Load() {
    if (created("load")) {
        m_Host.load(m_Slot);
    }
}

void DesktopExitAdBridge::Close() {
    if (created("close")) {
        m_Host.close(m_Slot);
    }
}

void DesktopExitAdBridge::Exit() {
    if (m_Slot != 0) {
        m_Host.destroy(m_Slot);
        m_Slot = 0;
    }
}

} // namespace roadlet

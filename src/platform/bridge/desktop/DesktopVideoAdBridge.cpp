#include "bridge/desktop/DesktopVideoAdBridge.h"

#include "bridge/VideoAd.h"
#include "bridge/desktop/DesktopVideoListener.h"
#include "engine/Log.h"

namespace roadlet {

void DesktopVideoAdBridge::Create(int pid, VideoAd* videoAd) {
    m_Ad = videoAd;
    m_Slot = m_Host.open(DesktopAdKind::Video, pid, std::make_shared<DesktopVideoListener>(videoAd->link()));
}

void DesktopVideoAdBridge::Load() {
    if (m_Slot == 0) {
        engine::logDebug("desktop ads: video load before its Create, skipped");
        return;
    }
    m_Host.load(m_Slot);
}

void DesktopVideoAdBridge::PlayAd() {
    if (m_Slot == 0) {
        engine::logDebug("desktop ads: video play before its Create, skipped");
        return;
    }
    // Cleared before the host is asked, so a second show during this one finds nothing to play.
    m_Ad->isAdPlayable.store(false);
    m_Host.show(m_Slot);
}

void DesktopVideoAdBridge::Destroy() {
    if (m_Slot != 0) {
        m_Host.destroy(m_Slot);
        m_Slot = 0;
    }
}

} // namespace roadlet

/*
 * Promotional video calls become requests on the host, addressed by the slot number that Create
 * gets back. Slot 0 stands for no ad object, as the host numbers its slots from 1. Readiness is
 * read at once from the host, while the other requests are posted and take effect when the host
 * runs them.
 */
#include "bridge/desktop/DesktopDLVideoAdBridge.h"

#include "bridge/DLVideoAd.h"
#include "bridge/desktop/DesktopPromoListener.h"
#include "engine/Log.h"

namespace roadlet {

void DesktopDLVideoAdBridge::Create(int x, int y, DLVideoAd* dlVideoAd) {
    m_Slot = m_Host.open(DesktopAdKind::Promo, 0, std::make_shared<DesktopPromoListener>(dlVideoAd->link()));
    m_Host.setPosition(m_Slot, x, y);
}

bool DesktopDLVideoAdBridge::created(const char* what) const {
    if (m_Slot == 0) {
        engine::logDebug(std::string("desktop ads: promotional video ") + what +
                         " before its Create, skipped");
    }
    return m_Slot != 0;
}

void DesktopDLVideoAdBridge::Load() {
    if (created("load")) {
        m_Host.load(m_Slot);
    }
}

bool DesktopDLVideoAdBridge::IsReadyToShow() {
    return m_Slot != 0 && m_Host.isReady(m_Slot);
}

void DesktopDLVideoAdBridge::Show() {
    if (created("show")) {
        m_Host.show(m_Slot);
    }
}

void DesktopDLVideoAdBridge::SetPosition(int x, int y) {
    if (created("move")) {
        m_Host.setPosition(m_Slot, x, y);
    }
}

void DesktopDLVideoAdBridge::Hide() {
    if (created("hide")) {
        m_Host.hide(m_Slot);
    }
}

void DesktopDLVideoAdBridge::Destroy() {
    if (m_Slot != 0) {
        m_Host.destroy(m_Slot);
        // Back to 0, so that a later Load or Show is skipped here and not sent for a forgotten
        // slot.
        m_Slot = 0;
    }
}

} // namespace roadlet

/*
 * Passes an interstitial's requests to the desktop host under the slot number that Create gets
 * from it; while the slot is 0, Fill and Show only log a line and Destroy does nothing.
 */
#include "bridge/desktop/DesktopInterstitialAdBridge.h"

#include "bridge/InterstitialAd.h"
#include "bridge/desktop/DesktopInterstitialListener.h"
#include "engine/Log.h"

namespace roadlet {

void DesktopInterstitialAdBridge::Create(int pid, InterstitialAd* interstitialAd) {
    m_Slot = m_Host.open(DesktopAdKind::Interstitial, pid,
                         std::make_shared<DesktopInterstitialListener>(interstitialAd->link()));
}

void DesktopInterstitialAdBridge::Fill() {
    if (m_Slot == 0) {
        engine::logDebug("desktop ads: interstitial fill before its Create, skipped");
        return;
    }
    m_Host.load(m_Slot);
}

void DesktopInterstitialAdBridge::Show() {
    if (m_Slot == 0) {
        engine::logDebug("desktop ads: interstitial show before its Create, skipped");
        return;
    }
    m_Host.show(m_Slot);
}

void DesktopInterstitialAdBridge::Destroy() {
    if (m_Slot != 0) {
        m_Host.destroy(m_Slot);
        // Back to 0, so a second Destroy does nothing and Fill or Show is skipped until the next
        // Create.
        m_Slot = 0;
    }
}

} // namespace roadlet

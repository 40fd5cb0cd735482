/*
 * Passes banner requests to the desktop host under the slot number that the host gave at creation.
 * Both Create methods open a slot with a listener for the ad and then place it, by edge or by
 * point. The other requests go through only while the slot is not 0; the size methods need no
 * slot, as they work from the screen alone.
 */
#include "bridge/desktop/DesktopBannerAdBridge.h"

#include "bridge/BannerAd.h"
#include "bridge/desktop/DesktopBannerListener.h"
#include "bridge/desktop/DesktopScreen.h"
#include "engine/Log.h"
#include "engine/Screen.h"

#include <cmath>

namespace roadlet {

void DesktopBannerAdBridge::Create(int pid, AdPosition adPosition, BannerAd* bannerAd) {
    // The slot must be stored before the placing call, which names the banner by it. The listener
    // gets the ad's link, not the raw pointer.
    m_Slot =
        m_Host.open(DesktopAdKind::Banner, pid, std::make_shared<DesktopBannerListener>(bannerAd->link()));
    m_Host.setEdge(m_Slot, adPosition);
}

void DesktopBannerAdBridge::Create(int pid, int x, int y, BannerAd* bannerAd) {
    m_Slot =
        m_Host.open(DesktopAdKind::Banner, pid, std::make_shared<DesktopBannerListener>(bannerAd->link()));
    m_Host.setPosition(m_Slot, x, y);
}

// Slot 0 means no banner is open. The given word only completes the log line, as in "banner move
// before its Create, skipped".
bool DesktopBannerAdBridge::created(const char* what) const {
    if (m_Slot == 0) {
        engine::logDebug(std::string("desktop ads: banner ") + what + " before its Create, skipped");
    }
    return m_Slot != 0;
}

void DesktopBannerAdBridge::SetPosition(int x, int y) {
    if (created("move")) {
        m_Host.setPosition(m_Slot, x, y);
    }
}

int DesktopBannerAdBridge::GetWidthInPixels() {
    return engine::Screen::width();
}

int DesktopBannerAdBridge::GetHeightInPixels() {
    // The height keeps the strip's proportion to the canvas: a screen as wide as kCanvasWidth
    // gives kBannerHeight, and one half as wide gives half of it, rounded to the nearest pixel.
    // The cast makes the arithmetic floating point, so no fraction is lost before the rounding.
    return static_cast<int>(std::lround(static_cast<float>(engine::Screen::width()) *
                                        DesktopScreen::kBannerHeight / DesktopScreen::kCanvasWidth));
}

void DesktopBannerAdBridge::Load() {
    if (created("load")) {
        m_Host.load(m_Slot);
    }
}

void DesktopBannerAdBridge::Show() {
    if (created("show")) {
        m_Host.show(m_Slot);
    }
}

void DesktopBannerAdBridge::Hide() {
    if (created("hide")) {
        m_Host.hide(m_Slot);
    }
}

// Setting the slot back to 0 makes a second Destroy do nothing and has later requests skipped
// until another Create. The slot is tested directly, so destroying an unopened banner logs
// nothing.
void DesktopBannerAdBridge::Destroy() {
    if (m_Slot != 0) {
        m_Host.destroy(m_Slot);
        m_Slot = 0;
    }
}

} // namespace roadlet

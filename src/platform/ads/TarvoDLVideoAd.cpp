/*
 * Keeps one host video window loaded and moves it between ready, shown and hidden. Init must run
 * first, since the other methods do nothing to the host without its object; Show sets m_HasShown,
 * and Hide uses that flag to act once per showing and then load the next video.
 */
#include "ads/TarvoDLVideoAd.h"

#include "ads/TarvoAds.h"

#include <cmath>

namespace roadlet {

void TarvoDLVideoAd::Init() {
    TarvoAds::Trace("带量广告 初始化");
    m_DLVideoAd = std::make_unique<DLVideoAd>(200, 200);
    m_DLVideoAd->DLVideoAdLoaded([] { TarvoAds::Trace("带量广告 DLVideoAdLoaded"); });
    m_DLVideoAd->DLVideoAdError(
        [](const std::string& message) { TarvoAds::Trace("带量广告 DLVideoAdError " + message); });
    m_DLVideoAd->DLVideoAdClicked([] { TarvoAds::Trace("带量广告 DLVideoAdClicked"); });
    m_DLVideoAd->LoadAd();
}

void TarvoDLVideoAd::Show(float x, float y) {
    if (!m_DLVideoAd || !m_DLVideoAd->IsReadyToShow()) {
        return;
    }
    TarvoAds::Trace("带量广告 Show");
    m_DLVideoAd->Show();
    // lround takes halves away from zero: 10.5 becomes 11 and -10.5 becomes -11.
    m_DLVideoAd->SetPosition(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    m_HasShown = true;
}

void TarvoDLVideoAd::Hide() {
    // Without this guard, repeated Hide calls would each start another load.
    if (!m_HasShown) {
        return;
    }
    m_HasShown = false;
    TarvoAds::Trace("带量广告 Hide");
    if (m_DLVideoAd) {
        m_DLVideoAd->HideAd();
        m_DLVideoAd->LoadAd();
    }
}

void TarvoDLVideoAd::Destroy() {
    TarvoAds::Trace("带量广告 销毁");
    if (m_DLVideoAd) {
        m_DLVideoAd->Dispose();
        m_DLVideoAd.reset();
    }
}

} // namespace roadlet

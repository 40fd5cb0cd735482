/*
 * Wraps one host banner behind the isActive switch. The constructor registers the callbacks before
 * the first load, so a failure of that load already reaches onError. From there control passes
 * through preloadTime and startPreload: onError arms them, and Update counts down each frame and
 * loads again. Show, Hide and SetPosition keep isShow in step with what was asked of the host.
 */
#include "ads/TarvoBannerAd.h"

#include "ads/TarvoAds.h"
#include "engine/Time.h"

namespace roadlet {

TarvoBannerAd::TarvoBannerAd(bool active, int pid, AdPosition position) : isActive(active) {
    bannerAd = std::make_unique<BannerAd>(pid, position);
    bannerAd->BannerAdLoaded([] {});
    bannerAd->BannerAdError([this](const std::string& message) { onError(message); });
    bannerAd->BannerAdClicked([] { TarvoAds::Trace("横幅广告 点击"); });
    if (isActive) {
        bannerAd->LoadAd();
    }
}

void TarvoBannerAd::Show() {
    if (isActive && bannerAd) {
        isShow = true;
        bannerAd->Show();
    }
}

void TarvoBannerAd::Hide() {
    if (isActive && bannerAd) {
        isShow = false;
        bannerAd->HideAd();
    }
}

void TarvoBannerAd::SetPosition(float /*x*/, float /*y*/) {
    if (isActive && bannerAd && !isShow) {
        isShow = true;
        bannerAd->Show();
    }
}

void TarvoBannerAd::Dispose() {
    // Clearing the flag drops a pending retry along with the host object.
    startPreload = false;
    if (bannerAd) {
        bannerAd->Dispose();
        bannerAd.reset();
    }
}

void TarvoBannerAd::Update() {
    if (!isActive || !bannerAd || !startPreload) {
        return;
    }
    preloadTime -= engine::Time::unscaledDeltaTime();
    if (preloadTime <= 0.0f) {
        startPreload = false;
        bannerAd->LoadAd();
    }
}

void TarvoBannerAd::onError(const std::string& message) {
    TarvoAds::Trace("横幅广告 加载错误 : " + message);
    // An error that comes during a countdown sets it back to the full 3 s, so two errors close
    // together lead to one load.
    preloadTime = kRetrySeconds;
    startPreload = true;
}

} // namespace roadlet

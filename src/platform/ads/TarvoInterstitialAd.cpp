/*
 * Filters the game's interstitial requests and turns the host's reports into callbacks, banner
 * changes and refills. Show stores the callback pair, then passes the request on only if no other
 * ad is showing and the minimum gap has passed. The host answers through onPresent, then
 * onDismissed, or through onShowError, and these clear the stored pair. Update performs the
 * delayed fills that the last two start.
 */
#include "ads/TarvoInterstitialAd.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAdError.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoBannerAd.h"
#include "ads/TarvoVideoAd.h"
#include "engine/Time.h"

#include <string>

namespace roadlet {

namespace {
// Null both when there is no banner and when it is switched off, so callers need one test.
TarvoBannerAd* activeBanner() {
    TarvoBannerAd* banner = TarvoAds::bannerAd();
    return banner != nullptr && banner->isActiveBanner() ? banner : nullptr;
}
} // namespace

void TarvoInterstitialAd::Init(int pid, bool preload, float preloadSeconds, int limit, float minimumGap) {
    initPreload(preload, preloadSeconds, limit);
    showTime = minimumGap;
    lastShowTime = -1.0;
    isShow = false;
    interstitialAd = std::make_unique<InterstitialAd>(pid);
    interstitialAd->InterstitialAdPresent([this] { onPresent(); });
    interstitialAd->InterstitialAdClicked([this] { onClicked(); });
    interstitialAd->InterstitialAdDismissed([this] { onDismissed(); });
    interstitialAd->InterstitialAdShowError([this](int code) { onShowError(code); });
    interstitialAd->FillAd();
}

void TarvoInterstitialAd::Show(bool isNoAds, Callback onFail, Callback onClosed) {
    // The latest request's pair answers whatever the host reports next.
    showErrorCallback = std::move(onFail);
    adClosedCallback = std::move(onClosed);
    if (!interstitialAd) {
        // Moved to a local first, so the callback may call Show again without replacing the
        // function that is running.
        Callback fail = std::move(showErrorCallback);
        adClosedCallback = nullptr;
        if (fail) {
            fail();
        }
        return;
    }
    // This return and the two refusals below call neither callback; the pair stays stored until a
    // later request replaces it or a host report uses it.
    if (isNoAds) {
        return;
    }
    TarvoVideoAd* video = TarvoAds::videoAd();
    const bool videoShown = video != nullptr && video->isShow();
    if (videoShown || isShow) {
        TarvoAds::Trace("视频广告展示中", videoShown, "已经有插屏展示中", isShow);
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // The -1 set by Init lets the first request through. With showTime 60 and a last show at 100,
    // a request at 150 is refused (50 < 60) and one at 160 passes.
    if (lastShowTime > 0.0 && now - lastShowTime < showTime) {
        TarvoAds::Trace("两次插屏展示时间太短", now - lastShowTime);
        return;
    }
    // Stamped before the host answers, so a show that then fails still counts towards the gap.
    lastShowTime = now;
    interstitialAd->ShowAd();
}

void TarvoInterstitialAd::Prepare(bool reset) {
    if (!interstitialAd) {
        return;
    }
    setBudget(reset);
    // The fill below replaces the delayed one, which would otherwise follow as a second fill.
    stopCountdown();
    interstitialAd->FillAd();
}

void TarvoInterstitialAd::Dispose() {
    clearPreload();
    if (interstitialAd) {
        interstitialAd->Dispose();
        interstitialAd.reset();
    }
}

void TarvoInterstitialAd::Update() {
    if (interstitialAd && countdownDone()) {
        interstitialAd->FillAd();
    }
}

void TarvoInterstitialAd::onPresent() {
    TarvoAds::Trace("插屏广告 显示");
    isShow = true;
    if (TarvoBannerAd* banner = activeBanner()) {
        banner->Hide();
    }
}

void TarvoInterstitialAd::onClicked() {
    TarvoAds::Trace("插屏广告 点击");
    MobileManager::TarvoAFClickInterstitialAd();
}

void TarvoInterstitialAd::onDismissed() {
    TarvoAds::Trace("插屏广告 关闭，" + preloadState());
    // Cleared before the callback runs, so a new request made from it is not refused as already
    // showing.
    isShow = false;
    if (interstitialAd) {
        interstitialAd->FillAd();
    }
    // The request is over: its failure callback must not answer a later error.
    Callback closed = std::move(adClosedCallback);
    adClosedCallback = nullptr;
    showErrorCallback = nullptr;
    if (closed) {
        closed();
    }
    if (TarvoBannerAd* banner = activeBanner()) {
        banner->Show();
    }
    // A dismissal does not refill the retry budget. With a limit of 3, three delayed fills can
    // follow; after that only the immediate fill above remains until Prepare(true) or Init.
    startCountdown();
}

void TarvoInterstitialAd::onShowError(int code) {
    // Both callbacks are taken out before the call, so a request made inside it keeps its own new
    // pair.
    Callback fail = std::move(showErrorCallback);
    showErrorCallback = nullptr;
    adClosedCallback = nullptr;
    if (fail) {
        fail();
    }
    TarvoAds::Trace("插屏广告 错误: " + TarvoAdError::GetErrorCode(code), preloadState());
    startCountdown();
}

std::string TarvoInterstitialAd::preloadState() const {
    return std::string("是否预加载 : ") + (usePreload ? "true" : "false") +
           "，预加载次数 : " + std::to_string(currentPreLoadLimitTime);
}

} // namespace roadlet

/*
 * Runs one rewarded video request at a time and keeps the next video loading. Show stores the
 * callbacks and starts playback; the host then reports start, completion and click, which only set
 * flags, and onClose delivers both results together. A failure, a time-out or a newer playable
 * request ends the old one through endAsNotFill instead. Between requests, Update reloads by the
 * inherited countdown, whose budget the playable and close reports adjust.
 */
#include "ads/TarvoVideoAd.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAdError.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoBannerAd.h"
#include "ads/TarvoInterstitialAd.h"
#include "engine/Time.h"

namespace roadlet {

namespace {
void hideBanner() {
    if (TarvoBannerAd* banner = TarvoAds::bannerAd(); banner != nullptr && banner->isActiveBanner()) {
        banner->Hide();
    }
}
void showBanner() {
    if (TarvoBannerAd* banner = TarvoAds::bannerAd(); banner != nullptr && banner->isActiveBanner()) {
        banner->Show();
    }
}
} // namespace

void TarvoVideoAd::Init(int pid, bool preload, float preloadSeconds, int limit, float waitTime) {
    TarvoAds::Trace("视频广告 初始化");
    initPreload(preload, preloadSeconds, limit);
    videoWaitTime = waitTime;
    m_IsShow = false;
    lastPlayTime = 0.0;
    videoAd = std::make_unique<VideoAd>(pid);
    videoAd->VideoAdPlayable([this] { onPlayable(); });
    videoAd->VideoAdStart([this] { onStart(); });
    videoAd->VideoCompleted([this] { onCompleted(); });
    videoAd->VideoAdClick([this] { onClick(); });
    videoAd->VideoAdClose([this] { onClose(); });
    videoAd->VideoAdError([this](int code) { onError(code); });
    videoAd->LoadAd();
}

void TarvoVideoAd::Show(Success success, NotFill notFill, ClickVideo clickVideo) {
    if (!videoAd) {
        if (notFill) {
            notFill();
        }
        return;
    }
    if (videoAd->IsAdPlayable()) {
        TarvoAds::Trace("视频广告 准备播放");
        // A request still waiting for its answer would otherwise lose its callbacks: it ends now.
        endAsNotFill();
        // Cleared for each request, because onClose reads these flags as the result of the video
        // just played.
        clickedVideo = false;
        completedVideo = false;
        successCallback = std::move(success);
        notFillCallback = std::move(notFill);
        clickVideoCallback = std::move(clickVideo);
        m_HasRequest = true;
        m_RequestStarted = false;
        m_RequestTime = engine::Time::realtimeSinceStartup();
        // Called last, so an answer that arrives during the call finds the request and its
        // callbacks in place.
        videoAd->PlayAdVideo();
        return;
    }
    TarvoAds::Trace("视频广告 没有填充");
    // The new callbacks were never stored, so this one is called directly; an earlier request
    // still waiting is left untouched.
    if (notFill) {
        notFill();
    }
    // The load below takes the place of the scheduled one.
    stopCountdown();
    videoAd->LoadAd();
}

bool TarvoVideoAd::isShow() const {
    if (m_IsShow) {
        return true;
    }
    // Zero means no video has been completed yet, so there is no wait to apply.
    if (lastPlayTime <= 0.0) {
        return false;
    }
    // With a wait of 2 s and a close at 50, this is true at 51.5 and false from 52 on. It keeps an
    // interstitial from following the video at once.
    return engine::Time::realtimeSinceStartup() - lastPlayTime < videoWaitTime;
}

bool TarvoVideoAd::IsReady() const {
    if (!videoAd || !videoAd->IsAdPlayable()) {
        return false;
    }
    if (TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd();
        interstitial != nullptr && interstitial->isShow) {
        return false;
    }
    TarvoAds::Trace("视频广告准备完毕>>>>>");
    return true;
}

void TarvoVideoAd::Prepare(bool reset) {
    if (!videoAd) {
        return;
    }
    setBudget(reset);
    if (!videoAd->IsAdPlayable()) {
        videoAd->LoadAd();
    }
}

void TarvoVideoAd::Dispose() {
    // A waiting request is not ended here; if its video has not started, Update still ends it by
    // time-out, as that check needs no host object.
    clearPreload();
    if (videoAd) {
        videoAd->Dispose();
        videoAd.reset();
    }
}

void TarvoVideoAd::Update() {
    // A request made at 100 ends at 130 unless onStart came first; a video that has started may
    // run longer than the limit.
    if (hasRequest() && !m_RequestStarted &&
        engine::Time::realtimeSinceStartup() - m_RequestTime >= kRequestTimeOut) {
        TarvoAds::Trace("视频广告 请求超时", kRequestTimeOut);
        endAsNotFill();
    }
    // The order of the tests matters: countdownDone adds time and spends an attempt, so it must
    // not run while a video is playable. The countdown pauses then.
    if (videoAd && !videoAd->IsAdPlayable() && countdownDone()) {
        videoAd->LoadAd();
    }
}

void TarvoVideoAd::onPlayable() {
    TarvoAds::Trace("视频广告已经准备好，可以调用PlayVideo()方法");
    if (usePreload) {
        currentPreLoadLimitTime = preLoadLimitTime;
    }
}

void TarvoVideoAd::onStart() {
    TarvoAds::Trace("视频广告开始播放时回调");
    hideBanner();
    m_IsShow = true;
    m_RequestStarted = true;
}

void TarvoVideoAd::onCompleted() {
    TarvoAds::Trace("视频广告 VideoCompleted");
    // Only noted here; the game gets its answer when the video closes.
    completedVideo = true;
}

void TarvoVideoAd::onClick() {
    TarvoAds::Trace("视频广告 VideoAdClick");
    clickedVideo = true;
    MobileManager::TarvoAFClickVideoAd();
}

void TarvoVideoAd::onClose() {
    m_IsShow = false;
    TarvoAds::Trace("视频广告 VideoAdClose");
    showBanner();
    // Copied because a callback may call Show, which clears both flags for the new request.
    const bool completed = completedVideo;
    const bool clicked = clickedVideo;
    if (hasRequest()) {
        // Taken out before they run: a callback may ask for the next video at once.
        Success success = std::move(successCallback);
        ClickVideo clickVideo = std::move(clickVideoCallback);
        dropRequest();
        if (success) {
            success(completed);
        }
        if (clickVideo) {
            clickVideo(clicked);
        }
    }
    if (completed) {
        lastPlayTime = engine::Time::realtimeSinceStartup();
        if (usePreload) {
            // Setting the budget to 1 lets the countdown start even if it was used up. The reload
            // then takes it to 0, so if that load fails, onError starts no further countdown; a
            // playable report restores the full limit.
            currentPreLoadLimitTime = 1;
            startCountdown();
        }
    }
}

void TarvoVideoAd::onError(int code) {
    TarvoAds::Trace("视频广告 错误 : " + TarvoAdError::GetErrorCode(code));
    // Does nothing when no request is pending, so an error from a background load only starts the
    // countdown.
    endAsNotFill();
    startCountdown();
}

void TarvoVideoAd::dropRequest() {
    successCallback = nullptr;
    notFillCallback = nullptr;
    clickVideoCallback = nullptr;
    m_HasRequest = false;
    m_RequestStarted = false;
}

void TarvoVideoAd::endAsNotFill() {
    if (!hasRequest()) {
        return;
    }
    // Saved before dropRequest clears it, and called after, so the callback can make a new request
    // that stays intact.
    NotFill notFill = std::move(notFillCallback);
    dropRequest();
    if (notFill) {
        notFill();
    }
}

} // namespace roadlet

/*
 * Loads the host's exit dialog, reloads it on a countdown and asks for it when the Back key is
 * reported. The host's callbacks only change loadTimes, preloadTime and startPreload; Update acts
 * on them each frame, so no reload happens unless it is called. The Back key check is shared by
 * all instances and can be set before or after one is built.
 */
#include "ads/TarvoExitAd.h"

#include "ads/TarvoAdError.h"
#include "ads/TarvoAds.h"
#include "core/StaticResets.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace roadlet {

namespace {
TarvoExitAd::BackKeyHook& backKeyHook() {
    static TarvoExitAd::BackKeyHook hook;
    // The comma expression yields true, so the reset is registered once, on the first access to
    // the hook.
    static const bool registered = (StaticResets::add(&TarvoExitAd::resetToStartup), true);
    (void)registered;
    return hook;
}
} // namespace

TarvoExitAd::TarvoExitAd(int pid) {
    exitAd = std::make_unique<ExitAd>(pid);
    startPreload = false;
    loadTimes = kLoadTimes;
    exitAd->ExitAdError([this](int code) {
        TarvoAds::Trace("退出广告 错误 : " + TarvoAdError::GetErrorCode(code));
        // Five failures take loadTimes from 5 to 0, each starting a countdown; a sixth finds 0 and
        // starts none.
        if (loadTimes > 0) {
            loadTimes -= 1;
            startCountdown();
        }
    });
    exitAd->ExitAdReceived([this] {
        TarvoAds::Trace("退出广告 已经加载");
        // Stops a countdown still running, but leaves loadTimes as it is.
        startPreload = false;
    });
    exitAd->ExitAdDismissed([this] {
        TarvoAds::Trace("退出广告 关闭");
        loadTimes = kLoadTimes;
        startCountdown();
    });
    exitAd->ExitAdExit([] {
        TarvoAds::Trace("退出游戏");
        engine::Application::quit();
    });
    exitAd->ExitAdCanceled([] { TarvoAds::Trace("退出广告 取消"); });
    exitAd->ExitAdClicked([] { TarvoAds::Trace("退出广告 点击"); });
    exitAd->ExitAdPresent([] { TarvoAds::Trace("退出广告 展示回调"); });
    exitAd->Load();
}

void TarvoExitAd::Show() {
    if (exitAd) {
        exitAd->Show();
    }
}

void TarvoExitAd::Fill() {
    if (exitAd) {
        exitAd->Fill();
    }
}

void TarvoExitAd::Update() {
    if (!exitAd) {
        return;
    }
    if (startPreload) {
        preloadTime -= engine::Time::unscaledDeltaTime();
        if (preloadTime <= 0.0f) {
            // Cleared before Load, so an error reported during that call can arm the next
            // countdown without being overwritten.
            startPreload = false;
            exitAd->Load();
        }
    }
    if (backKeyPressed()) {
        exitAd->Show();
    }
}

bool TarvoExitAd::backKeyPressed() {
    BackKeyHook& hook = backKeyHook();
    // An empty std::function tests false, which keeps it from being called and throwing.
    return hook && hook();
}

void TarvoExitAd::setBackKeyHook(BackKeyHook hook) {
    backKeyHook() = std::move(hook);
}

void TarvoExitAd::resetToStartup() {
    backKeyHook() = nullptr;
}

void TarvoExitAd::startCountdown() {
    preloadTime = kRetrySeconds;
    startPreload = true;
}

} // namespace roadlet

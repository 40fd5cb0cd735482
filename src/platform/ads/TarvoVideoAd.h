#pragma once
// The rewarded video as the game asks for it (TarvoAds::videoAd()). A request ends in exactly one
// outcome: `success(true)` (watched to the end), `success(false)` (closed early) or `notFill()` (no
// video, a host error, or no answer at all within kRequestTimeOut). Answers the host sends after
// that (a second close, an error during the reload) reach nobody.
//
// Failed loads are retried every `preloadTime` seconds while no video is playable, at most
// `preLoadLimitTime` times; every playable report restores the budget, and a completed video is
// followed by one reload `preloadTime` seconds after it closed.

#include "ads/TarvoPreload.h"
#include "bridge/VideoAd.h"

#include <functional>
#include <memory>

namespace roadlet {

class TarvoVideoAd : public TarvoPreload {
public:
    using Success = std::function<void(bool completed)>;
    using NotFill = std::function<void()>;
    using ClickVideo = std::function<void(bool clicked)>;

    // A request the host has not started, closed or failed within this many seconds of real time
    // ends as no fill, so the panel that asked unlocks. A host answers in well under a second when
    // it has a video; 30 s is past any loading screen of the ad service, and short enough that a
    // player who waits at a locked panel gets it back.
    static constexpr double kRequestTimeOut = 30.0;

    void Init(int pid, bool usePreload, float preloadTime, int preLoadLimitTime, float videoWaitTime);
    void Show(Success success, NotFill notFill, ClickVideo clickVideo = {});
    // On screen, or closed after being watched to the end less than `videoWaitTime` seconds ago.
    bool isShow() const;
    // A video is playable and no interstitial is on screen.
    bool IsReady() const;
    // Loads now if nothing is playable; `reset` restores the retry budget, otherwise it is spent.
    void Prepare(bool reset);
    void Dispose();
    // The root's per-frame step: retry countdown and the request time-out.
    void Update();

    std::unique_ptr<VideoAd> videoAd;
    Success successCallback;
    NotFill notFillCallback;
    ClickVideo clickVideoCallback;
    bool completedVideo = false;
    bool clickedVideo = false;
    // Real time since start-up at which the last completed video closed; 0 before any.
    double lastPlayTime = 0.0;
    float videoWaitTime = 0.0f;

private:
    void onPlayable();
    void onStart();
    void onCompleted();
    void onClick();
    void onClose();
    void onError(int code);
    bool hasRequest() const { return m_HasRequest; }
    void dropRequest();
    // Ends the pending request as no fill (once).
    void endAsNotFill();

    bool m_IsShow = false;
    bool m_HasRequest = false;
    // The host started the pending request's video (from then on it may take as long as it lasts).
    bool m_RequestStarted = false;
    double m_RequestTime = 0.0;
};

} // namespace roadlet

#pragma once
// The advertising root: one scene object, placed in a scene and kept across scene loads once it
// wakes, that owns one wrapper per ad kind, drives their load retries every frame and hands them
// out through static accessors. Its settings are fields of the object: set them before it wakes
// (build it inactive, set the fields, activate it); the defaults are what a fresh object carries.
//
// Start-up order when it wakes: the facade (MobileManager), the interstitial, the rewarded video,
// the exit dialog, the banner, the rating dialog, the promotional video window, the analytics and
// the leaderboard. Every frame it steps the interstitial, the video, the exit dialog and the
// banner, in that order. Host callbacks reach the wrappers on the main thread through the bridge's
// dispatcher (Loom), before or after this step depending on which woke first.

#include "bridge/AdPosition.h"
#include "core/TextForm.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <string>

namespace roadlet {

class TarvoInterstitialAd;
class TarvoVideoAd;
class TarvoExitAd;
class TarvoBannerAd;
class TarvoRateUs;
class TarvoDLVideoAd;
class TarvoGA;
class TarvoRank;

class TarvoAds : public engine::Component {
public:
    TarvoAds();
    ~TarvoAds() override;

    bool showLog = false;
    int tarvoExitAdPID = 155458;
    // Hours before the rating dialog may first appear.
    int tarvoRateUsTime = 0;
    bool videoADUsePreload = true;
    float videoADPreloadTime = 3.0f;
    int videoADPreloadLimitTimes = 5;
    float videoADWaitTimes = 2.0f;
    int tarvoVideoAdPID = 155458;
    bool interstitialADUsePreload = true;
    float interstitialADPreloadTime = 3.0f;
    int interstitialADPreloadLimitTimes = 5;
    float interstitialADShowTime = 5.0f;
    int interstitialADPID = 160665;
    bool isActiveBannerAD = false;
    int tarvoBannerAdPID = 155458;
    AdPosition bannnerAdPosition = AdPosition::Bottom;

    // The live root (none before the scene that holds it wakes).
    static inline engine::Handle<TarvoAds> instance;

    // The wrappers of the live root. The interstitial is the one callers may find missing (they
    // check); the others need a root, which the scenes place before the first ad request: without
    // one they are null.
    static TarvoInterstitialAd* interstitialAd();
    static TarvoVideoAd* videoAd();
    static TarvoExitAd* exitAd();
    static TarvoBannerAd* bannerAd();
    static TarvoRateUs* rateUs();
    static TarvoDLVideoAd* dlVideoAd();
    static TarvoGA* gaStatistics();
    static TarvoRank* rankTarvo();

    // The diagnostic log of the advertising facade: with the live root's `showLog` set, the text
    // forms of `objs` joined with "," go to the engine log as one line; otherwise nothing is built.
    template <HasTextForm... Objs>
    static void Trace(const Objs&... objs) {
        if (!logShown()) {
            return;
        }
        std::string line;
        bool first = true;
        [[maybe_unused]] auto appendOne = [&](const auto& obj) {
            if (!first) {
                line += ',';
            }
            first = false;
            appendTextForm(line, obj);
        };
        (appendOne(objs), ...);
        writeLine(line);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<TarvoInterstitialAd> m_InterstitialAd;
    std::unique_ptr<TarvoVideoAd> m_VideoAd;
    std::unique_ptr<TarvoExitAd> m_ExitAd;
    std::unique_ptr<TarvoBannerAd> m_BannerAd;
    std::unique_ptr<TarvoRateUs> m_RateUs;
    std::unique_ptr<TarvoDLVideoAd> m_DLVideoAd;
    std::unique_ptr<TarvoGA> m_GA;
    std::unique_ptr<TarvoRank> m_Rank;

    static void resetToStartup();

private:
    static bool logShown();
    static void writeLine(const std::string& line);
};

} // namespace roadlet

/*
 * Builds the advertising wrappers from the object's fields in Awake, steps four of them in Update
 * and lets static accessors reach them through the instance handle. That handle decides which root
 * is live: a second root builds nothing, steps nothing and cannot clear it. Accessors return null
 * both without a root and while Awake has not yet built the wrapper asked for, so the build order
 * matters to code running during start-up.
 */
#include "ads/TarvoAds.h"

#include "ads/MobileManager.h"
#include "ads/TarvoBannerAd.h"
#include "ads/TarvoDLVideoAd.h"
#include "ads/TarvoExitAd.h"
#include "ads/TarvoGA.h"
#include "ads/TarvoInterstitialAd.h"
#include "ads/TarvoRank.h"
#include "ads/TarvoRateUs.h"
#include "ads/TarvoVideoAd.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace roadlet {

TarvoAds::TarvoAds() {
    // The function-local static registers the reset once, at the first construction, however many
    // roots follow.
    static const bool registered = (StaticResets::add(&TarvoAds::resetToStartup), true);
    (void)registered;
}

// Defined here because unique_ptr needs the complete wrapper types to delete them, and the header
// only forward-declares them.
TarvoAds::~TarvoAds() = default;

TarvoInterstitialAd* TarvoAds::interstitialAd() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_InterstitialAd.get() : nullptr;
}

TarvoVideoAd* TarvoAds::videoAd() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_VideoAd.get() : nullptr;
}

TarvoExitAd* TarvoAds::exitAd() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_ExitAd.get() : nullptr;
}

TarvoBannerAd* TarvoAds::bannerAd() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_BannerAd.get() : nullptr;
}

TarvoRateUs* TarvoAds::rateUs() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_RateUs.get() : nullptr;
}

TarvoDLVideoAd* TarvoAds::dlVideoAd() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_DLVideoAd.get() : nullptr;
}

TarvoGA* TarvoAds::gaStatistics() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_GA.get() : nullptr;
}

TarvoRank* TarvoAds::rankTarvo() {
    TarvoAds* root = instance.get();
    return root != nullptr ? root->m_Rank.get() : nullptr;
}

bool TarvoAds::logShown() {
    TarvoAds* root = instance.get();
    return root != nullptr && root->showLog;
}

void TarvoAds::writeLine(const std::string& line) {
    engine::logInfo(line);
}

void TarvoAds::Awake() {
    if (TarvoAds* live = instance.get(); live != nullptr && live != this) {
        // A scene holding the root was loaded again: the first root and its host objects stay.
        roadlet::Trace::LogWarning("TarvoAds: a second advertising root is dropped, the first one stays");
        engine::GameObject::destroy(this);
        return;
    }
    // Set before anything is built, so that showLog and the accessors already work for code called
    // during the steps below.
    instance = this;
    // Called for its side effect, making the facade exist, so the result is ignored.
    MobileManager::GetInstance();

    // Stored before Init runs, so interstitialAd() already returns it during Init.
    m_InterstitialAd = std::make_unique<TarvoInterstitialAd>();
    m_InterstitialAd->Init(interstitialADPID, interstitialADUsePreload, interstitialADPreloadTime,
                           interstitialADPreloadLimitTimes, interstitialADShowTime);
    m_VideoAd = std::make_unique<TarvoVideoAd>();
    m_VideoAd->Init(tarvoVideoAdPID, videoADUsePreload, videoADPreloadTime, videoADPreloadLimitTimes,
                    videoADWaitTimes);
    m_ExitAd = std::make_unique<TarvoExitAd>(tarvoExitAdPID);
    m_BannerAd = std::make_unique<TarvoBannerAd>(isActiveBannerAD, tarvoBannerAdPID, bannnerAdPosition);
    m_RateUs = std::make_unique<TarvoRateUs>(tarvoRateUsTime);
    m_DLVideoAd = std::make_unique<TarvoDLVideoAd>();
    m_DLVideoAd->Init();
    m_GA = std::make_unique<TarvoGA>();
    m_GA->Init();
    m_Rank = std::make_unique<TarvoRank>();

    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void TarvoAds::Update() {
    // A dropped duplicate, or a root left over after resetToStartup, must not step anything.
    if (instance != this) {
        return;
    }
    if (m_InterstitialAd) {
        m_InterstitialAd->Update();
    }
    if (m_VideoAd) {
        m_VideoAd->Update();
    }
    if (m_ExitAd) {
        m_ExitAd->Update();
    }
    if (m_BannerAd) {
        m_BannerAd->Update();
    }
}

void TarvoAds::OnDestroy() {
    // A duplicate being destroyed leaves the live root's handle alone.
    if (instance != this) {
        return;
    }
    // Runs while instance is still set, so the accessors still answer during Destroy. The wrappers
    // themselves are freed later, with this object.
    if (m_DLVideoAd) {
        m_DLVideoAd->Destroy();
    }
    instance = nullptr;
}

// Clears only the handle; the object and its wrappers are not destroyed here.
void TarvoAds::resetToStartup() {
    instance = nullptr;
}

} // namespace roadlet

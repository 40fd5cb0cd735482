#pragma once
// The static facade the game calls for analytics events, interstitials, the rating dialog and the
// leaderboard. Every call goes through the facade object (made on first use, kept across scene
// loads) to its platform manager, AndroidManager. Main thread only.

#include "ads/AndroidManager.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace roadlet {

class MobileManager : public engine::Component {
public:
    static constexpr const char* kResource = "MobileManager/MobileManager";

    static inline engine::Handle<MobileManager> m_Instance;
    engine::Handle<AndroidManager> m_AndroidManager;

    // The facade: the live one, else the scene object named "MobileManager", else a copy of the
    // resource kResource named "MobileManager" (null when it is not registered: the miss is logged
    // and every call below does nothing).
    static MobileManager* GetInstance();
    // Registers the templates of the facade and of its platform manager (kResource and
    // AndroidManager::kResource): objects that only carry their component. The application calls
    // it once at start-up.
    static void RegisterTemplates();

    static void NoAds(bool isNoAds);
    static void ShowBanner(bool isNoAds);
    static void CloseBanner();
    static void UseRMBBuy(std::string_view productID, std::function<void(bool)> callback);
    static void EventMapValue(std::string_view eventID, std::string_view key, std::string_view value,
                              float duration);

    // Shown unless `isNoAds` (then nothing happens, no callback either).
    static void ShowInterstitial(bool isNoAds, std::function<void()> onFail = {},
                                 std::function<void()> adClosed = {});

    static void EventLabel(std::string_view eventID, std::string_view label);
    static void EventMap(std::string_view eventID, std::string_view key, std::string_view attribute,
                         long long value);
    static void StartLevel(std::string_view label);
    static void FailLevel(std::string_view label);
    static void FinishLevel(std::string_view label);

    static void LevelStart(int level);
    static void LevelFail(int level, int score);
    static void LevelComplete(int level, int score);
    static void HighestLevel(int level);
    static void HighestScore(int score);

    static void ShowRateUs();

    static void TarvoOpenRankActivity();
    static void GetRank();
    static void TarvoRankReport(std::int64_t score, std::string_view userName = {});
    static void ReportEntryApp();

    static void TarvoAFOpenGame();
    static void TarvoAFClickInterstitialAd();
    static void TarvoAFClickVideoAd();
    static void TarvoAFPassLevel(int level);
    static void TarvoAFRebornByGold();
    static void TarvoAFRebornByWatchAd();

    void Awake() override;
    void OnDestroy() override;

private:
    static AndroidManager* platform();
};

} // namespace roadlet

#pragma once
// The platform manager behind MobileManager on the Android host: each operation either calls a
// wrapper of the advertising root (interstitials, level analytics, rating, leaderboard) or hands
// the event to the analytics sink. It lives for the whole run, on its own object kept across
// scene loads.

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace roadlet {

class AndroidManager : public engine::Component {
public:
    static constexpr const char* kResource = "MobileManager/AndroidManager";

    static inline engine::Handle<AndroidManager> m_Instance;

    // The existing manager, else a copy of the resource kResource named "AndroidManager" (null
    // when the resource is not registered: the miss is logged).
    static AndroidManager* Create();
    // The existing manager, else a new empty object "AndroidManager" carrying one.
    static AndroidManager* GetInstance();
    // The template registered under kResource: an object that only carries the manager.
    static void RegisterTemplate();

    void ShowInterstitial(bool isNoAds, std::function<void()> onFail, std::function<void()> adClosed);
    void EventLabel(std::string_view eventID, std::string_view label);
    void EventMap(std::string_view eventID, std::string_view key, std::string_view attribute,
                  long long value);
    void StartLevel(std::string_view label);
    void FailLevel(std::string_view label);
    void FinishLevel(std::string_view label);
    void LevelStart(int level);
    void LevelFail(int level, int score);
    void LevelComplete(int level, int score);
    void HighestLevel(int level);
    void HighestScore(int score);
    void ShowRateUs();
    void TarvoOpenRankActivity();
    void GetRank();
    void TarvoRankReport(std::int64_t score, std::string_view userName);
    void ReportEntryApp();
    // Attribution events, by their name ("OpenGame", "PassLevel", ...); `level` for PassLevel.
    void Attribution(std::string_view name, long long level = 0);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace roadlet

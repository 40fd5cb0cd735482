/*
 * Forwards each operation along one of two paths. Labelled, mapped, text-level and attribution
 * events are packed into an AnalyticsEvent for AnalyticsSink::send; the rest ask TarvoAds for a
 * wrapper at call time and do nothing when it is null. Looking the wrapper up on each call means
 * no pointer is kept here that could outlive the advertising root. Create and GetInstance share
 * m_Instance, so whichever runs first decides the object both return while it lives.
 */
#include "ads/AndroidManager.h"

#include "ads/AnalyticsSink.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoGA.h"
#include "ads/TarvoInterstitialAd.h"
#include "ads/TarvoRank.h"
#include "ads/TarvoRateUs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <string>

namespace roadlet {

namespace {
// Puts the same text in eventID and label, so a sink can read either: StartLevel("3") sends
// LevelStart with "3" in both and value 0.
void sendLevel(AnalyticsEvent::Kind kind, std::string_view label) {
    AnalyticsEvent event;
    event.kind = kind;
    event.eventID = std::string(label);
    event.label = std::string(label);
    AnalyticsSink::send(event);
}
} // namespace

AndroidManager* AndroidManager::Create() {
    if (AndroidManager* live = m_Instance.get()) {
        return live;
    }
    engine::GameObject* object = engine::Resources::instantiate(kResource);
    if (object == nullptr) {
        return nullptr;
    }
    object->setName("AndroidManager");
    AndroidManager* manager = object->getComponent<AndroidManager>();
    // Awake fills the handle only when it is empty, so it and this assignment agree on the same
    // manager in either order.
    m_Instance = manager;
    return manager;
}

// Builds the object directly, so unlike Create it does not depend on RegisterTemplate having run.
AndroidManager* AndroidManager::GetInstance() {
    if (AndroidManager* live = m_Instance.get()) {
        return live;
    }
    engine::GameObject* object = engine::GameObject::create("AndroidManager");
    AndroidManager* manager = object->addComponent<AndroidManager>();
    m_Instance = manager;
    return manager;
}

void AndroidManager::RegisterTemplate() {
    engine::Resources::registerPrefab(
        kResource, engine::Prefab{kResource, false, true,
                                  [](engine::GameObject& root) { root.addComponent<AndroidManager>(); }});
}

void AndroidManager::Awake() {
    // The first manager to wake keeps the handle; a later duplicate does not take over.
    if (!m_Instance) {
        m_Instance = this;
    }
    // Only a root object is marked to persist; a parented one is left to the fate of its parent.
    if (gameObject()->transform().parent() == nullptr) {
        engine::GameObject::dontDestroyOnLoad(gameObject());
    }
}

void AndroidManager::OnDestroy() {
    // Destroying a duplicate must not clear the handle to the manager still in use.
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

// With no interstitial wrapper neither callback runs, so a caller must not wait on one of them to
// continue.
void AndroidManager::ShowInterstitial(bool isNoAds, std::function<void()> onFail,
                                      std::function<void()> adClosed) {
    if (TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd()) {
        interstitial->Show(isNoAds, std::move(onFail), std::move(adClosed));
    }
}

void AndroidManager::EventLabel(std::string_view eventID, std::string_view label) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::Kind::Label;
    // The event owns copies of the text, so the caller's views need to last only for this call.
    event.eventID = std::string(eventID);
    event.label = std::string(label);
    AnalyticsSink::send(event);
}

void AndroidManager::EventMap(std::string_view eventID, std::string_view key, std::string_view attribute,
                              long long value) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::Kind::Map;
    event.eventID = std::string(eventID);
    event.key = std::string(key);
    event.attribute = std::string(attribute);
    event.value = value;
    AnalyticsSink::send(event);
}

void AndroidManager::StartLevel(std::string_view label) {
    sendLevel(AnalyticsEvent::Kind::LevelStart, label);
}

void AndroidManager::FailLevel(std::string_view label) {
    sendLevel(AnalyticsEvent::Kind::LevelFail, label);
}

void AndroidManager::FinishLevel(std::string_view label) {
    sendLevel(AnalyticsEvent::Kind::LevelFinish, label);
}

// Takes the number to TarvoGA, while StartLevel takes text to the sink; neither triggers the
// other.
void AndroidManager::LevelStart(int level) {
    if (TarvoGA* ga = TarvoAds::gaStatistics()) {
        ga->LevelStart(level);
    }
}

void AndroidManager::LevelFail(int level, int score) {
    if (TarvoGA* ga = TarvoAds::gaStatistics()) {
        ga->LevelFail(level, score);
    }
}

void AndroidManager::LevelComplete(int level, int score) {
    if (TarvoGA* ga = TarvoAds::gaStatistics()) {
        ga->LevelComplete(level, score);
    }
}

void AndroidManager::HighestLevel(int level) {
    if (TarvoGA* ga = TarvoAds::gaStatistics()) {
        ga->HighestLevel(level);
    }
}

void AndroidManager::HighestScore(int score) {
    if (TarvoGA* ga = TarvoAds::gaStatistics()) {
        ga->HighestScore(score);
    }
}

void AndroidManager::ShowRateUs() {
    if (TarvoRateUs* rate = TarvoAds::rateUs()) {
        rate->Show();
    }
}

void AndroidManager::TarvoOpenRankActivity() {
    if (TarvoRank* rank = TarvoAds::rankTarvo()) {
        rank->GoToRankPage();
    }
}

void AndroidManager::GetRank() {
    if (TarvoRank* rank = TarvoAds::rankTarvo()) {
        rank->GetRankCount();
    }
}

void AndroidManager::TarvoRankReport(std::int64_t score, std::string_view userName) {
    if (TarvoRank* rank = TarvoAds::rankTarvo()) {
        // Report takes the name first and the score second, the reverse of this method's order.
        rank->Report(userName, score);
    }
}

void AndroidManager::ReportEntryApp() {
    if (TarvoRank* rank = TarvoAds::rankTarvo()) {
        rank->ReportEntryApp();
    }
}

// An omitted level arrives as 0, so a sink cannot tell it from an explicit 0.
void AndroidManager::Attribution(std::string_view name, long long level) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::Kind::Attribution;
    event.eventID = std::string(name);
    event.value = level;
    AnalyticsSink::send(event);
}

} // namespace roadlet

/*
 * Routes the game's static calls through platform() to the AndroidManager that Awake stored on the
 * facade object. The first routed call may build both objects, so even a plain analytics call can
 * create them as a side effect. When either one is missing the call is dropped and the caller is
 * not told. Templates therefore have to be registered before the first call, unless a scene
 * already holds the objects.
 */
#include "ads/MobileManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace roadlet {

MobileManager* MobileManager::GetInstance() {
    if (MobileManager* live = m_Instance.get()) {
        return live;
    }
    // Adopting a facade placed in the scene keeps a second one from being built from the template.
    if (engine::GameObject* found = engine::GameObject::find("MobileManager")) {
        // An object with the right name but no MobileManager component is passed over, and the
        // template is used instead.
        if (auto* manager = found->getComponent<MobileManager>()) {
            m_Instance = manager;
            return manager;
        }
    }
    engine::GameObject* object = engine::Resources::instantiate(kResource);
    if (object == nullptr) {
        return nullptr;
    }
    object->setName("MobileManager");
    auto* manager = object->getComponent<MobileManager>();
    // Awake sets the handle only when it is empty, so this assignment names the same facade.
    m_Instance = manager;
    return manager;
}

void MobileManager::RegisterTemplates() {
    engine::Resources::registerPrefab(
        kResource, engine::Prefab{kResource, false, true,
                                  [](engine::GameObject& root) { root.addComponent<MobileManager>(); }});
    // Awake builds the platform manager from this second template; without it, and with no manager
    // already alive, m_AndroidManager stays null and routed calls do nothing.
    AndroidManager::RegisterTemplate();
}

void MobileManager::Awake() {
    if (!m_Instance) {
        m_Instance = this;
    }
    // Persistence is asked for only on a root object; under a parent, the facade's survival
    // depends on that parent.
    if (gameObject()->transform().parent() == nullptr) {
        engine::GameObject::dontDestroyOnLoad(gameObject());
    }
    // Runs for a duplicate facade too, but Create returns the live manager, so both facades share
    // one.
    m_AndroidManager = AndroidManager::Create();
}

void MobileManager::OnDestroy() {
    // Only the facade held by the handle clears it, so a duplicate can go without disturbing the
    // live one.
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

// Resolved afresh on each call, so a destroyed facade can be replaced by the next one. A facade
// found in the scene before its own Awake still has an empty m_AndroidManager, which also gives
// null.
AndroidManager* MobileManager::platform() {
    MobileManager* facade = GetInstance();
    return facade != nullptr ? facade->m_AndroidManager.get() : nullptr;
}

void MobileManager::NoAds(bool /*isNoAds*/) {}

void MobileManager::ShowBanner(bool /*isNoAds*/) {}

void MobileManager::CloseBanner() {}

void MobileManager::UseRMBBuy(std::string_view /*productID*/, std::function<void(bool)> /*callback*/) {}

void MobileManager::EventMapValue(std::string_view /*eventID*/, std::string_view /*key*/,
                                  std::string_view /*value*/, float /*duration*/) {}

void MobileManager::ShowInterstitial(bool isNoAds, std::function<void()> onFail,
                                     std::function<void()> adClosed) {
    if (isNoAds) {
        return;
    }
    if (AndroidManager* p = platform()) {
        // The true case has already returned, so the flag passed on is a constant false.
        p->ShowInterstitial(false, std::move(onFail), std::move(adClosed));
    }
}

void MobileManager::EventLabel(std::string_view eventID, std::string_view label) {
    if (AndroidManager* p = platform()) {
        p->EventLabel(eventID, label);
    }
}

void MobileManager::EventMap(std::string_view eventID, std::string_view key, std::string_view attribute,
                             long long value) {
    if (AndroidManager* p = platform()) {
        p->EventMap(eventID, key, attribute, value);
    }
}

// Text labels end at the analytics sink, whereas the integer LevelStart, LevelFail and
// LevelComplete end at TarvoGA. A caller that wants both has to make both calls.
void MobileManager::StartLevel(std::string_view label) {
    if (AndroidManager* p = platform()) {
        p->StartLevel(label);
    }
}

void MobileManager::FailLevel(std::string_view label) {
    if (AndroidManager* p = platform()) {
        p->FailLevel(label);
    }
}

void MobileManager::FinishLevel(std::string_view label) {
    if (AndroidManager* p = platform()) {
        p->FinishLevel(label);
    }
}

void MobileManager::LevelStart(int level) {
    if (AndroidManager* p = platform()) {
        p->LevelStart(level);
    }
}

void MobileManager::LevelFail(int level, int score) {
    if (AndroidManager* p = platform()) {
        p->LevelFail(level, score);
    }
}

void MobileManager::LevelComplete(int level, int score) {
    if (AndroidManager* p = platform()) {
        p->LevelComplete(level, score);
    }
}

void MobileManager::HighestLevel(int level) {
    if (AndroidManager* p = platform()) {
        p->HighestLevel(level);
    }
}

void MobileManager::HighestScore(int score) {
    if (AndroidManager* p = platform()) {
        p->HighestScore(score);
    }
}

void MobileManager::ShowRateUs() {
    if (AndroidManager* p = platform()) {
        p->ShowRateUs();
    }
}

void MobileManager::TarvoOpenRankActivity() {
    if (AndroidManager* p = platform()) {
        p->TarvoOpenRankActivity();
    }
}

void MobileManager::GetRank() {
    if (AndroidManager* p = platform()) {
        p->GetRank();
    }
}

// An omitted userName is passed on as an empty view.
void MobileManager::TarvoRankReport(std::int64_t score, std::string_view userName) {
    if (AndroidManager* p = platform()) {
        p->TarvoRankReport(score, userName);
    }
}

void MobileManager::ReportEntryApp() {
    if (AndroidManager* p = platform()) {
        p->ReportEntryApp();
    }
}

// The literal becomes the event's eventID and its value stays 0. A sink that matches on these
// names depends on their exact spelling.
void MobileManager::TarvoAFOpenGame() {
    if (AndroidManager* p = platform()) {
        p->Attribution("OpenGame");
    }
}

void MobileManager::TarvoAFClickInterstitialAd() {
    if (AndroidManager* p = platform()) {
        p->Attribution("ClickInterstitialAd");
    }
}

void MobileManager::TarvoAFClickVideoAd() {
    if (AndroidManager* p = platform()) {
        p->Attribution("ClickVideoAd");
    }
}

void MobileManager::TarvoAFPassLevel(int level) {
    if (AndroidManager* p = platform()) {
        // TarvoAFPassLevel(7) sends eventID "PassLevel" with value 7, the only attribution event
        // here that carries a level.
        p->Attribution("PassLevel", level);
    }
}

void MobileManager::TarvoAFRebornByGold() {
    if (AndroidManager* p = platform()) {
        p->Attribution("RebornByGold");
    }
}

void MobileManager::TarvoAFRebornByWatchAd() {
    if (AndroidManager* p = platform()) {
        p->Attribution("RebornByWatchAd");
    }
}

} // namespace roadlet

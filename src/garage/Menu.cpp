#include "garage/Menu.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoInterstitialAd.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "garage/Auto.h"
#include "garage/BoostPanels.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/Model_addSpeedBtn.h"
#include "garage/SoundManager.h"
#include "garage/UI_Pointer.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/TimeAwaySettlement.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPanelManager.h"

#include <string>

namespace roadlet {
namespace {
// The recycle bin grows while a car is dragged, inviting the drop.
constexpr float kRecycleBinGrown = 1.3f;
constexpr float kRecycleBinTime = 0.12f;
// A gold refresh punches the counter: a fifth bigger for 0.3 s, one swing, fully elastic.
constexpr engine::Vector3 kGoldPunch{0.2f, 0.2f, 0.0f};
constexpr float kGoldPunchTime = 0.3f;
constexpr int kGoldPunchVibrato = 1;
constexpr float kGoldPunchElasticity = 1.0f;
// The level reaches analytics half a second after it is shown, under the event's id.
constexpr float kLevelEventDelay = 0.5f;
constexpr int kLevelEventId = 10001;
// The guide's hand swings this far from what it points at and back, a second each way.
constexpr engine::Vector3 kHandSwing{40.0f, -20.0f, 0.0f};
constexpr float kHandSwingTime = 1.0f;
const bool registered = (StaticResets::add(&Menu::resetToStartup), true);
} // namespace

void Menu::resetToStartup() {
    (void)registered;
    instance = nullptr;
    s_StartDriving = nullptr;
}

void Menu::Awake() {
    engine::Time::setTargetFrameRate(kFrameRate);
    // The engine's pointer is the primary touch alone: multi-touch is off already.
    instance = this;
    GarageView::attach(this);
    wireButtons();
    G::loadData();
    m_FirstLoad = true;
    Trace::Log("开始游戏--");
    startGame(false);
    if (playBtn != nullptr) {
        if (engine::Transform* hand = playBtn->transform()->find("Hand")) {
            m_PlayHandTutorial = hand->gameObject();
            m_PlayHandTutorial->setActive(false);
        }
    }
}

void Menu::wireButtons() {
    if (addComppseEleBtn != nullptr) {
        addComppseEleBtn->onClick.add(
            [this] {
                if (composeLogic != nullptr) {
                    composeLogic->randomAddComposeElementInInterFace(addComppseEleBtn->costNum, -1, 0);
                }
                SoundManager::PlaySound(SoundManager::SoundName::buyNewEle);
                if (G::newbieGuideStep() == G::GUIDE_BUY) {
                    G::setNewbieGuideStep(G::GUIDE_MERGE);
                    updateNewbieGuide(G::GUIDE_MERGE);
                }
            },
            this);
    }
    if (addSpeedBtn != nullptr) {
        addSpeedBtn->onClick.add(
            [] {
                UIPanelManager::Show<UIPanel>("doubleIncomePanel");
                SoundManager::Click();
                Trace::Log("加速");
            },
            this);
    }
    if (shopBtn != nullptr) {
        shopBtn->onClick.add(
            [] {
                UIPanelManager::Show<UIPanel>("shopPanel");
                SoundManager::Click();
                Trace::Log("商店");
            },
            this);
    }
    if (luckDrawBtn != nullptr) {
        // The lucky draw is the wheel.
        luckDrawBtn->onClick.add(
            [] {
                SoundManager::Click();
                UIPanelManager::Show<UIPanel>(kTurntablePanel);
                Trace::Log("转盘");
            },
            this);
    }
    if (taskBtn != nullptr) {
        taskBtn->onClick.add(
            [] {
                SoundManager::Click();
                UIPanelManager::Show<UIPanel>("taskPanel");
            },
            this);
    }
    if (signinBtn != nullptr) {
        signinBtn->onClick.add(
            [] {
                SoundManager::Click();
                UIPanelManager::Show<UIPanel>("signInPanel");
            },
            this);
    }
    if (playBtn != nullptr) {
        playBtn->onClick.add([this] { startGame(true); }, this);
    }
}

void Menu::Start() {
    updateLevel();
    updateExp();
    updateGold();
    updateDiamond();
    updateAddMultipleUI();
    if (showCurUseEle != nullptr) {
        showCurUseEle->replaceEle(G::curUseComposeEleLevel());
    }
    updateNewbieGuide(G::newbieGuideStep());
    Invoke("FirstInGame", kFirstInGameDelay, [this] { FirstInGame(); });
    // Not owned by the screen: the check goes on while the garage layer is hidden in the driving
    // mode (an income boost runs out there too), for the whole game.
    m_PeriodicCheck = engine::Routines::start(periodicCheck(), nullptr, "garagePeriodicCheck");
}

void Menu::FirstInGame() {
    if (instance == nullptr) {
        return;
    }
    const int panelsAsked = instance->m_OfflinePanelRequests;
    instance->OpenOffLineGoldincome();
    // The start-up's automatic switch into driving leaves the offline clock where the last quit put
    // it, so that this payment can count the time since. A short absence asks for no panel, whose
    // buttons would restart the clock: the time is paid now, and the clock restarts here, or the
    // first way home would pay the same seconds again.
    if (instance->m_OfflinePanelRequests == panelsAsked) {
        G::setLastOffLineStartSecond(G::curTimeSecond());
    }
}

void Menu::OnDisable() {
    DisActiveAuto();
}

void Menu::OnDestroy() {
    engine::Routines::stop(m_PeriodicCheck);
    G::setLastOffLineStartSecond(G::curTimeSecond());
    GarageView::detach(this);
    if (instance == this) {
        instance = nullptr;
    }
}

void Menu::OnApplicationQuit() {
    G::setLastOffLineStartSecond(G::curTimeSecond());
    if (composeLogic != nullptr) {
        composeLogic->saveDate();
    }
    engine::KeyValueStore::shared().save();
}

engine::Routine Menu::periodicCheck() {
    for (;;) {
        std::int64_t now = G::curTimeSecond();
        updateGoldTotal(now);
        updateIncomeAddMul(now);
        co_await engine::WaitForSeconds{kPeriodicCheck};
    }
}

// ---------------------------------------------------------------- leaving and coming back

void Menu::startGame(bool sound) {
    Trace::Log("开始游戏");
    if (sound) {
        SoundManager::Click();
    }
    if (TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd()) {
        interstitial->Prepare(false);
    }
    DisActiveAuto();
    // The time away counts from here, except at the automatic start, where the time since the last
    // quit is still to be settled.
    if (m_FirstLoad) {
        m_FirstLoad = false;
    } else {
        G::setLastOffLineStartSecond(G::curTimeSecond());
    }
    if (s_StartDriving) {
        s_StartDriving();
    }
}

void Menu::OpenOffLineGoldincome() {
    int rate = composeLogic != nullptr ? composeLogic->getGoldIncomeOfSecond() : 0;
    m_LastSettlement = TimeAwaySettlement::settle(rate);
    if (G::needShowOffLineGoldincome) {
        ++m_OfflinePanelRequests;
        UIPanel* panel = UIPanelManager::Show<UIPanel>(kOfflinePanel);
        G::needShowOffLineGoldincome = false;
        if (panel == nullptr) {
            // Closing the offline panel restarts the offline clock; with no panel to close, the
            // payment is over here, or the next return would pay the same time again.
            G::setLastOffLineStartSecond(G::curTimeSecond());
        }
    }
}

void Menu::CheckAuto() {
    bool on = Auto::active();
    if (!on && m_AutoIsActived) {
        DisActiveAuto();
    }
    if (on && !m_AutoIsActived) {
        m_AutoIsActived = true;
        OnCheckAuto();
        InvokeRepeating("OnCheckAuto", Auto::mergeInvoke, Auto::mergeInvoke, [this] { OnCheckAuto(); });
    }
}

void Menu::OnCheckAuto() {
    if (!Auto::active()) {
        DisActiveAuto();
        return;
    }
    if (onTriggerAutoAction) {
        onTriggerAutoAction();
    }
}

void Menu::DisActiveAuto() {
    m_AutoIsActived = false;
    CancelInvoke("OnCheckAuto");
}

void Menu::updateUI(bool value) {
    setShow3DLayer(value);
    updateNewbieGuide(G::newbieGuideStep());
}

void Menu::setShow3DLayer(bool value) {
    if (showCurUseEle != nullptr && showCurUseEle->AniLayer != nullptr) {
        showCurUseEle->AniLayer->gameObject()->setActive(value);
    }
}

void Menu::updateGoldTotal(std::int64_t curTimeSecond) {
    if (curTimeSecond - lastShowGoldTotalAniTimeSecond < G::GOLD_TOTAL_SHOW_INTERVAL) {
        return;
    }
    lastShowGoldTotalAniTimeSecond = curTimeSecond;
    updateGold();
    if (gold != nullptr) {
        engine::Transform* t = gold->transform();
        engine::Tweens::kill(t);
        t->setLocalScale(engine::Vector3::one());
        engine::Tweens::punchScale(t, kGoldPunch, kGoldPunchTime, kGoldPunchVibrato, kGoldPunchElasticity);
    }
}

void Menu::updateIncomeAddMul(std::int64_t curTimeSecond) {
    if (G::goldIncomeAddMulTime() != 0 &&
        G::goldIncomeAddMulStartTime() + G::goldIncomeAddMulTime() - curTimeSecond <= 0) {
        G::resetGoldIncomeMul();
    }
}

// ---------------------------------------------------------------- counters

void Menu::updateLevel() {
    if (level == nullptr) {
        return;
    }
    std::string shown = std::to_string(G::player.level());
    level->text = shown;
    Invoke("levelEvent", kLevelEventDelay,
           [shown] { MobileManager::EventMap("level_car_x", "level_car_x", shown, kLevelEventId); });
}

void Menu::updateExp() {
    if (expBar != nullptr) {
        expBar->setValue(
            Economy::expBarFraction(G::player.getExp(), G::player.level(), DictManger::m_PlayerDict));
    }
}

void Menu::updateGold() {
    if (gold != nullptr) {
        gold->text = ToolUtils::formatBigIntger(G::player.gold());
    }
}

void Menu::updateDiamond() {
    if (diamond != nullptr) {
        diamond->text = std::to_string(G::player.diamond());
    }
}

void Menu::updateAddMultipleUI() {
    if (goldAddMultiple != nullptr) {
        goldAddMultiple->text = Economy::profitText(G::curGoldIcomeTotalMul());
    }
    if (speedAddMultiple != nullptr) {
        speedAddMultiple->text = Economy::speedText(G::curGoldIcomeSpeed());
    }
}

void Menu::updateQuestBadge() {
    UI_Pointer::OnUpdate(UI_Pointer::Type::quest);
}

void Menu::updateBuyButton(int eleLevel, const BigInteger& cost) {
    if (addComppseEleBtn != nullptr) {
        addComppseEleBtn->updateData(eleLevel, cost);
    }
}

// ---------------------------------------------------------------- board helpers

void Menu::showRevoveryObjAni() {
    if (revoveryObj != nullptr) {
        engine::Tweens::kill(&revoveryObj->transform());
        engine::Tweens::scale(&revoveryObj->transform(), kRecycleBinGrown, kRecycleBinTime)
            .setEase(engine::Ease::OutBack)
            .setUpdate(true);
    }
}

void Menu::stopRevoveryObjAni() {
    if (revoveryObj != nullptr) {
        engine::Tweens::kill(&revoveryObj->transform());
        engine::Tweens::scale(&revoveryObj->transform(), 1.0f, kRecycleBinTime).setUpdate(true);
    }
}

void Menu::setShowPlayButtonTutorial(bool value) {
    if (m_PlayHandTutorial != nullptr) {
        m_PlayHandTutorial->setActive(value);
    }
}

void Menu::updateNewbieGuide(int step) {
    G::setNewbieGuideStep(step);
    m_ShownGuideStep = step;
    if (newbieHand != nullptr && newbieHand->activeSelf()) {
        engine::Tweens::kill(&newbieHand->transform());
    }
    for (std::size_t i = 0; i < newbieText.size(); ++i) {
        if (newbieText[i] != nullptr) {
            newbieText[i]->setActive(static_cast<int>(i) == step);
        }
    }
    engine::Transform* mask = newbieMask != nullptr ? &newbieMask->transform() : nullptr;
    // Finished (or a step the guide does not have): nothing of it shows.
    if (step < G::GUIDE_PLAY || step > G::GUIDE_MERGE || mask == nullptr) {
        if (playBtn != nullptr) {
            putBack(playBtn->transform(), centerActionLayer);
        }
        if (addComppseEleBtn != nullptr) {
            putBack(addComppseEleBtn->transform(), bottomActionLayer);
        }
        releaseGuideCars();
        if (newbieMask != nullptr) {
            newbieMask->setActive(false);
        }
        if (newbieHand != nullptr) {
            newbieHand->setActive(false);
        }
        return;
    }
    newbieMask->setActive(true);
    if (step == G::GUIDE_PLAY) {
        if (addComppseEleBtn != nullptr) {
            putBack(addComppseEleBtn->transform(), bottomActionLayer);
        }
        if (playBtn != nullptr) {
            // Above the mask, under the hand and the texts.
            playBtn->transform()->setParent(mask, true);
            playBtn->transform()->setSiblingIndex(1);
            pointHandAt(playBtn->transform());
        }
        return;
    }
    if (playBtn != nullptr) {
        putBack(playBtn->transform(), centerActionLayer);
    }
    if (step == G::GUIDE_BUY) {
        if (addComppseEleBtn != nullptr) {
            addComppseEleBtn->transform()->setParent(mask, true);
            addComppseEleBtn->transform()->setSiblingIndex(1);
            pointHandAt(addComppseEleBtn->transform());
        }
        return;
    }
    if (addComppseEleBtn != nullptr) {
        putBack(addComppseEleBtn->transform(), bottomActionLayer);
    }
    if (newbieHand != nullptr) {
        newbieHand->setActive(true);
        newbieHand->transform().setAsLastSibling();
        if (composeLogic != nullptr && mask->childCount() > 0) {
            composeLogic->showNewbieGuide(newbieHand, mask->child(0));
        }
    }
}

void Menu::pointHandAt(engine::Transform* target) {
    if (newbieHand == nullptr) {
        return;
    }
    newbieHand->setActive(true);
    newbieHand->transform().setAsLastSibling();
    newbieHand->transform().setPosition(target->position());
    engine::Vector3 from = newbieHand->transform().localPosition();
    engine::Tweens::localMove(&newbieHand->transform(), from + kHandSwing, kHandSwingTime)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void Menu::putBack(engine::Transform* button, engine::Transform* layer) {
    if (layer != nullptr && button->parent() != layer) {
        button->setParent(layer, true);
    }
}

void Menu::releaseGuideCars() {
    // The cars the merge step lifted above the mask go back onto the board.
    if (newbieMask == nullptr || composeLogic == nullptr || composeLogic->m_SelfUI == nullptr ||
        newbieMask->transform().childCount() == 0) {
        return;
    }
    engine::Transform* lifted = newbieMask->transform().child(0);
    while (lifted->childCount() > 0) {
        lifted->child(0)->setParent(composeLogic->m_SelfUI, true);
    }
}

} // namespace roadlet

#include "garage/Menu.h"

#include "ads/MobileManager.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/EngineSettings.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/Model_addSpeedBtn.h"
#include "garage/SoundManager.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/G.h"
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
} // namespace

void Menu::Awake() {
    static const bool registered = (StaticResets::add([] { instance = nullptr; }), true);
    (void)registered;
    engine::Time::setTargetFrameRate(engine::EngineSettings::current().frameRate);
    instance = this;
    GarageView::attach(this);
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
    StartCoroutine(periodicCheck(), "garagePeriodicCheck");
}

void Menu::OnDestroy() {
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
    if (newbieHand != nullptr) {
        engine::Tweens::kill(&newbieHand->transform());
    }
    if (step == G::GUIDE_FINISHED) {
        if (newbieMask != nullptr) {
            newbieMask->setActive(false);
        }
        if (newbieHand != nullptr) {
            newbieHand->setActive(false);
        }
    }
}

} // namespace roadlet

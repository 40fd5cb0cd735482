/*
 * Runs the button layer of the driving screen and ties the video strip to its visibility. Awake
 * wires the clicks and finds the pointing hand, Start schedules the buttons' appearance, and Show
 * and Hide switch the whole layer. Leaving for the garage goes through a static callback shared by
 * all instances, which the startup reset clears.
 */
#include "driving/UIMenuBtnLayer.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoDLVideoAd.h"
#include "core/StaticResets.h"
#include "driving/UI_GetRaceReward.h"
#include "engine/GameObject.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/Utils.h"

namespace roadlet {
namespace {

using namespace engine;

// The comma expression registers the reset as a side effect of initialising this constant, before
// any layer has to exist.
const bool registered = (StaticResets::add(&UIMenuBtnLayer::resetToStartup), true);

// Searches direct children only and returns the first match; a null button or no match gives null.
GameObject* childNamed(const UIButton* button, std::string_view name) {
    if (button == nullptr) {
        return nullptr;
    }
    for (Transform* child : button->transform()->children()) {
        if (child->gameObject()->name() == name) {
            return child->gameObject();
        }
    }
    return nullptr;
}

void showObject(Component* component, bool value) {
    if (component != nullptr) {
        component->gameObject()->setActive(value);
    }
}

} // namespace

void UIMenuBtnLayer::resetToStartup() {
    (void)registered;
    s_QuitGame = nullptr;
}

void UIMenuBtnLayer::Awake() {
    UISingletonComponent<UIMenuBtnLayer>::Awake();
    if (m_GarageBtn != nullptr) {
        m_GarageBtn->onClick.add([this] { OnGarageClick(); }, this);
    }
    if (m_SignBtn != nullptr) {
        m_SignBtn->onClick.add([this] { OnSignClick(); }, this);
    }
    if (m_RankBtn != nullptr) {
        m_RankBtn->onClick.add([this] { OnRankClick(); }, this);
    }
    // Stays null without a garage button or such a child, so later uses test it.
    m_Hand = childNamed(m_GarageBtn, "Hand");
    if (m_Hand != nullptr) {
        m_Hand->setActive(false);
    }
}

void UIMenuBtnLayer::Start() {
    // A timed call rather than a routine: it still comes when the layer is hidden meanwhile (the
    // garage shows first), so the buttons are there when the driving mode shows the layer.
    Invoke("ShowBottom", 0.1f, [this] {
        ShowBottom();
        if (m_Logo != nullptr) {
            Utils::DOScale(m_Logo->transform(), 1.0f, 1.0f, UIEase::OutBack);
        }
    });
}

void UIMenuBtnLayer::ShowBottom() {
    showObject(m_RewardBtn, true);
    showObject(m_GarageBtn, true);
    showObject(m_SignBtn, true);
    if (m_RewardBtn != nullptr) {
        m_RewardBtn->OnInit();
    }
    MobileManager::ReportEntryApp();
    MobileManager::EventLabel("page_home", "page_home");
}

void UIMenuBtnLayer::Show() {
    gameObject()->setActive(true);
    // The strip is optional: without one, only the layer itself is shown.
    if (TarvoDLVideoAd* strip = TarvoAds::dlVideoAd()) {
        strip->Show(kVideoStripX, kVideoStripY);
    }
}

void UIMenuBtnLayer::Hide() {
    gameObject()->setActive(false);
    // OnDisable hides the strip as well; asking here too means it does not depend on the layer
    // having been active.
    hideStrip();
}

void UIMenuBtnLayer::OnDisable() {
    hideStrip();
}

void UIMenuBtnLayer::hideStrip() {
    if (TarvoDLVideoAd* strip = TarvoAds::dlVideoAd()) {
        strip->Hide();
    }
}

void UIMenuBtnLayer::setShowTutorialHand(bool value) {
    if (m_Hand != nullptr) {
        m_Hand->setActive(value);
    }
}

void UIMenuBtnLayer::OnGarageClick() {
    SoundManager::Click();
    // The callback is looked up when the delayed call fires, not at the click, so one set or
    // cleared within that 0.1 s still counts.
    Invoke("OnQuitGame", 0.1f, [] {
        if (s_QuitGame) {
            s_QuitGame();
        }
    });
    setShowTutorialHand(false);
}

void UIMenuBtnLayer::OnRankClick() {
    SoundManager::Click();
    MobileManager::TarvoOpenRankActivity();
}

void UIMenuBtnLayer::OnSignClick() {
    SoundManager::Click();
}

} // namespace roadlet

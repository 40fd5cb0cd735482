/*
 * Turns a gift box into a car in the same cell, by click or by timer, whichever comes first.
 * loadData keeps the record and starts the timer; openGiftAddEle stops it and swaps box for car
 * through the menu's composeLogic.
 */
#include "garage/Model_GiftAddEle.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "garage/SoundManager.h"
#include "state/G.h"

namespace roadlet {
namespace {
constexpr const char* kOpen = "openGiftAddEle";
}

void Model_GiftAddEle::Awake() {
    UIButton::Awake();
    onClick.add([this] { openGiftAddEle(); }, this);
}

void Model_GiftAddEle::loadData(const Data_ComposeElement& data, bool /*showComposeAni*/,
                                std::function<void()> /*finishCallback*/) {
    m_Data = data;
    Invoke(kOpen, G::GIFT_1_INVOKE_TIME, [this] { openGiftAddEle(); });
}

// With a coefficient of 7, a highest level of 9 gives 2, while 8 or less gives 1.
int Model_GiftAddEle::giftLevel(int maxLevel) {
    int level = maxLevel - G::GIFT_1_GIVE_ONE_CE_LEVLE_COEFFICIENT;
    return level < 2 ? 1 : level;
}

void Model_GiftAddEle::openGiftAddEle() {
    CancelInvoke(kOpen);
    Menu* menu = Menu::instance;
    if (menu == nullptr || menu->composeLogic == nullptr || !m_Data) {
        return;
    }
    // Built before the box is removed, so the car's cell does not depend on what removal does to
    // the box's record.
    Data_ComposeElement record(m_Data->row, m_Data->column, giftLevel(G::curMaxComposeEleLevel()));
    // Its landing bounce loops forever; it must not follow the box into the pool.
    engine::Tweens::kill(gameObject());
    // The box goes first to free the cell the car is added to.
    menu->composeLogic->removeComposeElement(gameObject());
    menu->composeLogic->addComposeElement(record, false, nullptr);
    SoundManager::PlaySound(SoundManager::SoundName::buyNewEle);
}

} // namespace roadlet

/*
 * Sweeps the gift back and forth until it is pressed or its time is up. loadData starts both the
 * sweep and the timer, and takes the current position as the sweep's start, so the object has to
 * be in place before the call. Both endings go through remove, which stops timer and sweep before
 * the object returns to the pool.
 */
#include "garage/Model_GiftRandom.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "garage/Menu.h"
#include "state/G.h"
#include "ui/Pool.h"
#include "ui/UIPanelManager.h"

namespace roadlet {
namespace {
constexpr const char* kRemove = "remove";
// One sweep across the board, either way.
constexpr float kSweepTime = 3.0f;
} // namespace

void Model_GiftRandom::Awake() {
    UIButton::Awake();
    // Bound to the press, not the click, so the moving gift need not still be under the finger on
    // release.
    onDown.add([this] { openGift(); }, this);
}

void Model_GiftRandom::loadData(int rewardType_) {
    rewardType = rewardType_;
    engine::RectTransform* rect = gameObject()->rectTransform();
    const engine::Transform* parent = transform()->parent();
    const auto* parentRect = parent != nullptr ? dynamic_cast<const engine::RectTransform*>(parent) : nullptr;
    float canvasWidth = parentRect != nullptr ? parentRect->rect().width : 0.0f;
    // The scaled width is taken off so the gift stops at the edge: a 100 wide gift at scale 1 in a
    // 750 wide parent travels 650 to the left.
    float travel = canvasWidth - rect->rect().width * transform()->localScale().x;
    engine::Vector2 start = rect->anchoredPosition();
    engine::Tweens::anchorPos(rect, start - engine::Vector2(travel, 0.0f), kSweepTime)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setUpdate(true);
    Invoke(kRemove, G::GIFT_2_SHOW_TIME, [this] { remove(); });
}

void Model_GiftRandom::openGift() {
    CancelInvoke(kRemove);
    if (Menu::instance == nullptr) {
        return;
    }
    remove();
    UIPanelManager::Show<UIPanel>("ramdomGiftPanel");
}

void Model_GiftRandom::remove() {
    CancelInvoke(kRemove);
    // The sweep loops without end and would go on moving the pooled object.
    engine::Tweens::kill(gameObject());
    Pool::Remove(gameObject());
}

} // namespace roadlet

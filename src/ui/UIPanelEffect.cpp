/*
 * Moves a panel along one axis by tweening its anchored position and tells the panel when the move
 * has ended. SlideEffect first stops the tweens still running on the object, then Slide works out
 * the start and end points, starts the move and, where wanted, a fade. The end of the move leads
 * to OpenComplete or CloseComplete, which call back into the panel stored by InitView; without
 * that panel they do nothing. OnDisable stops the tweens, as their callback uses this component.
 */
#include "ui/UIPanelEffect.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "ui/UIPanel.h"
#include "ui/Utils.h"

namespace roadlet {

void UIPanelEffect::InitView(UIPanel* panel) {
    m_Panel = panel;
    if (panel != nullptr) {
        panel->gameObject()->setActive(false);
    }
}

void UIPanelEffect::OnDisable() {
    KillAllTweener();
}

void UIPanelEffect::KillAllTweener() {
    engine::Tweens::kill(gameObject()->rectTransform());
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) {
        engine::Tweens::kill(group);
    }
}

void UIPanelEffect::SlideEffect(bool isIn, engine::Vector2 position, bool useStuckPosition) {
    KillAllTweener();
    Slide(isIn ? PanelEffectType::slide_left : PanelEffectType::slide_right, isIn, position,
          useStuckPosition);
}

void UIPanelEffect::Slide(PanelEffectType type, bool isIn, engine::Vector2 position, bool useStuckPosition) {
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (rect == nullptr) {
        return;
    }
    // The random choice is settled before direction and axis are worked out, since both depend on
    // the final type.
    if (type == PanelEffectType::slide_random) {
        type = static_cast<PanelEffectType>(
            engine::Random::shared().range(static_cast<int>(PanelEffectType::slide_left),
                                           static_cast<int>(PanelEffectType::slide_down) + 1));
    }
    float duration = isIn ? openTime : closeTime;
    engine::Vector2 end = position;
    float sign = (type == PanelEffectType::slide_left || type == PanelEffectType::slide_down) ? -1.0f : 1.0f;
    engine::Vector2 screen = Utils::ScreenSizeInCanvasUnits(transform());
    bool horizontal = type == PanelEffectType::slide_left || type == PanelEffectType::slide_right;
    if (horizontal) {
        // Off screen is counted from anchored zero, the offset from the end point. With end.x 50
        // and an offset of 200, slide_left gives 50 - 200 = -150; with a screen 1000 wide it gives
        // -1000.
        float away = isMoveOutScreen ? sign * screen.x : end.x + sign * m_EffectOffsetValue.x;
        if (isIn) {
            // Opening jumps to the far point and tweens back to position. Closing starts wherever
            // the panel is, and with useStuckPosition its target stays the given position.
            rect->setAnchoredPosition({away, end.y});
        } else if (!useStuckPosition) {
            end.x = away;
        }
    } else {
        float away = isMoveOutScreen ? sign * screen.y : end.y + sign * m_EffectOffsetValue.y;
        if (isIn) {
            // Opening starts a screen (or the offset) beyond its end; closing leaves to the edge.
            rect->setAnchoredPosition({end.x, isMoveOutScreen ? end.y + away : away});
        } else if (!useStuckPosition) {
            end.y = away;
        }
    }

    engine::Tweens::anchorPos(rect, end, duration)
        .setEase(isIn ? engine::Ease::OutBack : engine::Ease::InBack)
        .setUpdate(true)
        .onComplete([this, isIn] {
            if (isIn) {
                OpenComplete();
            } else {
                CloseComplete();
            }
        });

    if (!isMoveOutScreen || useAlphaEffect) {
        if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) {
            group->alpha = isIn ? 0.0f : 1.0f;
            // A closing fade waits for half the time and takes 0.4 of it, so it ends before the
            // slide: with 0.25 seconds it runs from 0.125 to 0.225.
            Utils::DOFade(group, isIn ? 1.0f : 0.0f, 0.4f * duration, isIn ? 0.0f : 0.5f * closeTime);
        }
    }
}

void UIPanelEffect::OpenComplete() {
    if (UIPanel* panel = m_Panel.get()) {
        panel->TriggerOpenFucntion();
    }
}

void UIPanelEffect::CloseComplete() {
    UIPanel* panel = m_Panel.get();
    if (panel == nullptr) {
        return;
    }
    panel->TriggerCloseFucntion();
    // A faded close leaves alpha at 0, so alpha and scale are put back for the panel's next
    // opening.
    panel->setAlpha(1.0f);
    transform()->setLocalScale(engine::Vector3::one());
}

} // namespace roadlet

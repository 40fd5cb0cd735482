/*
 * Plays one floating text in stages: Show resets the spawn, target, timing and look settings and
 * schedules RunAction, which places the text and pops it up, move then flies it to its target, and
 * arrive gives it back to the pool. Each stage starts from the completion of the one before. The
 * object is reused, so Show first stops whatever an earlier run left pending.
 */
#include "ui/UIJumpScorePrefab.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/Pool.h"
#include "ui/Utils.h"

#include <algorithm>

namespace roadlet {

void UIJumpScorePrefab::Awake() {
    UIComponent::Awake();
    ensureParts();
}

// Fills in only the parts that are missing, so it can be called from Awake, Show and RunAction
// alike, whichever comes first.
void UIJumpScorePrefab::ensureParts() {
    engine::GameObject* object = gameObject();
    if (m_Text == nullptr) {
        m_Text = object->getComponent<engine::Text>();
        if (m_Text == nullptr) {
            m_Text = object->addComponent<engine::Text>();
            m_Text->font = engine::Resources::defaultFont();
        }
    }
    if (m_RectTransform == nullptr) {
        m_RectTransform = object->rectTransform();
    }
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = object->getComponent<engine::CanvasGroup>();
        if (m_CanvasGroup == nullptr) {
            m_CanvasGroup = object->addComponent<engine::CanvasGroup>();
        }
    }
    // A floating text never stands between the player and what is under it.
    m_CanvasGroup->blocksRaycasts = false;
    m_CanvasGroup->interactable = false;
    m_Text->raycastTarget = false;
}

void UIJumpScorePrefab::Show(const std::string& value) {
    spawn = nullptr;
    target = nullptr;
    spawnPosition = {};
    targetPosition = {};
    hasTargetPosition = false;
    useDrift = false;
    usePath = false;
    useFade = true;
    color = engine::Color::white();
    delayTime = 0.5f;
    actionTime = 0.8f;
    targetScale = 1.0f;
    fontSize = 34;
    actionDone = nullptr;
    ensureParts();

    // A leftover call or tween would move or fade the new text. The tweens are keyed by their
    // target, so the rectangle and the group are each killed.
    m_PendingRun.kill();
    if (m_RectTransform != nullptr) {
        engine::Tweens::kill(m_RectTransform);
    }
    engine::Tweens::kill(m_CanvasGroup);
    m_Text->text = value;
    // Hidden until the motion starts, so a reused text does not flash where it was last.
    m_CanvasGroup->alpha = 0.0f;
    // The short wait runs on unscaled time like the motion itself (useUpdate is on by default), so
    // a text shown while the game is paused still plays.
    m_PendingRun = engine::Tweens::delayedCall(
                       0.03f, [this] { RunAction(); }, this)
                       .setUpdate(true);
}

void UIJumpScorePrefab::RunAction() {
    ensureParts();
    if (m_RectTransform == nullptr) {
        return;
    }
    engine::Vector2 from = spawn ? Utils::UIToCanvasPoint(spawn.get()) : spawnPosition;
    engine::Vector2 to;
    if (target) {
        to = Utils::UIToCanvasPoint(target.get());
    } else if (hasTargetPosition) {
        to = targetPosition;
    } else {
        // A start of (10, 50) gives a target of (10, 350).
        to = from + engine::Vector2(0.0f, 300.0f);
    }
    // The target is already worked out, so shifting the start does not carry the end along; the
    // end gets its own sideways shift.
    if (useDrift) {
        engine::Random& random = engine::Random::shared();
        from += engine::Vector2(random.range(-20.0f, 20.0f), random.range(-20.0f, 20.0f));
        to.x += static_cast<float>(random.range(-20, 20));
    }

    // The anchored position has only x and y, so zeroing the local position first clears any
    // leftover z.
    m_RectTransform->setLocalPosition(engine::Vector3::zero());
    m_RectTransform->setAnchoredPosition(from);
    m_CanvasGroup->alpha = 0.0f;
    m_RectTransform->setLocalScale(engine::Vector3::zero());
    m_Text->color = color;
    m_Text->fontSize = fontSize;

    // A quarter of the flight time within 0.2 to 1 s: 0.8 gives 0.2, 2 gives 0.5, and 10 gives 1.
    float d = std::clamp(actionTime * 0.25f, 0.2f, 1.0f);
    engine::CanvasGroup* group = m_CanvasGroup;
    // The fade-in takes half the pop-up time, so it is over before move starts a fade-out on the
    // same alpha.
    engine::Tweens::to<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, d * 0.5f)
        .setUpdate(useUpdate);
    engine::Tweens::scale(m_RectTransform, 1.0f, d)
        .setEase(engine::Ease::OutBack)
        .setUpdate(useUpdate)
        .onComplete([this, from, to] { move(from, to); });
}

void UIJumpScorePrefab::move(engine::Vector2 from, engine::Vector2 to) {
    engine::CanvasGroup* group = m_CanvasGroup;
    // The fade covers the last half of actionTime. With the defaults it starts after 0.5 + 0.4 =
    // 0.9 s and ends at 1.3 s, just as the straight flight does.
    if (useFade) {
        engine::Tweens::to<float>(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
            actionTime * 0.5f)
            .setEase(engine::Ease::Linear)
            .setDelay(delayTime + actionTime * 0.5f)
            .setUpdate(useUpdate);
    }
    if (targetScale != 1.0f) {
        engine::Tweens::scale(m_RectTransform, targetScale, actionTime)
            .setEase(engine::Ease::InCirc)
            .setDelay(delayTime)
            .setUpdate(useUpdate);
    }
    engine::TweenHandle motion;
    if (!usePath) {
        motion = engine::Tweens::anchorPos(m_RectTransform, to, actionTime).setEase(engine::Ease::InCirc);
    } else {
        engine::Random& random = engine::Random::shared();
        int a = random.range(-60, 60);
        int b = random.range(-60, 60);
        // A waypoint near the start, up to 60 units off on each axis: from (100, 100) with a = 20
        // and b = -30 it is (80, 130).
        engine::Vector2 bend = from - engine::Vector2(static_cast<float>(a), static_cast<float>(b));
        // The path runs on local positions; anchored positions differ from them by a fixed offset.
        engine::Vector2 offset = m_RectTransform->localPosition().xy() - m_RectTransform->anchoredPosition();
        // Both waypoints need the offset. If it is (50, 40), an anchored target of (100, 300)
        // becomes (150, 340) in local terms.
        motion = engine::Tweens::localPath(
                     m_RectTransform,
                     {engine::Vector3(bend + offset, 0.0f), engine::Vector3(to + offset, 0.0f)}, 1.5f)
                     .setEase(engine::Ease::Linear);
    }
    // Shared by both kinds of flight. The end of the motion, not of the fade, is what returns the
    // text to the pool.
    motion.setDelay(delayTime).setUpdate(useUpdate).onComplete([this] { arrive(); });
}

// The callback is taken out before the object goes back and runs last, so it may show a new text
// that reuses this very object without the two callbacks mixing.
void UIJumpScorePrefab::arrive() {
    std::function<void()> done = std::move(actionDone);
    actionDone = nullptr;
    Pool::Remove(gameObject());
    if (done) {
        done();
    }
}

} // namespace roadlet

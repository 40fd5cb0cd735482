/*
 * Takes a panel through opening and closing. Both directions lock the input and reset the effect
 * in PreparePanel, raise their start event, and leave the slide to UIPanelEffect; without an
 * effect the matching Trigger method is called directly. TriggerOpenFucntion unlocks the panel,
 * while TriggerCloseFucntion runs the callbacks and starts the delayed removal. Every opening
 * raises m_OpenCount, which is how that removal notices that the panel is in use again.
 */
#include "ui/UIPanel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Pool.h"
#include "ui/UIButton.h"
#include "ui/UIPanelEffect.h"
#include "ui/UIPanelManager.h"

namespace roadlet {

engine::RectTransform* UIPanel::rectTransform() const {
    return gameObject()->rectTransform();
}

void UIPanel::Awake() {
    setUp(true);
}

void UIPanel::setUp(bool hide) {
    // The first call decides whether the panel is hidden, and later ones do nothing, so the close
    // button gets one listener. closeButton must be set before that first call.
    if (m_SetUp) {
        return;
    }
    m_SetUp = true;
    if (UIButton* button = closeButton.get()) {
        button->onClick.add([this] { OnClickCloseBtn(); }, this);
    }
    engine::GameObject* object = gameObject();
    m_PanelEffect = object->getComponent<UIPanelEffect>();
    if (!m_PanelEffect) {
        m_PanelEffect = object->addComponent<UIPanelEffect>();
    }
    m_CanvasGroup = object->getComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) {
        m_CanvasGroup = object->addComponent<engine::CanvasGroup>();
    }
    if (hide) {
        m_PanelEffect->InitView(this);
    } else {
        // Only links the effect to the panel, because InitView would hide a panel that is just
        // being opened.
        m_PanelEffect->m_Panel = this;
    }
}

float UIPanel::alpha() const {
    const engine::CanvasGroup* group = m_CanvasGroup.get();
    return group != nullptr ? group->alpha : 1.0f;
}

void UIPanel::setAlpha(float value) {
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        group->alpha = value;
    }
}

void UIPanel::setIsLock(bool value) {
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        group->interactable = !value;
    }
}

bool UIPanel::isLock() const {
    const engine::CanvasGroup* group = m_CanvasGroup.get();
    // A panel without a canvas group counts as unlocked.
    return group != nullptr && !group->interactable;
}

void UIPanel::PreparePanel() {
    // Must come before setActive below: activation may run Awake, which would otherwise hide the
    // panel that is being opened.
    setUp(false);
    setIsLock(true);
    if (UIPanelEffect* effect = m_PanelEffect.get()) {
        // These values are written on every open and close, so a panel that wants others has to
        // set them after this method has run.
        effect->setEnabled(true);
        effect->useAlphaEffect = false;
        effect->openTime = 0.25f;
        effect->closeTime = 0.25f;
        effect->isMoveOutScreen = true;
    }
    if (!gameObject()->activeSelf()) {
        gameObject()->setActive(true);
    }
}

void UIPanel::OpenPanel() {
    OpenPanel(false, engine::Vector2{});
}

void UIPanel::OpenPanel(engine::Vector2 position) {
    OpenPanel(true, position);
}

void UIPanel::OpenPanel(bool forceStuck, engine::Vector2 stuckPosition) {
    ++m_OpenCount;
    PreparePanel();
    engine::RectTransform* rect = rectTransform();
    if (forceStuck && rect != nullptr) {
        rect->setAnchoredPosition(stuckPosition);
    }
    // Raised before the anchored position is read for the slide, so a listener can still move the
    // panel.
    onOpenStart.invoke();
    UIPanelEffect* effect = m_PanelEffect.get();
    if (effect == nullptr || rect == nullptr) {
        TriggerOpenFucntion();
    } else {
        effect->SlideEffect(true, rect->anchoredPosition(), forceStuck);
    }
}

void UIPanel::TriggerOpenFucntion() {
    setIsLock(false);
    onOpenFinish.invoke();
}

void UIPanel::OnClickCloseBtn() {
    ClosePanel(nullptr);
}

void UIPanel::ClosePanel(std::function<void()> delayCallback) {
    PreparePanel();
    // Stored before the slide, since without an effect the callback runs within this call. Closing
    // with null drops a callback from an earlier close.
    m_DelayCallback = std::move(delayCallback);
    onCloseStart.invoke();
    UIPanelEffect* effect = m_PanelEffect.get();
    engine::RectTransform* rect = rectTransform();
    if (effect != nullptr && rect != nullptr) {
        effect->SlideEffect(false, rect->anchoredPosition(), false);
    } else {
        TriggerCloseFucntion();
    }
    // An empty poolName marks a panel that does not come from a pool; the manager is not told
    // about it.
    if (!poolName.empty()) {
        UIPanelManager::HideFix(this);
    }
}

void UIPanel::TriggerCloseFucntion() {
    onCloseFinish.invoke();
    if (m_DelayCallback) {
        m_DelayCallback();
    }
    // Not owned by the panel: the removal must happen even if the panel is hidden meanwhile.
    engine::Routines::start(RemovePanel());
}

engine::Routine UIPanel::RemovePanel() {
    // The panel may be destroyed during the wait, so after it the code goes through this handle
    // and not through this.
    engine::Handle<UIPanel> self(this);
    const std::uint64_t openedBefore = m_OpenCount;
    // Five times the current frame time, about 0.083 s at 60 frames per second.
    co_await engine::WaitForSeconds{5.0f * engine::Time::deltaTime()};
    UIPanel* panel = self.get();
    // If the count was 3 at the close and is 4 now, the panel has been reopened and stays.
    if (panel == nullptr || panel->m_OpenCount != openedBefore) {
        co_return; // gone, or opened again since it was closed
    }
    // A waiting panel is only hidden, because it will be reopened later and must not be handed out
    // by the pool meanwhile.
    if (panel->poolName.empty() || panel->inPanelWaitLine) {
        panel->gameObject()->setActive(false);
    } else {
        Pool::Remove(panel->gameObject());
    }
}

void UIPanel::showPanelOfTurn() {
    UIPanelEffect* effect = m_PanelEffect.get();
    // The close time plus a small margin; without an effect this is 0.25 + 0.05 = 0.3 s.
    float wait = (effect != nullptr ? effect->getCloseTime() : 0.25f) + 0.05f;
    // At most one reopen is pending, so asking again restarts the wait.
    m_TurnReopen.kill();
    // On unscaled time like the slide it waits for, so it also comes while the game is paused.
    m_TurnReopen = engine::Tweens::delayedCall(
                       wait, [this] { _showPanelOfTurn(); }, this)
                       .setUpdate(true);
}

void UIPanel::_showPanelOfTurn() {
    if (inPanelWaitLine) {
        return; // a newer panel came meanwhile; this one waits again
    }
    // Reopens at anchored position (0, 0), wherever the panel stood before. The raised open count
    // also stops a removal still under way.
    OpenPanel(engine::Vector2{});
}

void UIPanel::cancelTurnReopen() {
    m_TurnReopen.kill();
}

void UIPanel::OnDestroy() {
    onCloseStart.removeAll();
    onCloseFinish.removeAll();
    onOpenStart.removeAll();
    onOpenFinish.removeAll();
    // The button may outlive the panel, and its listener holds a pointer to the panel.
    if (UIButton* button = closeButton.get()) {
        button->onClick.remove(this);
    }
}

} // namespace roadlet

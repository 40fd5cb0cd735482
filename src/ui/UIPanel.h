#pragma once
// The base of every panel (pop-up or full-screen window). Panels are opened by name through
// UIPanelManager::Show<T> and close themselves with ClosePanel(nullptr); both slide on unscaled
// time (see UIPanelEffect). While a panel slides its input is locked (isLock).
//
// Life of a pooled panel: idle in its pool (inactive) -> opening (locked, sliding in) -> open ->
// [turn mode: waiting, hidden behind a newer panel] -> closing (locked, sliding out, already off
// the shown stack) -> back to its pool five frames after the slide ended.

#include "core/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/UI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace roadlet {

class UIButton;
class UIPanelEffect;

using PanelEvent = Event<>;

class UIPanel : public engine::Component {
public:
    std::string poolName;
    bool inPanelWaitLine = false;
    // Set by the panel's template; clicking it closes the panel.
    engine::Handle<UIButton> closeButton;

    PanelEvent onCloseStart;
    PanelEvent onCloseFinish;
    PanelEvent onOpenStart;
    PanelEvent onOpenFinish;
    std::function<void()> m_DelayCallback;

    UIPanelEffect* panelEffect() const { return m_PanelEffect.get(); }
    engine::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }
    engine::RectTransform* rectTransform() const;

    // The group alpha (1 without a group).
    float alpha() const;
    void setAlpha(float value);

    // Creation hook: finds (or adds) the effect and the canvas group and hides the panel.
    void Awake() override;
    virtual void PreparePanel();
    virtual void ClosePanel(std::function<void()> delayCallback = nullptr);
    virtual void TriggerCloseFucntion();
    virtual void OnClickCloseBtn();
    virtual void OpenPanel();
    virtual void OpenPanel(engine::Vector2 position);
    virtual void OpenPanel(bool forceStuck, engine::Vector2 stuckPosition);
    virtual void TriggerOpenFucntion();
    // Locked: the canvas group does not allow interaction.
    virtual void setIsLock(bool value);
    virtual bool isLock() const;
    void OnDestroy() override;

    // Waits five frame times, then gives the panel back to its pool (or only hides it).
    engine::Routine RemovePanel();
    // Reopens a panel that waited behind a newer one, once that one has slid out.
    void showPanelOfTurn();
    void _showPanelOfTurn();
    // Drops a reopen asked for by showPanelOfTurn (the panel has to wait again).
    void cancelTurnReopen();

private:
    // The set-up of the creation hook, also run when a panel is opened before it ever woke (its
    // layer was inactive): then it is not hidden.
    void setUp(bool hide);

    engine::Handle<UIPanelEffect> m_PanelEffect;
    engine::Handle<engine::CanvasGroup> m_CanvasGroup;
    engine::TweenHandle m_TurnReopen;
    // Counts openings, so that a removal planned by an earlier close leaves a reopened panel alone.
    std::uint64_t m_OpenCount = 0;
    bool m_SetUp = false;
};

} // namespace roadlet

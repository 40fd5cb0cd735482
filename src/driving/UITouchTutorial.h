#pragma once
// The pulsing "hold to drive" hint with a hand, shown until the first touch of an attempt. It counts
// as showing while its object is active, which lasts until its hide animation has ended.

#include "core/MSingleton.h"
#include "engine/UI.h"

namespace roadlet {

class UITouchTutorial : public UISingletonComponent<UITouchTutorial> {
public:
    engine::CanvasGroup* m_CanvasGroup = nullptr;

    bool isShowing() const;
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;
};

} // namespace roadlet

#pragma once
// A button of the desktop host's overlays: runs its action when clicked.

#include "engine/Component.h"
#include "engine/EventSystem.h"

#include <functional>

namespace roadlet {

class DesktopButton : public engine::Component, public engine::PointerClickHandler {
public:
    explicit DesktopButton(std::function<void()> onClick) : m_OnClick(std::move(onClick)) {}
    void OnPointerClick(engine::PointerEventData& /*data*/) override {
        if (m_OnClick) {
            m_OnClick();
        }
    }

private:
    std::function<void()> m_OnClick;
};

} // namespace roadlet

#pragma once
// The registration of one panel: its name, its template and how it is shown.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/PoolDetail.h"

#include <optional>
#include <string>

namespace roadlet {

struct UIPanelDetail {
    std::string panelName;
    // The template the panel's pool copies: it builds the panel object (its UIPanel subclass, layout
    // and children).
    std::optional<engine::Prefab> panel;
    // Reuse the shown instance instead of taking a second one from the pool.
    bool instance = true;
    // Broadcast "Start" to a reused instance (also the pool's send-message flag).
    bool sendMessage = true;
    // Show the cover behind this panel.
    bool useBlock = true;
    engine::Color blockColor{0.0f, 0.0f, 0.0f, 0.65f};
    // The cover swallows touches.
    bool blockTouch = true;
    std::optional<PoolDetail> m_PoolDetail;

    // Fills an empty name from the template's name.
    void ChangePanelName();
    // The pool settings, built once: at most 10 kept, no preloading.
    const PoolDetail& poolDetail();
};

} // namespace roadlet

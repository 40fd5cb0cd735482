/*
 * Fits a canvas to the screen and keeps the list of enabled canvases. fitToScreen() settles the
 * scale factor first, then sizes the rect in canvas units so that size times factor covers the
 * screen.
 */
#include "engine/Canvas.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace roadlet::engine {

void Canvas::fitToScreen(int screenWidth, int screenHeight) {
    const auto* scaler = gameObject()->getComponent<CanvasScaler>();
    m_ScaleFactor = scaler != nullptr ? scaler->factorFor(screenWidth, screenHeight) : 1.0f;
    // The factor divides the screen size below, so zero or less becomes 1.
    if (m_ScaleFactor <= 0.0f) {
        m_ScaleFactor = 1.0f;
    }
    if (RectTransform* rect = gameObject()->rectTransform()) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setPivot({0.5f, 0.5f});
        // A screen 1920 wide at factor 1.5 gives a rect 1280 wide.
        rect->setSizeDelta({static_cast<float>(screenWidth) / m_ScaleFactor,
                            static_cast<float>(screenHeight) / m_ScaleFactor});
    }
}

namespace {
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
} // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return canvases();
}

void Canvas::OnEnable() {
    canvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(canvases(), this);
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent; otherwise the canvas would find itself.
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject()->getComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace roadlet::engine

/*
 * Sizes canvases and images in canvas units and answers which canvases, screen size and main
 * camera are current. Canvas::fitToScreen takes a scale factor from the CanvasScaler on its object
 * and divides the screen size by it, so everything below the canvas is laid out in units rather
 * than pixels. Canvases enter a shared list when enabled and leave it when disabled; drawing and
 * hit testing start from that list. The screen size is one shared pair of numbers that cameras
 * report too, so Screen::setSize has to run before a frame is laid out.
 */
#include "engine/UI.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

float CanvasScaler::factorFor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // Without a usable reference or screen size the ratios below would be zero, negative or a
    // division by zero, none of which log2 can take.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 ||
        screenHeight <= 0) {
        return 1.0f;
    }
    // A 1440 x 1280 screen with reference 720 x 1280 gives wide 2 and tall 1: Expand picks 1, so
    // the whole reference fits, Shrink picks 2, and match 0.5 gives about 1.41.
    float wide = static_cast<float>(screenWidth) / referenceResolution.x;
    float tall = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(wide, tall);
    case ScreenMatchMode::Shrink:
        return std::max(wide, tall);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blend in log space, so match 0.5 is the geometric middle.
        float m = Mathf::clamp01(match);
        return std::pow(2.0f, std::log2(wide) * (1.0f - m) + std::log2(tall) * m);
    }
    }
}

void Canvas::fitToScreen(int screenWidth, int screenHeight) {
    const auto* scaler = gameObject()->getComponent<CanvasScaler>();
    m_ScaleFactor = scaler != nullptr ? scaler->factorFor(screenWidth, screenHeight) : 1.0f;
    // The factor is a divisor below and for the text measuring in drawing, so it must stay above
    // zero.
    if (m_ScaleFactor <= 0.0f) {
        m_ScaleFactor = 1.0f;
    }
    if (RectTransform* rect = gameObject()->rectTransform()) {
        // With both anchors on one point the size delta is the full size, and the central pivot
        // matches the drawing walk, which puts the canvas origin at the screen's centre.
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setPivot({0.5f, 0.5f});
        rect->setSizeDelta({static_cast<float>(screenWidth) / m_ScaleFactor,
                            static_cast<float>(screenHeight) / m_ScaleFactor});
    }
}

namespace {
// Built on first use, so it does not depend on the initialization order of other statics. The
// pointers are not owned.
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
} // namespace

// This is the live list: enabling or disabling a canvas while looping over it can invalidate the
// loop.
const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return canvases();
}

void Canvas::OnEnable() {
    canvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(canvases(), this);
}

// Starts at the parent, so the canvas does not count itself; an ancestor canvas counts whether or
// not it is enabled.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject()->getComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

void Image::setSprite(std::shared_ptr<const Sprite> s, bool nativeSize) {
    sprite = std::move(s);
    // A sprite with a border switches a simple image to sliced; a later sprite without one does
    // not switch it back.
    if (sprite && type == Type::Simple && sprite->hasBorder()) {
        type = Type::Sliced;
    }
    if (nativeSize) {
        setNativeSize();
    }
}

void Image::setNativeSize() {
    if (!sprite) {
        return;
    }
    if (RectTransform* rect = rectTransform()) {
        // 100 pixels per unit maps one sprite pixel to one canvas unit; at 50, a sprite 200 pixels
        // wide becomes 400 units.
        float unitsPerPixel = 100.0f / sprite->pixelsPerUnit;
        rect->setSizeDelta({static_cast<float>(sprite->width) * unitsPerPixel,
                            static_cast<float>(sprite->height) * unitsPerPixel});
    }
}

// ---------------------------------------------------------------- cameras, layers, screen

namespace {
int g_ScreenWidth = 720;
int g_ScreenHeight = 1280;
} // namespace

int Screen::width() {
    return g_ScreenWidth;
}
int Screen::height() {
    return g_ScreenHeight;
}
void Screen::setSize(int width, int height) {
    // At least one pixel each way, so ratios taken from the screen size never meet a zero.
    g_ScreenWidth = std::max(1, width);
    g_ScreenHeight = std::max(1, height);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

// Searches anew on each call and passes over tagged objects whose camera is missing or inactive;
// the result is null when none is left.
Camera* Camera::main() {
    for (GameObject* object : GameObject::findGameObjectsWithTag("MainCamera")) {
        if (auto* camera = object->getComponent<Camera>();
            camera != nullptr && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

int Layers::nameToLayer(std::string_view name) {
    if (name == "Default") {
        return Default;
    }
    if (name == "TransparentFX") {
        return 1;
    }
    if (name == "Ignore Raycast") {
        return IgnoreRaycast;
    }
    if (name == "Water") {
        return 4;
    }
    if (name == "UI") {
        return UI;
    }
    // Names match exactly, case included; callers must check for -1 before using the result as a
    // bit position.
    return -1;
}

} // namespace roadlet::engine

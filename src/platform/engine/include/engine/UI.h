#pragma once
// The UI toolkit's components. A UI tree is a Canvas object with RectTransform children; the UI
// renderer draws every active Graphic (Image, Text) in hierarchy order (parent before child, children
// in sibling order), so later siblings are drawn on top, and the event system hits the top-most
// raycast target first.
//
// Root canvases measure the screen: a CanvasScaler in ScaleWithScreenSize mode sizes the canvas so
// that its reference resolution matches the screen's width (match 0), height (match 1) or a blend;
// one canvas unit is then screen pixels / scale factor. UI objects are drawn with their position,
// rotation and x/y scale as seen straight on: a turn about z turns them, a turn about y or x
// foreshortens them (seen edge-on at 90 degrees).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet::engine {

class GameObject;

// The root of a UI tree. Canvases draw over the world view, in sorting order (then creation order).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool pixelPerfect = false;
    int sortingOrder = 0;
    float planeDistance = 100.0f;
    class Camera* worldCamera = nullptr;

    // Screen pixels per canvas unit (1 without a scaler); valid after the canvas was laid out.
    float scaleFactor() const { return m_ScaleFactor; }
    // Fits the root rectangle to the screen (done by the renderer every frame for root canvases).
    void fitToScreen(int screenWidth, int screenHeight);
    // True when no ancestor carries a canvas.
    bool isRootCanvas() const;

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_ScaleFactor = 1.0f;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{720.0f, 1280.0f};
    float match = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float scaleFactor = 1.0f; // for ConstantPixelSize

    // Screen pixels per canvas unit for a screen of this size.
    float factorFor(int screenWidth, int screenHeight) const;
};

// Alpha, interaction and raycast blocking for a whole subtree; alphas multiply down the tree.
class CanvasGroup : public Component {
public:
    CanvasGroup() { m_UiRole = UiRole::CanvasGroup; }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Anything the UI draws. `raycastTarget` graphics can be hit by the pointer.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<const Material> material;

    RectTransform* rectTransform() const;
    bool grayscale() const { return material != nullptr && material->grayscale; }
};

class Image : public Graphic {
public:
    Image() { m_UiRole = UiRole::Image; }
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top; radial: 0
    // starts at the bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    // Sliced when the sprite has borders, else simple; sized to the sprite's pixels.
    void setSprite(std::shared_ptr<const Sprite> s, bool nativeSize = false);
    void setNativeSize();
};

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 32;
    Alignment alignment = Alignment::MiddleCenter;
    // Shrinks the size (down to minSize) until the text fits its rectangle.
    bool bestFit = false;
    int minSize = 10;
    bool wrap = false;
    float lineSpacing = 1.0f;
    // An outline makes light text readable on busy pictures.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();

    Text() {
        raycastTarget = false;
        m_UiRole = UiRole::Text;
    }

    // The size the text is drawn at (fontSize, or smaller with bestFit); worked out by the renderer.
    int shownSize() const { return m_FitSize > 0 ? m_FitSize : fontSize; }

private:
    friend struct UiWalker;
    // Best-fit result and what it was worked out for, so it is measured again only on change.
    std::string m_FitText;
    float m_FitWidth = -1.0f;
    float m_FitHeight = -1.0f;
    int m_FitFor = -1;
    int m_FitSize = 0;
};

// Clips its children (drawing and hits) to its own rectangle.
class RectMask : public Component {
public:
    RectMask() { m_UiRole = UiRole::RectMask; }
};

// Sizes its rectangle's width to a label's text plus padding (within minWidth..maxWidth), so a pill
// or a tag hugs whatever it says. Measured when the text changes, while the UI is drawn.
class FitWidthToText : public Component {
public:
    FitWidthToText() { m_UiRole = UiRole::FitWidthToText; }
    Text* text = nullptr;
    float padding = 40.0f;
    float minWidth = 0.0f;
    float maxWidth = 100000.0f;

private:
    friend struct UiWalker;
    std::string m_MeasuredText;
    int m_MeasuredSize = -1;
};

// Where a UI object's rectangle is on the screen (pixels, origin at the bottom left), through its
// root canvas; nothing when it is not under an active canvas.
std::optional<Rect> screenRectOf(const GameObject& object);

// A bar filled from 0 to 1: drives the fill amount of its fill image.
class FillBar : public Component {
public:
    Image* fillImage = nullptr;
    float value() const { return m_Value; }
    void setValue(float v) {
        m_Value = Mathf::clamp01(v);
        if (fillImage != nullptr) {
            fillImage->fillAmount = m_Value;
        }
    }

private:
    float m_Value = 0.0f;
};

} // namespace roadlet::engine

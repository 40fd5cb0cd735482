#pragma once
// The UI toolkit's components as data: what the game sets on UI objects. Drawing, layout and
// pointer events read these (the renderer and event system honour them).

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace roadlet::engine {

// The root of a UI tree. Overlay canvases draw over everything, in sorting order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool pixelPerfect = false;
    int sortingOrder = 0;
};

// Scales a canvas so that a reference resolution fits the screen: `match` 0 keeps the width, 1 the
// height, in between blends the two.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720.0f, 1280.0f};
    float match = 0.0f;
    float referencePixelsPerUnit = 100.0f;
};

// Alpha, interaction and raycast blocking for a whole subtree; alphas multiply down the tree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// A bar filled from 0 to 1.
class FillBar : public Component {
public:
    float value() const { return m_Value; }
    void setValue(float v) { m_Value = Mathf::clamp01(v); }

private:
    float m_Value = 0.0f;
};

// A line of text.
class TextLabel : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 32;
};

} // namespace roadlet::engine

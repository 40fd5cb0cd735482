#pragma once
// The root of a UI tree: a Canvas object with RectTransform children. The UI renderer draws every
// active graphic in hierarchy order (parent before child, children in sibling order, the graphics
// of one object in component order), so later siblings are drawn on top, and the event system hits
// the top-most raycast target first. UI objects are drawn with their position, rotation and x/y
// scale as seen straight on: a turn about z turns them, a turn about y or x foreshortens them (seen
// edge-on at 90 degrees).

#include "engine/Component.h"

#include <vector>

namespace roadlet::engine {

class Camera;

// Canvases draw over the world view, in sorting order (then creation order).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool pixelPerfect = false;
    int sortingOrder = 0;
    float planeDistance = 100.0f;
    Camera* worldCamera = nullptr;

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

} // namespace roadlet::engine

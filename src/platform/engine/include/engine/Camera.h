#pragma once
// Cameras and lights as scene data. The UI renderer draws UI canvases flat whatever their camera;
// the world renderer (renderWorld, engine/Platform.h) draws the world drawables through every
// active camera, by ascending depth: the eye is the camera's transform (looking along its forward),
// with a perspective of `fieldOfView` degrees vertically (or orthographic, `orthoSize` half the
// screen's height in world units) between the near and far planes.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

#include <vector>

namespace roadlet::engine {

class Camera : public Component {
public:
    // What is there before the camera draws: Skybox fills the screen with the sky gradient below,
    // SolidColor with backgroundColor; Depth and Nothing keep what earlier cameras drew (with the
    // painter's order there is no depth buffer to clear).
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    bool orthographicMode = false;
    float orthoSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    // The sky, fixed to the screen: skyTopColor at the top edge, skyHorizonColor at skyHorizonHeight
    // (a fraction of the screen's height from the bottom), skyBottomColor at the bottom edge. A
    // two-colour sky puts the horizon at 0.
    Color skyTopColor = Color(0.36f, 0.62f, 0.92f, 1.0f);
    Color skyHorizonColor = Color(0.80f, 0.90f, 0.97f, 1.0f);
    Color skyBottomColor = Color(0.80f, 0.90f, 0.97f, 1.0f);
    float skyHorizonHeight = 0.0f;
    // Layers drawn (bit n for layer n).
    unsigned cullingMask = 0xffffffffu;
    bool allowHDR = false;
    bool allowMSAA = false;

    bool orthographic() const { return orthographicMode; }
    float orthographicSize() const { return orthoSize; }
    void setOrthographicSize(float size) { orthoSize = size; }
    int pixelWidth() const;
    int pixelHeight() const;
    bool drawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
    }

    // A world point in screen pixels (origin at the bottom left, as the pointer's) with its depth in
    // front of the camera in z; a point behind the camera has z < 0 (and x, y mean nothing).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The ray from the camera through a screen point (pixels, origin at the bottom left), starting
    // on the near plane.
    Ray screenPointToRay(Vector2 screen) const;

    static Camera* main();
    // Every attached camera, in the order they were attached.
    static const std::vector<Camera*>& all();

protected:
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine

#pragma once
// Cameras and lights as scene data. The UI renderer draws UI canvases flat whatever their camera;
// the driving view projects its 3-D scene through its camera.

#include "engine/Component.h"
#include "engine/Math.h"

namespace roadlet::engine {

class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    bool orthographicMode = false;
    float orthoSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    // Layers drawn (bit n for layer n).
    unsigned cullingMask = 0xffffffffu;
    bool allowHDR = false;
    bool allowMSAA = false;

    bool orthographic() const { return orthographicMode; }
    float orthographicSize() const { return orthoSize; }
    void setOrthographicSize(float size) { orthoSize = size; }
    int pixelWidth() const;
    int pixelHeight() const;

    static Camera* main();
};

} // namespace roadlet::engine

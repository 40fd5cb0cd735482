#pragma once
// The sky view that hangs under the main camera while driving: it keeps its pitch and roll fixed
// whatever the camera does, so the horizon stays put.

#include "engine/GameObject.h"

namespace roadlet {

class SkyCamera : public engine::Component {
public:
    static constexpr const char* kResource = "SkyCamera";

    float m_RX = 25.0f;
    static inline engine::Handle<SkyCamera> m_Instance;

    static SkyCamera* GetInstance();
    static void Unload();

    void Awake() override;
    void Update() override;
};

} // namespace roadlet

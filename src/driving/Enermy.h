#pragma once
// A crossing car: drives round its own looping path after a start delay; at the player's top speed
// a touch flings it off the road for three seconds.

#include "driving/Avatar.h"
#include "engine/Routine.h"
#include "engine/TrailRenderer.h"

#include <vector>

namespace roadlet {

class Enermy : public Avatar {
public:
    static constexpr const char* kTag = "Block";
    static constexpr float kFlungSeconds = 3.0f;

    std::vector<engine::Handle<engine::TrailRenderer>> trailRenderers;
    float m_EnermySpeed = 5.0f;
    float m_DelayTime = 1.0f;
    float m_CurrentDelayTime = 1.0f;

    void Awake() override;
    void Start() override;
    void OnInit() override;
    bool OnUpdate() override;
    void Bomb(bool super) override;
    void MoveTooFast() override;

private:
    engine::Routine clearTrailsLater();
    void clearTrails();
};

} // namespace roadlet

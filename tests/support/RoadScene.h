#pragma once
// A small driving-like world made of hand-written meshes: the sky, the ground and a road strip with
// lane marks running off to the horizon (starting behind the camera, so it is cut at the near
// plane), a few blocks beside the road, a car block on it with its blob shadow, and an upright
// billboard tree. Built in the current engine's scene.

#include "engine/Camera.h"
#include "engine/MeshRenderer.h"

namespace roadlet::testing {

struct RoadScene {
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* car = nullptr;
};

RoadScene buildRoadScene();

} // namespace roadlet::testing

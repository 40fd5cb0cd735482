#pragma once
// A driving world of about 4,000 triangles for the world-view benchmarks, made of stand-ins with the
// triangle counts of the real thing: the ground, 2 km of winding road ribbon with its lane marks
// (engine/MeshBuilder.h), 30 buildings along it, 12 vehicles of about 150 triangles, 3 particle clouds of 30
// quads and 2 trails of 40 segments, with a chase camera behind the player's vehicle and a small HUD (a bar,
// two labels) on a UI canvas. Each frame moves the vehicles along the road and the camera with
// the player.

#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/VertexPath.h"

#include <memory>

#include <vector>

namespace roadlet::bench {

class DrivingWorld {
public:
    // Builds it in the current engine's scene (the Resources root must be set for the HUD's font).
    DrivingWorld();

    // The next frame's positions.
    void advance();
    // Triangles of all its meshes.
    int triangles() const { return m_Triangles; }

private:
    void place(engine::Transform& t, float along, float across, float height) const;

    std::unique_ptr<engine::VertexPath> m_Path;
    engine::Camera* m_Camera = nullptr;
    std::vector<engine::Transform*> m_Vehicles;
    std::vector<engine::Transform*> m_Followers; // particles and trails, behind the player
    float m_Along = 20.0f;
    int m_Frame = 0;
    int m_Triangles = 0;
};

} // namespace roadlet::bench

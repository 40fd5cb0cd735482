#pragma once
// A 3-D mesh as a UI picture: a small perspective view of its own inside the graphic's rectangle. The
// mesh turns about the vertical axis through the centre of its bounds by `yaw` (degrees, as a
// transform's yaw: 0 shows its front, its +z side; 90 turns the front to the picture's left) and is
// seen from `pitch` degrees above, from the distance at which the sphere around its bounds just fits
// the rectangle at any yaw, so a turning mesh never changes size. It is lit by a light of its own
// (fixed to the view, so the shading moves as it turns), flat or smooth as the mesh says, tinted by
// the graphic's colour, drawn with the canvas groups' alpha in the UI's order. Nothing lies outside
// the rectangle: triangles are cut along its edges. A missing or empty mesh draws nothing. Storage is
// kept from frame to frame.

#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/WorldLighting.h"

#include <memory>

namespace roadlet::engine {

class MeshImage : public Graphic {
public:
    std::shared_ptr<const Mesh> mesh;
    float yaw = 0.0f;
    float pitch = 20.0f;
    // Vertical field of view in degrees.
    float fieldOfView = 30.0f;
    // From the upper left, over the viewer's shoulder.
    WorldLighting lighting{{0.45f, -0.65f, -0.61f}, Color::white(), 1.0f, {0.5f, 0.5f, 0.55f, 1.0f}};

    MeshImage();
    ~MeshImage() override;
    MeshImage(const MeshImage&) = delete;
    MeshImage& operator=(const MeshImage&) = delete;

    void draw(UiPainter& painter, const Rect& rect, float alpha) override;

private:
    struct Scratch;
    std::unique_ptr<Scratch> m_Scratch;
};

} // namespace roadlet::engine

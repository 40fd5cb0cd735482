#pragma once
// The world as the cameras see it, drawn with the painter's algorithm on the CPU: for each active
// camera (ascending depth) the world drawables hand their lit triangles to the batch; then
//   - culling: drawables disabled, inactive, asked to be destroyed, on a layer the camera does not
//     draw, or whose bounds lie wholly outside one plane of the view frustum are not asked;
//   - the painter's algorithm (src/WorldPainter.h): back faces skipped, triangles crossing the near
//     plane cut along it so nothing behind the eye is drawn and nothing flips, and far out to the
//     sides cut at a guard band eight screens wide so that no corner's pixel coordinates grow
//     without bound; objects and their triangles farthest first;
//   - drawing: consecutive objects with the same texture go to the renderer in one call.
// All storage is kept from frame to frame.

#include "WorldPainter.h"
#include "engine/Platform.h"
#include "engine/ViewProjection.h"
#include "engine/WorldBatch.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

class Camera;

class WorldRenderer {
public:
    WorldRenderStats render(Renderer& renderer);

private:
    void drawCamera(Renderer& renderer, const Camera& camera, WorldRenderStats& stats);
    void clear(Renderer& renderer, const Camera& camera);
    void collect(const Camera& camera, const ViewProjection& projection, WorldRenderStats& stats);
    void flush(Renderer& renderer, const Texture* texture, WorldRenderStats& stats);

    WorldBatch m_Batch;
    WorldPainter m_Painter;
    ViewProjection m_Projection;
    ViewPlane m_Cull[6];
    ViewPlane m_Clip[5];
    std::vector<Camera*> m_Cameras;
    std::vector<Vertex> m_Run;
    std::vector<Vertex> m_Sky;
};

} // namespace roadlet::engine

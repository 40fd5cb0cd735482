#pragma once
// What a UI graphic draws with: the renderer, the transform from the graphic's local canvas units
// to screen pixels, and the canvas's scale (screen pixels per canvas unit).

#include "UiAffine.h"
#include "engine/Renderer.h"

#include <vector>

namespace roadlet::engine {

class UiPainter {
public:
    // `scratch`: vertex space kept by the caller from frame to frame, so steady frames do not allocate.
    UiPainter(Renderer& renderer, std::vector<Vertex>& scratch) : m_Renderer(renderer), m_Vertices(scratch) {}

    Renderer& renderer() const { return m_Renderer; }
    const UiAffine& transform() const { return *m_Transform; }
    void setTransform(const UiAffine& transform) { m_Transform = &transform; }
    float canvasFactor() const { return m_CanvasFactor; }
    void setCanvasFactor(float factor) { m_CanvasFactor = factor; }

    // One textured quad (flat colour without a texture): the local rectangle `r` showing texture
    // pixels `src`.
    void quad(Rect r, ScreenRect src, const Texture* texture, Color color, bool gray);
    // Scratch space for triangles.
    std::vector<Vertex>& vertices() { return m_Vertices; }

private:
    Renderer& m_Renderer;
    const UiAffine* m_Transform = nullptr;
    float m_CanvasFactor = 1.0f;
    std::vector<Vertex>& m_Vertices;
};

} // namespace roadlet::engine

#include "UiPainter.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

void UiPainter::quad(Rect r, ScreenRect src, const Texture* texture, Color color, bool gray) {
    const UiAffine& m = *m_Transform;
    if (r.width == 0.0f || r.height == 0.0f || src.w <= 0.0f || src.h <= 0.0f) {
        return;
    }
    if (m.axisAligned()) {
        Vector2 p0 = m.apply({r.x, r.y});
        Vector2 p1 = m.apply({r.x + r.width, r.y + r.height});
        // Edges on whole pixels: pieces that share an edge (the nine patches of a sliced
        // picture, tiles side by side) then meet exactly, with no seam between them.
        float left = std::round(std::min(p0.x, p1.x));
        float top = std::round(std::min(p0.y, p1.y));
        float right = std::round(std::max(p0.x, p1.x));
        float bottom = std::round(std::max(p0.y, p1.y));
        if (right <= left || bottom <= top) {
            return;
        }
        ScreenRect dst{left, top, right - left, bottom - top};
        bool flipX = (p1.x < p0.x) != (r.width < 0.0f);
        bool flipY = (p1.y > p0.y) != (r.height < 0.0f);
        if (texture != nullptr) {
            m_Renderer.drawTexture(*texture, src, dst, 0.0f, color, gray, flipX, flipY);
        } else {
            m_Renderer.fillRect(dst, color);
        }
        return;
    }
    float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
    float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
    float u0 = src.x / tw, u1 = (src.x + src.w) / tw;
    float v0 = src.y / th, v1 = (src.y + src.h) / th;
    // Texture rows run top to bottom, local y runs up.
    Vertex bl{m.apply({r.x, r.y}), color, {u0, v1}};
    Vertex br{m.apply({r.x + r.width, r.y}), color, {u1, v1}};
    Vertex tr{m.apply({r.x + r.width, r.y + r.height}), color, {u1, v0}};
    Vertex tl{m.apply({r.x, r.y + r.height}), color, {u0, v0}};
    m_Vertices.assign({bl, br, tr, bl, tr, tl});
    m_Renderer.drawTriangles(texture, m_Vertices, gray);
}

} // namespace roadlet::engine

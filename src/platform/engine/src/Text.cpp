/*
 * Draws a block of text inside a UI rectangle in four steps: choose a pixel size for the canvas,
 * measure the block, align it in the rectangle, and pass the renderer a destination on screen.
 * With bestFit the size comes from a search that measures smaller and smaller sizes. Its result
 * stays on the object, so later draws skip the search while the text, the rectangle's size and
 * fontSize are the same.
 */
#include "engine/Text.h"

#include "UiPainter.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

void Text::draw(UiPainter& painter, const Rect& rect, float alpha) {
    const UiAffine& m = painter.transform();
    if (text.empty()) {
        return;
    }
    Color tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.0f) {
        return;
    }
    std::shared_ptr<const Font> face = font ? font : Resources::defaultFont();
    if (!face) {
        return;
    }
    // Text is drawn at its size on this canvas and then stretched by any object scale, so a
    // growing label does not redraw its letters every frame.
    const float cf = painter.canvasFactor();
    TextStyle style;
    style.font = face;
    style.outlineWidth = outlineWidth * cf;
    style.outlineColor = outlineColor;
    style.outlineColor.a *= alpha;
    // Zero stands for no wrapping; otherwise the width is in canvas pixels, like the measured
    // sizes below.
    style.wrapWidth = wrap ? static_cast<int>(rect.width * cf) : 0;
    style.lineSpacing = lineSpacing;
    int size = fontSize;
    if (bestFit) {
        if (m_FitText != text || m_FitWidth != rect.width || m_FitHeight != rect.height ||
            m_FitFor != fontSize) {
            int fitted = fontSize;
            // Steps down one size at a time until the block fits, with half a pixel of slack for
            // rounding. minSize itself is accepted without measuring, so such text can still
            // overflow.
            while (fitted > minSize) {
                style.pixelSize = static_cast<int>(std::lround(static_cast<float>(fitted) * cf));
                Vector2 need = painter.renderer().measureText(text, style);
                if (need.x <= rect.width * cf + 0.5f && need.y <= rect.height * cf + 0.5f) {
                    break;
                }
                --fitted;
            }
            m_FitText = text;
            m_FitWidth = rect.width;
            m_FitHeight = rect.height;
            m_FitFor = fontSize;
            m_FitSize = fitted;
        }
        size = m_FitSize;
    } else {
        m_FitSize = 0;
    }
    // Rounding could bring a tiny size to 0, hence the floor of one pixel.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * cf)));
    Vector2 native = painter.renderer().measureText(text, style);
    if (native.x <= 0.0f) {
        return;
    }
    // Block size in local units.
    Vector2 block{native.x / cf, native.y / cf};
    // The value is read as row times 3 plus column: 5 gives column 2 and row 1, so fx is 1 (right)
    // and fy is 0.5 (middle).
    int a = static_cast<int>(alignment);
    float fx = (a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
    float fy = 1.0f - (a / 3) * 0.5f; // 1 top, 0.5 middle, 0 bottom
    // The spare space is shared out by the fraction. It turns negative for an oversized block:
    // width 100, block 140 and fx 0.5 start the text 20 units left of the rectangle.
    float left = rect.x + (rect.width - block.x) * fx;
    float bottom = rect.y + (rect.height - block.y) * fy;
    Rect local{left, bottom, block.x, block.y};
    // Local y points up and screen y down, so a negative d means upright, unmirrored text.
    if (m.axisAligned() && m.a > 0.0f && m.d < 0.0f) {
        ScreenRect dst = boundsOf(m, local);
        painter.renderer().drawText(text, style, dst, 0.0f, tint);
        return;
    }
    // Turned text: a rectangle the size of the scaled block around its turned centre.
    Vector2 centre = m.apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    float w = local.width * m.scaleX();
    float h = local.height * m.scaleY();
    float degrees = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    painter.renderer().drawText(text, style, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, degrees, tint);
}

} // namespace roadlet::engine

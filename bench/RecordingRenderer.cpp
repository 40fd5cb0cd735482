/*
 * Draw and clip calls are first written as a DrawCall into the last recorded frame and then
 * forwarded with the same arguments to the real renderer, so the picture is drawn as usual while
 * the record grows. beginFrame() opens a new frame, and add() gives the drawing methods a slot in
 * it to fill. The record keeps a texture's name instead of the texture, and nameOf() works that
 * name out once per texture id. Text measuring and endFrame() are forwarded without leaving a
 * trace in the record.
 */
#include "RecordingRenderer.h"

#include <string>
#include <utility>

namespace roadlet::bench {

using engine::Color;
using engine::ScreenRect;

// The returned reference stays valid as more textures are named, because an unordered_map does not
// move its elements when it grows.
const std::string& RecordingRenderer::nameOf(const engine::Texture& texture) {
    auto it = m_Names.find(texture.id());
    if (it == m_Names.end()) {
        std::string name = m_NameOf(texture);
        MemoryPicture pixels;
        // Pixels are copied only when there is no name. If the copy fails too, the empty name is
        // cached and the texture is not asked again.
        if (name.empty() && texture.copyPixels(pixels.rgba)) {
            name = "memory/" + std::to_string(texture.id());
            pixels.width = texture.width();
            pixels.height = texture.height();
            m_Memory.emplace(name, std::move(pixels));
        }
        it = m_Names.emplace(texture.id(), std::move(name)).first;
    }
    return it->second;
}

DrawCall& RecordingRenderer::add(DrawCall::Kind kind) {
    // A call made before the first beginFrame still needs a frame to go into, so one with the
    // default clear colour is opened.
    if (m_Frames.empty()) {
        m_Frames.emplace_back();
    }
    // The reference holds only until the next call is added, since the vector may then move its
    // elements; callers fill it at once.
    DrawCall& call = m_Frames.back().calls.emplace_back();
    call.kind = kind;
    return call;
}

void RecordingRenderer::beginFrame(Color clear) {
    m_Frames.emplace_back().clear = clear;
    m_Real.beginFrame(clear);
}

void RecordingRenderer::drawTexture(const engine::Texture& texture, ScreenRect src, ScreenRect dst,
                                    float degrees, Color tint, bool grayscale, bool flipX, bool flipY) {
    DrawCall& call = add(DrawCall::Kind::Texture);
    call.picture = nameOf(texture);
    call.src = src;
    call.dst = dst;
    call.degrees = degrees;
    call.color = tint;
    call.grayscale = grayscale;
    call.flipX = flipX;
    call.flipY = flipY;
    m_Real.drawTexture(texture, src, dst, degrees, tint, grayscale, flipX, flipY);
}

void RecordingRenderer::drawTriangles(const engine::Texture* texture,
                                      const std::vector<engine::Vertex>& vertices, bool grayscale) {
    DrawCall& call = add(DrawCall::Kind::Triangles);
    // Without a texture the picture name stays as DrawCall initialises it.
    if (texture != nullptr) {
        call.picture = nameOf(*texture);
    }
    call.vertices = vertices;
    call.grayscale = grayscale;
    m_Real.drawTriangles(texture, vertices, grayscale);
}

void RecordingRenderer::fillRect(ScreenRect rect, Color color) {
    DrawCall& call = add(DrawCall::Kind::Fill);
    call.dst = rect;
    call.color = color;
    m_Real.fillRect(rect, color);
}

engine::Vector2 RecordingRenderer::measureText(const std::string& text, const engine::TextStyle& style) {
    return m_Real.measureText(text, style);
}

void RecordingRenderer::drawText(const std::string& text, const engine::TextStyle& style, ScreenRect dst,
                                 float degrees, Color color) {
    DrawCall& call = add(DrawCall::Kind::Text);
    call.text = text;
    call.style = style;
    call.dst = dst;
    call.degrees = degrees;
    call.color = color;
    m_Real.drawText(text, style, dst, degrees, color);
}

void RecordingRenderer::pushClip(ScreenRect rect) {
    add(DrawCall::Kind::PushClip).dst = rect;
    m_Real.pushClip(rect);
}

void RecordingRenderer::popClip() {
    add(DrawCall::Kind::PopClip);
    m_Real.popClip();
}

void RecordingRenderer::endFrame() {
    m_Real.endFrame();
}

} // namespace roadlet::bench

#pragma once
// A renderer that draws nothing, for measuring what happens before the drawing.

#include "engine/Renderer.h"

namespace roadlet::bench {

class NullRenderer final : public engine::Renderer {
public:
    NullRenderer(int width, int height) : m_Width(width), m_Height(height) {}

    // Vertices handed over since the last beginFrame (so that the work cannot be left out).
    std::size_t vertices() const { return m_Vertices; }

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    const char* backendName() const override { return "null"; }
    void beginFrame(engine::Color) override { m_Vertices = 0; }
    void drawTexture(const engine::Texture&, engine::ScreenRect, engine::ScreenRect, float, engine::Color,
                     bool, bool, bool) override {}
    void drawTriangles(const engine::Texture*, const std::vector<engine::Vertex>& vertices, bool) override {
        m_Vertices += vertices.size();
    }
    void fillRect(engine::ScreenRect, engine::Color) override {}
    engine::Vector2 measureText(const std::string&, const engine::TextStyle&) override { return {}; }
    void drawText(const std::string&, const engine::TextStyle&, engine::ScreenRect, float,
                  engine::Color) override {}
    void pushClip(engine::ScreenRect) override {}
    void popClip() override {}
    void endFrame() override {}
    std::vector<std::uint8_t> readPixels() override { return {}; }

private:
    int m_Width;
    int m_Height;
    std::size_t m_Vertices = 0;
};

} // namespace roadlet::bench

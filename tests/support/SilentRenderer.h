#pragma once
// A renderer that draws nothing at a given size: the base of the fakes that only look at what they
// are handed (override the calls you want to see).

#include "engine/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet::testing {

class SilentRenderer : public engine::Renderer {
public:
    SilentRenderer(int width, int height) : m_Width(width), m_Height(height) {}

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    const char* backendName() const override { return "silent"; }
    void beginFrame(engine::Color) override {}
    void drawTexture(const engine::Texture&, engine::ScreenRect, engine::ScreenRect, float, engine::Color,
                     bool, bool, bool) override {}
    void drawTriangles(const engine::Texture*, const std::vector<engine::Vertex>&, bool) override {}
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
};

} // namespace roadlet::testing

#pragma once
// A renderer that draws nothing and writes down the triangles it is handed, call by call.

#include "engine/Renderer.h"

#include <vector>

namespace roadlet::testing {

class CapturingRenderer final : public engine::Renderer {
public:
    struct Call {
        const engine::Texture* texture = nullptr;
        std::vector<engine::Vertex> vertices;
    };

    CapturingRenderer(int width, int height) : m_Width(width), m_Height(height) {}

    // The triangle calls since the last beginFrame.
    const std::vector<Call>& calls() const { return m_Calls; }
    // Every vertex of the frame after the first `skipCalls` calls (the sky is the first).
    std::vector<engine::Vertex> vertices(std::size_t skipCalls = 0) const {
        std::vector<engine::Vertex> all;
        for (std::size_t i = skipCalls; i < m_Calls.size(); ++i) {
            all.insert(all.end(), m_Calls[i].vertices.begin(), m_Calls[i].vertices.end());
        }
        return all;
    }

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    const char* backendName() const override { return "capturing"; }
    void beginFrame(engine::Color) override { m_Calls.clear(); }
    void drawTexture(const engine::Texture&, engine::ScreenRect, engine::ScreenRect, float, engine::Color,
                     bool, bool, bool) override {}
    void drawTriangles(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                       bool) override {
        m_Calls.push_back({texture, vertices});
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
    std::vector<Call> m_Calls;
};

} // namespace roadlet::testing

#pragma once
// A renderer that draws nothing, for measuring what happens before the drawing.

#include "support/SilentRenderer.h"

namespace roadlet::bench {

class NullRenderer final : public testing::SilentRenderer {
public:
    using SilentRenderer::SilentRenderer;

    // Vertices handed over since the last beginFrame (so that the work cannot be left out).
    std::size_t vertices() const { return m_Vertices; }

    const char* backendName() const override { return "null"; }
    void beginFrame(engine::Color) override { m_Vertices = 0; }
    void drawTriangles(const engine::Texture*, const std::vector<engine::Vertex>& vertices, bool) override {
        m_Vertices += vertices.size();
    }

private:
    std::size_t m_Vertices = 0;
};

} // namespace roadlet::bench

#pragma once
// A renderer that draws nothing and writes down the triangles it is handed, call by call.

#include "support/SilentRenderer.h"

#include <vector>

namespace roadlet::testing {

class CapturingRenderer final : public SilentRenderer {
public:
    struct Call {
        const engine::Texture* texture = nullptr;
        std::vector<engine::Vertex> vertices;
    };

    using SilentRenderer::SilentRenderer;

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

    const char* backendName() const override { return "capturing"; }
    void beginFrame(engine::Color) override { m_Calls.clear(); }
    void drawTriangles(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                       bool) override {
        m_Calls.push_back({texture, vertices});
    }

private:
    std::vector<Call> m_Calls;
};

} // namespace roadlet::testing

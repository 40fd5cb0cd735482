#pragma once
// A renderer that passes every call on to a real one and writes it down (see DrawRecording.h).
// Pictures are named through `nameOf`, asked once per texture; one it cannot name (pixels made in
// memory) is kept by its pixels as "memory/ID".

#include "DrawRecording.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace roadlet::bench {

class RecordingRenderer final : public engine::Renderer {
public:
    using NameOf = std::function<std::string(const engine::Texture&)>;
    RecordingRenderer(engine::Renderer& real, NameOf nameOf) : m_Real(real), m_NameOf(std::move(nameOf)) {}

    // The frames drawn so far, one per beginFrame.
    const std::vector<RecordedFrame>& frames() const { return m_Frames; }
    // The pixels of the pictures made in memory that the frames drew.
    const MemoryPictures& memoryPictures() const { return m_Memory; }

    int width() const override { return m_Real.width(); }
    int height() const override { return m_Real.height(); }
    const char* backendName() const override { return "recording"; }

    void beginFrame(engine::Color clear) override;
    void drawTexture(const engine::Texture& texture, engine::ScreenRect src, engine::ScreenRect dst,
                     float degrees, engine::Color tint, bool grayscale, bool flipX, bool flipY) override;
    void drawTriangles(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                       bool grayscale) override;
    void fillRect(engine::ScreenRect rect, engine::Color color) override;
    engine::Vector2 measureText(const std::string& text, const engine::TextStyle& style) override;
    void drawText(const std::string& text, const engine::TextStyle& style, engine::ScreenRect dst,
                  float degrees, engine::Color color) override;
    void pushClip(engine::ScreenRect rect) override;
    void popClip() override;
    void endFrame() override;
    std::vector<std::uint8_t> readPixels() override { return m_Real.readPixels(); }

private:
    const std::string& nameOf(const engine::Texture& texture);
    DrawCall& add(DrawCall::Kind kind);

    engine::Renderer& m_Real;
    NameOf m_NameOf;
    std::unordered_map<std::uint64_t, std::string> m_Names;
    std::vector<RecordedFrame> m_Frames;
    MemoryPictures m_Memory;
};

} // namespace roadlet::bench

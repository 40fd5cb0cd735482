#pragma once
// Drawing. One interface, two backends on SDL2: a window (accelerated where available, letterboxed
// at the game's logical size) and headless (the software renderer onto an RGB888 surface, which is
// byte-identical from run to run). Screen coordinates are pixels with the origin at the top left.

#include "engine/Math.h"
#include "engine/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace roadlet::engine {

struct Vertex {
    Vector2 position; // screen pixels, origin top left
    Color color;
    Vector2 uv; // 0..1 across the texture
};

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct TextStyle {
    std::shared_ptr<const Font> font;
    int pixelSize = 32;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    int wrapWidth = 0; // 0: one line
    float lineSpacing = 1.0f;
};

// What the renderer did since the last beginFrame, for tests and measurements.
struct RenderStats {
    int drawCalls = 0;  // calls into SDL that draw (copies, geometry, filled rectangles)
    int textShaped = 0; // texts measured or drawn into a picture by SDL_ttf (not from the cache)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual const char* backendName() const = 0;

    virtual void beginFrame(Color clear) = 0;
    // The part `src` (pixels of the texture) drawn into `dst` (screen pixels), turned by `degrees`
    // clockwise about the centre of `dst`, tinted (colour times texture, alpha included).
    virtual void drawTexture(const Texture& texture, ScreenRect src, ScreenRect dst, float degrees,
                             Color tint, bool grayscale, bool flipX = false, bool flipY = false) = 0;
    // Triangles, three vertices each; with a texture (uv) or flat colour (no texture).
    virtual void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                               bool grayscale) = 0;
    virtual void fillRect(ScreenRect rect, Color color) = 0;
    // The size in pixels `text` would take in this style.
    virtual Vector2 measureText(const std::string& text, const TextStyle& style) = 0;
    // Text drawn into `dst` (its measured size, or stretched to `dst` when scaled), turned by
    // `degrees` clockwise about the centre of `dst`.
    virtual void drawText(const std::string& text, const TextStyle& style, ScreenRect dst, float degrees,
                          Color color) = 0;
    // Clipping (screen pixels); nested clips intersect. Pass no rect to stop clipping.
    virtual void pushClip(ScreenRect rect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;

    virtual RenderStats stats() const { return {}; }

    // The last frame as RGB pixels (row by row from the top, 3 bytes a pixel).
    virtual std::vector<std::uint8_t> readPixels() = 0;
    // The last frame as a PNG file.
    bool screenshot(const std::filesystem::path& file);
};

// The headless backend at the given size.
std::unique_ptr<Renderer> createHeadlessRenderer(int width, int height);

// PNG files of RGB pixels: writing, reading, and comparing with a tolerance.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb);
bool readPng(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgb);
struct ImageDifference {
    bool sameSize = false;
    int differingPixels = 0; // pixels where any channel differs by more than the tolerance
    int maxChannelDelta = 0;
};
ImageDifference compareImages(int width, int height, const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b, int tolerance,
                              std::vector<std::uint8_t>* diff = nullptr);

} // namespace roadlet::engine

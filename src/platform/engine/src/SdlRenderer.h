#pragma once
// The SDL2 renderer behind engine/Renderer.h, for a window or for a headless surface.

#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace roadlet::engine {

class SdlRenderer final : public Renderer {
public:
    // Draws into a window at a logical size, letterboxed.
    SdlRenderer(SDL_Window* window, int logicalWidth, int logicalHeight, bool vsync);
    // Draws onto its own RGB888 surface with the software renderer.
    SdlRenderer(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool ok() const { return m_Renderer != nullptr; }
    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    const char* backendName() const override { return m_BackendName.c_str(); }

    void beginFrame(Color clear) override;
    void drawTexture(const Texture& texture, ScreenRect src, ScreenRect dst, float degrees, Color tint,
                     bool grayscale, bool flipX, bool flipY) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices, bool grayscale) override;
    void fillRect(ScreenRect rect, Color color) override;
    Vector2 measureText(const std::string& text, const TextStyle& style) override;
    void drawText(const std::string& text, const TextStyle& style, ScreenRect dst, float degrees,
                  Color color) override;
    void pushClip(ScreenRect rect) override;
    void popClip() override;
    void endFrame() override;
    std::vector<std::uint8_t> readPixels() override;

private:
    SDL_Texture* textureFor(const Texture& texture, bool grayscale);
    TTF_Font* fontFor(const Font& font, int pixelSize, int outline);
    struct TextImage {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0;
        int height = 0;
        int outlinePx = 0;
    };
    const TextImage* textImage(const std::string& text, const TextStyle& style);
    void applyClip();

    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // headless only
    int m_Width = 0;
    int m_Height = 0;
    std::string m_BackendName;
    std::unordered_map<std::uint64_t, SDL_Texture*> m_Textures;
    std::map<std::string, TTF_Font*> m_Fonts;
    // Text pictures, most recently used first; bounded so that changing texts do not pile up.
    std::list<std::pair<std::string, TextImage>> m_TextLru;
    std::unordered_map<std::string, std::list<std::pair<std::string, TextImage>>::iterator> m_TextIndex;
    std::vector<SDL_Rect> m_Clips;
    std::vector<SDL_Vertex> m_Scratch;
    std::vector<int> m_Indices;
};

} // namespace roadlet::engine

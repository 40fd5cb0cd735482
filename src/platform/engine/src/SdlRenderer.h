#pragma once
// The SDL2 renderer behind engine/Renderer.h, for a window or for a headless surface.

#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
    RenderStats stats() const override { return m_Stats; }

private:
    SDL_Texture* textureFor(const Texture& texture, bool grayscale);
    // Fonts by file, pixel size and outline; looked up without building a key.
    struct FontKey {
        std::string_view file;
        int pixelSize = 0;
        int outline = 0;
        // Spelled out: the browser build's standard library has no <=> for string_view.
        bool operator<(const FontKey& o) const {
            return std::tie(file, pixelSize, outline) < std::tie(o.file, o.pixelSize, o.outline);
        }
    };
    TTF_Font* fontFor(const Font& font, int pixelSize, int outline);
    struct TextImage {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0;
        int height = 0;
        int outlinePx = 0;
    };
    // A text in one style: what it measures and, once drawn, its pictures. The key's views point
    // into the entry's own strings, so a lookup builds nothing.
    struct TextKey {
        std::string_view file;
        int pixelSize = 0;
        int outline = 0;
        int wrapWidth = 0;
        std::string_view text;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& k) const;
    };
    struct TextEntry {
        std::string text;
        TextKey key; // its file is a view into m_FontFiles, its text into `text`
        bool measured = false;
        Vector2 size;
        bool drawn = false;
        TextImage image;
    };
    using TextList = std::list<TextEntry>;
    static TextKey textKey(const std::string& text, const TextStyle& style);
    TextEntry& textEntry(const std::string& text, const TextStyle& style);
    // The font file's path kept for the life of the renderer, for keys to view.
    std::string_view fontFile(const Font& font);
    // The text cache's entries and index nodes are made once, up front, and recycled: a new text
    // (a counter that changed) takes a spare and an evicted one gives its back, so a steady frame
    // allocates nothing here however its texts change.
    void prepareTextCache();
    bool renderText(TextEntry& entry, const TextStyle& style);
    void applyClip();
    // On a GPU, textured quads in a row with the same texture are drawn in one call; anything else
    // drawn, a clip change or the end of the frame draws them first, so painter order is kept. The
    // software renderer would only split such a call into copies again, so it is given the copies.
    void copy(SDL_Texture* t, ScreenRect src, ScreenRect dst, float degrees, Color tint, bool flipX,
              bool flipY);
    void flushQuads();

    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // headless only
    int m_Width = 0;
    int m_Height = 0;
    std::string m_BackendName;
    std::unordered_map<std::uint64_t, SDL_Texture*> m_Textures;
    std::list<std::string> m_FontFiles; // what the font keys' views point at
    std::map<FontKey, TTF_Font*> m_Fonts;
    // Texts, most recently used first; bounded so that changing texts do not pile up.
    TextList m_TextLru;
    TextList m_TextSpare;
    using TextIndex = std::unordered_map<TextKey, TextList::iterator, TextKeyHash>;
    TextIndex m_TextIndex;
    std::vector<TextIndex::node_type> m_IndexSpare;
    RenderStats m_Stats;
    std::vector<SDL_Rect> m_Clips;
    std::vector<SDL_Vertex> m_Scratch;
    bool m_BatchQuads = false;
    SDL_Texture* m_QuadTexture = nullptr;
    std::vector<SDL_Vertex> m_Quads;
    std::vector<int> m_QuadIndices;
};

} // namespace roadlet::engine

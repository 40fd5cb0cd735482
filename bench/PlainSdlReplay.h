#pragma once
// A plain SDL program drawing recorded frames (see DrawRecording.h) without the engine: it loads
// the pictures and fonts itself, renders every text once into textures, and then draws each frame
// as a loop of SDL_RenderCopyExF, SDL_RenderGeometry and SDL_RenderFillRectF calls on its own
// software renderer, the way a hand-written SDL game would.

#include "DrawRecording.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace roadlet::bench {

class PlainSdlReplay {
public:
    // `memory`: the pixels of the pictures the engine made in memory, by their recorded names.
    PlainSdlReplay(const std::vector<RecordedFrame>& frames, const MemoryPictures& memory,
                   const std::filesystem::path& assets, int width, int height);
    ~PlainSdlReplay();
    PlainSdlReplay(const PlainSdlReplay&) = delete;
    PlainSdlReplay& operator=(const PlainSdlReplay&) = delete;

    // Empty when everything loaded; else what did not.
    const std::string& error() const { return m_Error; }
    std::size_t frameCount() const { return m_Frames.size(); }
    // SDL calls one frame makes, on average over the frames.
    double callsPerFrame() const;

    void draw(std::size_t frame);
    // The benchmark's loop: its frames drawn one after another, round and round. Sets the counters
    // `sdl_calls` and `differing_pixels` (its last frame against `enginePicture`, the engine's picture
    // of the same frame) and gives the seconds a frame took. With ROADLET_BENCH_PICTURES=FOLDER set,
    // both pictures and their difference are written there as NAME.engine/plain/diff.png.
    double measure(benchmark::State& state, const std::vector<std::uint8_t>& enginePicture, int width,
                   int height, const std::string& name);
    // The last frame drawn as RGB pixels, row by row from the top.
    std::vector<std::uint8_t> readPixels();

private:
    struct Op {
        enum class Kind { Copy, Geometry, Fill, Clip };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        bool wholeSource = false;
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_FPoint centre{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};
        std::vector<SDL_Vertex> vertices;
        bool clipOff = false;
        SDL_Rect clip{};
    };
    struct Frame {
        SDL_Color clear{};
        std::vector<Op> ops;
    };
    struct TextImage {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0;
        int height = 0;
        int outlinePx = 0;
    };

    void fail(const std::string& what);
    SDL_Texture* picture(const std::string& name, bool grayscale);
    SDL_Surface* loadSurface(const std::string& name);
    TTF_Font* font(const std::filesystem::path& file, int pixelSize, int outline);
    const TextImage* textImage(const DrawCall& call);
    void addText(Frame& frame, const DrawCall& call);

    std::filesystem::path m_Assets;
    const MemoryPictures& m_Memory;
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::string m_Error;
    std::vector<Frame> m_Frames;
    std::map<std::pair<std::string, bool>, SDL_Texture*> m_Pictures;
    std::map<std::string, TTF_Font*> m_Fonts;
    std::map<std::string, TextImage> m_Texts;
};

} // namespace roadlet::bench

#pragma once
// The engine's textures: pixels in an SDL surface (RGBA, 8 bits a channel), uploaded by each
// renderer on first use. A texture from a picture file knows its size from the file's header and
// decodes the file when it is first drawn, so start-up reads no pixels the first screen does not show.

#include "engine/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <future>
#include <string>

namespace roadlet::engine {

class SurfaceTexture final : public Texture {
public:
    // Takes ownership of the surface (converted to RGBA32 when it is not already).
    explicit SurfaceTexture(SDL_Surface* surface);
    // The picture in `file`, `width` x `height` pixels as its header says, decoded on first use.
    SurfaceTexture(std::filesystem::path file, int width, int height);
    ~SurfaceTexture() override;
    SurfaceTexture(const SurfaceTexture&) = delete;
    SurfaceTexture& operator=(const SurfaceTexture&) = delete;

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    const std::filesystem::path& sourceFile() const override { return m_File; }
    // The pixels; null when the file cannot be read (said once in the log).
    SDL_Surface* surface() const;
    // The same pixels in grey (made on first use).
    SDL_Surface* graySurface() const;
    bool decoded() const { return m_Surface != nullptr; }
    // Starts decoding the file on a thread of its own, so that the first draw finds the pixels
    // ready (or waits for the rest); for big pictures such as the atlas pages. Does nothing when the
    // pixels are there or on their way.
    void decodeAhead();

private:
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    static Decoded decode(const std::filesystem::path& file);
    void adopt(SDL_Surface* surface) const;

    std::filesystem::path m_File;
    int m_Width = 0;
    int m_Height = 0;
    mutable bool m_Tried = false;
    mutable SDL_Surface* m_Surface = nullptr;
    mutable SDL_Surface* m_Gray = nullptr;
    mutable std::future<Decoded> m_Ahead;
};

// SDL's libraries are started once per process, when first needed.
bool ensureSdlImage();
bool ensureSdlTtf();

} // namespace roadlet::engine

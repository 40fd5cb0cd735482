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
    bool copyPixels(std::vector<std::uint8_t>& rgba) const override;
    // The pixels; null when the file cannot be read (said once in the log).
    SDL_Surface* surface() const;
    // The same pixels in grey (made on first use).
    SDL_Surface* graySurface() const;
    bool decoded() const { return m_Surface != nullptr; }
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    using Ahead = std::shared_future<Decoded>;
    // Starts decoding the file on a thread of its own, once `after` (another picture's decoding) is
    // done, so that the first draw finds the pixels ready (or waits for the rest); for big pictures
    // such as the atlas pages. One picture after the other: SDL's shared pixel formats are guarded by
    // a lock the thread sanitizer cannot see, so two decodings never overlap. Returns what a next
    // picture can wait for (nothing to wait for when the pixels are already there).
    Ahead decodeAhead(Ahead after = {});

private:
    static Decoded decode(const std::filesystem::path& file);
    void adopt(SDL_Surface* surface) const;

    std::filesystem::path m_File;
    int m_Width = 0;
    int m_Height = 0;
    mutable bool m_Tried = false;
    mutable SDL_Surface* m_Surface = nullptr;
    mutable SDL_Surface* m_Gray = nullptr;
    mutable Ahead m_Ahead;
};

// SDL's libraries are started once per process, when first needed.
bool ensureSdlImage();
bool ensureSdlTtf();

} // namespace roadlet::engine

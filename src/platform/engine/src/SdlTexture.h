#pragma once
// The engine's textures: pixels in an SDL surface (RGBA, 8 bits a channel), uploaded by each
// renderer on first use.

#include "engine/Resources.h"

#include <SDL.h>

namespace roadlet::engine {

class SurfaceTexture final : public Texture {
public:
    // Takes ownership of the surface (converted to RGBA32 when it is not already).
    explicit SurfaceTexture(SDL_Surface* surface);
    ~SurfaceTexture() override;
    SurfaceTexture(const SurfaceTexture&) = delete;
    SurfaceTexture& operator=(const SurfaceTexture&) = delete;

    int width() const override { return m_Surface != nullptr ? m_Surface->w : 0; }
    int height() const override { return m_Surface != nullptr ? m_Surface->h : 0; }
    SDL_Surface* surface() const { return m_Surface; }
    // The same pixels in grey (made on first use).
    SDL_Surface* graySurface() const;

private:
    SDL_Surface* m_Surface = nullptr;
    mutable SDL_Surface* m_Gray = nullptr;
};

// SDL's libraries are started once per process, when first needed.
bool ensureSdlImage();
bool ensureSdlTtf();

} // namespace roadlet::engine

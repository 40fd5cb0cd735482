// Screenshots and the PNG files of RGB pixels they are: writing, reading, and comparing two
// pictures with a tolerance (the golden screenshot tests).

#include "engine/Renderer.h"

#include "SdlTexture.h"
#include "engine/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace roadlet::engine {

// writePng reads width() * height() * 3 bytes from this buffer, so readPixels must return a frame
// of exactly the renderer's current size.
bool Renderer::screenshot(const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb = readPixels();
    return writePng(file, width(), height(), rgb);
}

// rgb must hold width * height * 3 bytes, row after row with no padding. A false return has
// already been logged, here or in ensureSdlImage.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb) {
    if (!ensureSdlImage()) {
        return false;
    }
    // SDL wraps these bytes without copying them and wants a pointer it may write through, so the
    // copy must outlive the surface. A row takes width * 3 bytes: 300 for a width of 100.
    std::vector<std::uint8_t> copy = rgb;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        logError(std::string("cannot make a picture to save: ") + SDL_GetError());
        return false;
    }
    // A folder that cannot be made is not reported here; the save below then fails and logs.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    int rc = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        logError("cannot save " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// The three outputs are written only on success. A missing or unreadable file returns false
// without a log line, which leaves the message to the caller.
bool readPng(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgb) {
    if (!ensureSdlImage()) {
        return false;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return false;
    }
    // Whatever pixel format the file had, this gives three bytes a pixel, dropping alpha.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return false;
    }
    width = converted->w;
    height = converted->h;
    rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    SDL_LockSurface(converted);
    // Rows are copied one by one because SDL may pad them: pitch can exceed width * 3, while rgb
    // is packed.
    for (int y = 0; y < height; ++y) {
        std::memcpy(rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3,
                    static_cast<const Uint8*>(converted->pixels) + y * converted->pitch,
                    static_cast<std::size_t>(width) * 3);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

// When either buffer does not fit width and height, the result says only that sizes differ, and
// diff keeps its old contents.
ImageDifference compareImages(int width, int height, const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b, int tolerance,
                              std::vector<std::uint8_t>* diff) {
    ImageDifference result;
    std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    result.sameSize = a.size() == n && b.size() == n;
    if (!result.sameSize) {
        return result;
    }
    if (diff != nullptr) {
        diff->assign(n, 0);
    }
    // A pixel counts once, by its worst channel: (10, 20, 30) against (12, 20, 25) gives 5, which
    // passes a tolerance of 5 but not 4.
    for (std::size_t i = 0; i < n; i += 3) {
        int delta = 0;
        for (int c = 0; c < 3; ++c) {
            delta = std::max(delta, std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])));
        }
        result.maxChannelDelta = std::max(result.maxChannelDelta, delta);
        if (delta > tolerance) {
            ++result.differingPixels;
        }
        // Dividing the channel sum by 9 gives a third of the average, so white becomes 85 and red
        // stands out.
        if (diff != nullptr) {
            // Faded reference with the differences in red.
            std::uint8_t grey = static_cast<std::uint8_t>((a[i] + a[i + 1] + a[i + 2]) / 9);
            (*diff)[i] = delta > tolerance ? 255 : grey;
            (*diff)[i + 1] = delta > tolerance ? 0 : grey;
            (*diff)[i + 2] = delta > tolerance ? 0 : grey;
        }
    }
    return result;
}

} // namespace roadlet::engine

/*
 * Draws pictures, triangles, rectangles and text through SDL, either into a window or into a
 * surface in memory. Textured quads that share a texture are gathered and sent together; drawing
 * of another kind or a change of clip sends them first, so that the painting order holds. Uploaded
 * pictures, fonts and text pictures are cached by key, and the text cache gives up its least
 * recently used entry when full. A frame runs from beginFrame through the draw calls to endFrame.
 */
#include "SdlRenderer.h"

#include "SdlTexture.h"
#include "engine/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace roadlet::engine {
namespace {

// Number of texts kept before the least recently used one has to give up its place.
constexpr std::size_t kTextCacheSize = 600;
// Letters each cached text has room for before it needs more (most labels are a few words).
constexpr std::size_t kTextCapacity = 48;

// Clamps before scaling, so a colour out of range saturates instead of wrapping round. Rounds to
// the nearest step: 0.5 gives 127.5 and so 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::clamp01(v) * 255.0f));
}

SDL_FRect toSdl(ScreenRect r) {
    return {r.x, r.y, r.w, r.h};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, int logicalWidth, int logicalHeight, bool vsync)
    : m_Width(logicalWidth), m_Height(logicalHeight) {
    prepareTextCache();
    Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                   (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    m_Renderer = SDL_CreateRenderer(window, -1, flags);
    if (m_Renderer == nullptr) {
        logWarning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        m_Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // m_Renderer stays null when the software fallback fails too.
    if (m_Renderer == nullptr) {
        logError(std::string("cannot create a renderer: ") + SDL_GetError());
        return;
    }
    // Callers keep working in logical pixels; SDL scales them to the window and adds bars where
    // the proportions differ.
    SDL_RenderSetLogicalSize(m_Renderer, logicalWidth, logicalHeight);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    m_BackendName = info.name != nullptr ? info.name : "window";
    // Asked of the renderer actually obtained, since the fallback may have been taken. In software
    // drawTexture copies each picture by itself.
    m_BatchQuads = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SdlRenderer::SdlRenderer(int width, int height)
    : m_Width(width), m_Height(height), m_BackendName("software") {
    prepareTextCache();
    // readPixels relies on this format: 32 bits a pixel with red in bits 16 to 23, green below it
    // and blue lowest. A surface that is not null also tells endFrame and readPixels that there is
    // no window.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_Surface == nullptr) {
        logError(std::string("cannot create the headless surface: ") + SDL_GetError());
        return;
    }
    m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (m_Renderer == nullptr) {
        logError(std::string("cannot create the headless renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer, because destroying an SDL renderer frees its textures and
    // would leave these pointers dangling. The surface goes last, as the software renderer draws
    // into it.
    for (auto& [id, texture] : m_Textures) {
        SDL_DestroyTexture(texture);
    }
    for (TextEntry& entry : m_TextLru) {
        SDL_DestroyTexture(entry.image.fill);
        SDL_DestroyTexture(entry.image.outline);
    }
    for (auto& [key, font] : m_Fonts) {
        TTF_CloseFont(font);
    }
    if (m_Renderer != nullptr) {
        SDL_DestroyRenderer(m_Renderer);
    }
    SDL_FreeSurface(m_Surface);
}

void SdlRenderer::beginFrame(Color clear) {
    // Quads left from earlier are sent before the clear, so they cannot show up in the new frame
    // or in its statistics.
    flushQuads();
    m_Stats = {};
    // Clips nobody popped end here instead of cutting the next frame.
    m_Clips.clear();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(m_Renderer);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture, bool grayscale) {
    // Doubling the id leaves the lowest bit for the grey variant: id 7 uses key 14 in colour and
    // 15 in grey.
    std::uint64_t key = texture.id() * 2 + (grayscale ? 1 : 0);
    if (auto it = m_Textures.find(key); it != m_Textures.end()) {
        return it->second;
    }
    const auto* surfaceTexture = dynamic_cast<const SurfaceTexture*>(&texture);
    // A texture of another kind is not remembered; the cast is simply tried again next time.
    if (surfaceTexture == nullptr) {
        return nullptr;
    }
    // A picture that cannot be decoded has said so; it is remembered as nothing to draw.
    SDL_Surface* surface = grayscale ? surfaceTexture->graySurface() : surfaceTexture->surface();
    SDL_Texture* uploaded = surface != nullptr ? SDL_CreateTextureFromSurface(m_Renderer, surface) : nullptr;
    if (surface != nullptr && uploaded == nullptr) {
        logError(std::string("cannot upload a picture: ") + SDL_GetError());
    } else if (uploaded != nullptr) {
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    }
    // A failed upload is stored as null too, so its error is logged once and not every frame.
    m_Textures.emplace(key, uploaded);
    return uploaded;
}

namespace {

// Texture coordinates of pixel edge `x` of `size` for the software renderer, which turns a quad
// back into a copy by truncating u * size: `atLeast` makes the product land on the edge or just
// above it, else on it or just below (for the far edge of a flipped quad, whose width comes out
// negative).
float edge(int x, int size, bool atLeast) {
    // The division may round to either side of the wanted pixel edge. The loop then moves u by one
    // representable float at a time until the product is on the side asked for. The limits 2 and
    // -1 lie outside the texture range, so a step is possible from 0 and from 1 as well.
    const float n = static_cast<float>(size);
    const float target = static_cast<float>(x);
    float u = target / n;
    while (atLeast ? u * n < target : u * n > target) {
        u = std::nextafter(u, atLeast ? 2.0f : -1.0f);
    }
    return u;
}

} // namespace

void SdlRenderer::drawTexture(const Texture& texture, ScreenRect src, ScreenRect dst, float degrees,
                              Color tint, bool grayscale, bool flipX, bool flipY) {
    SDL_Texture* t = textureFor(texture, grayscale);
    if (t == nullptr || tint.a <= 0.0f || dst.w == 0.0f || dst.h == 0.0f) {
        return;
    }
    if (!m_BatchQuads) {
        copy(t, src, dst, degrees, tint, flipX, flipY);
        return;
    }
    // One geometry call takes one texture, so a change ends the batch. Pictures using textures A,
    // B, A cost three draw calls, because order counts for more than merging.
    if (t != m_QuadTexture) {
        flushQuads();
        m_QuadTexture = t;
    }
    // Position and size are rounded separately, just as in copy(), so both paths take the same
    // source pixels: x 0.6 with width 10.4 covers columns 1 to 11.
    const int sx0 = static_cast<int>(std::lround(src.x));
    const int sy0 = static_cast<int>(std::lround(src.y));
    const int sx1 = sx0 + static_cast<int>(std::lround(src.w));
    const int sy1 = sy0 + static_cast<int>(std::lround(src.h));
    const int tw = texture.width();
    const int th = texture.height();
    // The top-left corner on screen shows (left, top) of the source, or the far side when flipped.
    const float uLeft = flipX ? edge(sx1, tw, true) : edge(sx0, tw, true);
    // A flip swaps the two edges. For columns 8 to 24 of a texture 64 wide, the flipped left side
    // is about 24 / 64 = 0.375 and the right side about 8 / 64 = 0.125.
    const float uRight = flipX ? edge(sx0, tw, false) : edge(sx1, tw, true);
    const float vTop = flipY ? edge(sy1, th, true) : edge(sy0, th, true);
    const float vBottom = flipY ? edge(sy0, th, false) : edge(sy1, th, true);
    SDL_FPoint corners[4] = {
        {dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    if (degrees != 0.0f) {
        // Clockwise on screen (y down) about the centre of dst.
        const float rad = degrees * Mathf::Deg2Rad;
        const float c = std::cos(rad);
        const float sn = std::sin(rad);
        const float cx = dst.x + dst.w * 0.5f;
        const float cy = dst.y + dst.h * 0.5f;
        for (SDL_FPoint& p : corners) {
            const float dx = p.x - cx;
            const float dy = p.y - cy;
            // At 90 degrees the top-left offset (-10, -5) becomes (5, -10), which is the upper
            // right.
            p = {cx + dx * c - dy * sn, cy + dx * sn + dy * c};
        }
    }
    // The tint travels with the vertices, so quads of different colours can share a batch.
    const SDL_Color color{byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)};
    const SDL_FPoint uv[4] = {{uLeft, vTop}, {uRight, vTop}, {uRight, vBottom}, {uLeft, vBottom}};
    const int base = static_cast<int>(m_Quads.size());
    for (int i = 0; i < 4; ++i) {
        m_Quads.push_back({corners[i], color, uv[i]});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The third quad has base 8 and
    // adds 8, 9, 10, 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        m_QuadIndices.push_back(base + i);
    }
}

void SdlRenderer::copy(SDL_Texture* t, ScreenRect src, ScreenRect dst, float degrees, Color tint, bool flipX,
                       bool flipY) {
    // These values stay on the texture after the call, so they are set anew for each copy.
    SDL_SetTextureColorMod(t, byte(tint.r), byte(tint.g), byte(tint.b));
    SDL_SetTextureAlphaMod(t, byte(tint.a));
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    SDL_FRect d = toSdl(dst);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    ++m_Stats.drawCalls;
    if (degrees == 0.0f && flip == 0) {
        SDL_RenderCopyF(m_Renderer, t, &s, &d);
    } else {
        // The null centre turns the picture about the middle of d, as the corner arithmetic in
        // drawTexture does.
        SDL_RenderCopyExF(m_Renderer, t, &s, &d, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::flushQuads() {
    if (m_QuadIndices.empty()) {
        return;
    }
    // Geometry is tinted by its vertices alone.
    SDL_SetTextureColorMod(m_QuadTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(m_QuadTexture, 255);
    ++m_Stats.drawCalls;
    SDL_RenderGeometry(m_Renderer, m_QuadTexture, m_Quads.data(), static_cast<int>(m_Quads.size()),
                       m_QuadIndices.data(), static_cast<int>(m_QuadIndices.size()));
    // Clearing keeps the storage, so later batches can reuse it.
    m_Quads.clear();
    m_QuadIndices.clear();
    // With no texture remembered, the next quad opens a new batch.
    m_QuadTexture = nullptr;
}

void SdlRenderer::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices, bool grayscale) {
    // Sent even when the triangles turn out to be too few, since the quads came earlier.
    flushQuads();
    if (vertices.size() < 3) {
        return;
    }
    SDL_Texture* t = texture != nullptr ? textureFor(*texture, grayscale) : nullptr;
    // A picture that cannot be had draws nothing, whereas a null texture from the caller means
    // plain colours.
    if (texture != nullptr && t == nullptr) {
        return;
    }
    if (t != nullptr) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    // With room for 800, a batch of 1000 reserves 2000, and later batches up to that size need no
    // allocation.
    if (vertices.size() > m_Scratch.capacity()) {
        // Room to spare: the world's batches grow and shrink as the view moves, and a batch a little
        // larger than any before must not cost an allocation in the middle of a race.
        m_Scratch.reserve(vertices.size() * 2);
    }
    m_Scratch.resize(vertices.size());
    bool opaque = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        m_Scratch[i].position = {v.position.x, v.position.y};
        m_Scratch[i].color = {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)};
        m_Scratch[i].tex_coord = {v.uv.x, v.uv.y};
        // Judged after rounding, so an alpha of 0.999 becomes 255 and counts as opaque.
        opaque = opaque && m_Scratch[i].color.a == 255;
    }
    ++m_Stats.drawCalls;
    // Opaque colour triangles need no blending, which looks the same; SDL's software renderer then
    // fills them in place instead of through a scratch surface made for every triangle.
    const bool unblended = opaque && t == nullptr;
    if (unblended) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(m_Renderer, t, m_Scratch.data(), static_cast<int>(m_Scratch.size()), nullptr, 0);
    // Blending is restored at once because fillRect relies on it for colours with alpha.
    if (unblended) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::fillRect(ScreenRect rect, Color color) {
    flushQuads();
    SDL_SetRenderDrawColor(m_Renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_FRect r = toSdl(rect);
    ++m_Stats.drawCalls;
    SDL_RenderFillRectF(m_Renderer, &r);
}

TTF_Font* SdlRenderer::fontFor(const Font& font, int pixelSize, int outline) {
    // Nothing is cached in this case, so a later call tries again.
    if (!ensureSdlTtf()) {
        return nullptr;
    }
    FontKey key{font.file.native(), pixelSize, outline};
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) {
        return it->second;
    }
    // The lookup used the path inside the caller's font. The stored key refers to the copy in
    // m_FontFiles, which does not depend on how long that font lives.
    key.file = fontFile(font);
    TTF_Font* opened = TTF_OpenFont(font.file.c_str(), std::max(1, pixelSize));
    if (opened == nullptr) {
        logError("cannot open the font " + font.file.string() + ": " + TTF_GetError());
    } else if (outline > 0) {
        // The outline is a setting of the opened font, so each width has a font of its own and the
        // plain one stays unchanged.
        TTF_SetFontOutline(opened, outline);
    }
    // Null is stored too: a font that fails to open is reported once for each size and outline.
    m_Fonts.emplace(key, opened);
    return opened;
}

std::size_t SdlRenderer::TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (std::size_t part : {std::hash<std::string_view>{}(k.file), static_cast<std::size_t>(k.pixelSize),
                             static_cast<std::size_t>(k.outline), static_cast<std::size_t>(k.wrapWidth)}) {
        // Mixing in the shifted running hash makes the order of the parts count, so equal numbers
        // in different fields generally hash differently.
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

// The key refers to the caller's text and font path, which is enough for a lookup; textEntry
// points it at lasting copies before storing it. The font must not be null. Colours are left out
// because the pictures are white and tinted when drawn, and outline widths of 1 and 1.4 share an
// entry.
SdlRenderer::TextKey SdlRenderer::textKey(const std::string& text, const TextStyle& style) {
    return {style.font->file.native(), style.pixelSize, static_cast<int>(std::lround(style.outlineWidth)),
            style.wrapWidth, text};
}

// Makes the entries and index nodes ahead of time, so that a new text can take over existing ones
// instead of allocating. Texts longer than the reserved room may still allocate.
void SdlRenderer::prepareTextCache() {
    m_TextIndex.reserve(kTextCacheSize + 1);
    m_IndexSpare.reserve(kTextCacheSize + 1);
    for (std::size_t i = 0; i <= kTextCacheSize; ++i) {
        TextEntry& entry = m_TextSpare.emplace_back();
        entry.text.reserve(kTextCapacity);
        // A placeholder key of its own (no text has a negative size), taken out again at once: the
        // index keeps its node for a real key later.
        TextKey placeholder{{}, -1 - static_cast<int>(i), 0, 0, {}};
        auto [it, added] = m_TextIndex.emplace(placeholder, m_TextSpare.end());
        m_IndexSpare.push_back(m_TextIndex.extract(it));
    }
}

// Returns a view of the stored path, adding it on first use. Keys hold on to these views, so
// m_FontFiles must not move its strings as it grows.
std::string_view SdlRenderer::fontFile(const Font& font) {
    auto file = std::find(m_FontFiles.begin(), m_FontFiles.end(), font.file.native());
    if (file == m_FontFiles.end()) {
        file = m_FontFiles.insert(m_FontFiles.end(), font.file.native());
    }
    return *file;
}

// Finds or makes the entry for a text and puts it at the front of the list. The reference is good
// until a later call evicts the entry and gives it to another text.
SdlRenderer::TextEntry& SdlRenderer::textEntry(const std::string& text, const TextStyle& style) {
    TextKey key = textKey(text, style);
    if (auto it = m_TextIndex.find(key); it != m_TextIndex.end()) {
        // Splicing relinks the node without copying it, so the iterators held by the index stay
        // valid.
        m_TextLru.splice(m_TextLru.begin(), m_TextLru, it->second);
        return *it->second;
    }
    // At 600 entries the next unknown text takes the place of the last in the list.
    if (m_TextLru.size() >= kTextCacheSize) {
        TextEntry& last = m_TextLru.back();
        SDL_DestroyTexture(last.image.fill);
        SDL_DestroyTexture(last.image.outline);
        last.image = {};
        last.measured = false;
        last.drawn = false;
        // Has to happen before the text is overwritten: the key refers to the entry's own string,
        // and changing that first would make the index node impossible to find.
        m_IndexSpare.push_back(m_TextIndex.extract(last.key));
        // Put at the front of the spares, so the entry just emptied is the one taken next.
        m_TextSpare.splice(m_TextSpare.begin(), m_TextLru, std::prev(m_TextLru.end()));
    }
    if (m_TextSpare.empty()) {
        m_TextSpare.emplace_back();
    }
    m_TextLru.splice(m_TextLru.begin(), m_TextSpare, m_TextSpare.begin());
    TextEntry& entry = m_TextLru.front();
    entry.text.assign(text);
    // The text is assigned first, and only then does the key refer to it. Kept as it came, the key
    // would still point into the caller's string.
    entry.key = key;
    entry.key.file = fontFile(*style.font);
    entry.key.text = entry.text;
    if (!m_IndexSpare.empty()) {
        // Refilling a node taken out earlier saves the allocation an emplace would make.
        TextIndex::node_type node = std::move(m_IndexSpare.back());
        m_IndexSpare.pop_back();
        node.key() = entry.key;
        node.mapped() = m_TextLru.begin();
        m_TextIndex.insert(std::move(node));
    } else {
        m_TextIndex.emplace(entry.key, m_TextLru.begin());
    }
    return entry;
}

// Gives the size in pixels with the outline included, worked out once for each cached text.
Vector2 SdlRenderer::measureText(const std::string& text, const TextStyle& style) {
    if (!style.font || text.empty()) {
        return {};
    }
    TextEntry& entry = textEntry(text, style);
    if (entry.measured) {
        return entry.size;
    }
    // Set before the work, so a text that cannot be measured is not tried again on each call.
    entry.measured = true;
    if (style.wrapWidth > 0) {
        // Wrapped text is as big as its picture.
        if (renderText(entry, style)) {
            entry.size = {static_cast<float>(entry.image.width), static_cast<float>(entry.image.height)};
        }
        return entry.size;
    }
    TTF_Font* font = fontFor(*style.font, style.pixelSize, 0);
    int w = 0;
    int h = 0;
    ++m_Stats.textShaped;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return entry.size;
    }
    int outline = entry.key.outline;
    // The outline adds to both sides: a text 100 wide with an outline of 2 measures 104.
    entry.size = {static_cast<float>(w + 2 * outline), static_cast<float>(h + 2 * outline)};
    return entry.size;
}

// Draws the entry's text into its pictures, once: a failed text is not tried again every frame.
bool SdlRenderer::renderText(TextEntry& entry, const TextStyle& style) {
    if (entry.drawn) {
        return entry.image.fill != nullptr;
    }
    entry.drawn = true;
    TTF_Font* font = fontFor(*style.font, style.pixelSize, 0);
    if (font == nullptr) {
        return false;
    }
    ++m_Stats.textShaped;
    const std::string& text = entry.text;
    // White takes on any colour through the colour mod in drawText, so one picture serves all
    // colours of a text.
    SDL_Color white{255, 255, 255, 255};
    auto render = [&](TTF_Font* f) {
        return style.wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white,
                                                                    static_cast<Uint32>(style.wrapWidth))
                                   : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    };
    SDL_Surface* fill = render(font);
    if (fill == nullptr) {
        logError("cannot draw the text \"" + text + "\": " + TTF_GetError());
        return false;
    }
    const int outline = entry.key.outline;
    TextImage& image = entry.image;
    image.outlinePx = outline;
    // A provisional size, replaced below by that of the outlined picture if there is one.
    image.width = fill->w + 2 * outline;
    image.height = fill->h + 2 * outline;
    image.fill = SDL_CreateTextureFromSurface(m_Renderer, fill);
    SDL_FreeSurface(fill);
    // If the outlined font or its picture fails, the text is still drawn with its fill alone.
    if (outline > 0) {
        if (TTF_Font* outlined = fontFor(*style.font, style.pixelSize, outline)) {
            if (SDL_Surface* o = render(outlined)) {
                image.outline = SDL_CreateTextureFromSurface(m_Renderer, o);
                image.width = o->w;
                image.height = o->h;
                SDL_FreeSurface(o);
            }
        }
    }
    for (SDL_Texture* t : {image.fill, image.outline}) {
        if (t != nullptr) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    return image.fill != nullptr;
}

void SdlRenderer::drawText(const std::string& text, const TextStyle& style, ScreenRect dst, float degrees,
                           Color color) {
    if (!style.font || text.empty() || color.a <= 0.0f) {
        return;
    }
    // Quads gathered so far were drawn earlier and must lie beneath the text.
    flushQuads();
    TextEntry& entry = textEntry(text, style);
    if (!renderText(entry, style) || entry.image.width <= 0 || entry.image.height <= 0) {
        return;
    }
    const TextImage* image = &entry.image;
    // Scale from picture to dst. A picture 104 wide drawn 208 wide gives 2, so an outline of 2
    // shifts the fill by 4 and a fill of 100 comes out 200 wide.
    float kx = dst.w / static_cast<float>(image->width);
    float ky = dst.h / static_cast<float>(image->height);
    SDL_FRect whole{dst.x, dst.y, dst.w, dst.h};
    SDL_FPoint centre{whole.w * 0.5f, whole.h * 0.5f};
    if (image->outline != nullptr) {
        SDL_SetTextureColorMod(image->outline, byte(style.outlineColor.r), byte(style.outlineColor.g),
                               byte(style.outlineColor.b));
        // Multiplied by the text's own alpha, so outline and fill fade together. The outline is
        // drawn first and lies beneath the fill.
        SDL_SetTextureAlphaMod(image->outline, byte(style.outlineColor.a * color.a));
        ++m_Stats.drawCalls;
        SDL_RenderCopyExF(m_Renderer, image->outline, nullptr, &whole, degrees, &centre, SDL_FLIP_NONE);
    }
    int fw = 0;
    int fh = 0;
    SDL_QueryTexture(image->fill, nullptr, nullptr, &fw, &fh);
    float ox = static_cast<float>(image->outlinePx) * kx;
    float oy = static_cast<float>(image->outlinePx) * ky;
    SDL_FRect inner{dst.x + ox, dst.y + oy, static_cast<float>(fw) * kx, static_cast<float>(fh) * ky};
    // SDL counts the pivot from the corner of the rectangle being drawn. Taking the shift off, 104
    // - 4 = 100 in the example, makes both pictures turn about the same point on screen.
    SDL_FPoint innerCentre{centre.x - ox, centre.y - oy};
    SDL_SetTextureColorMod(image->fill, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(image->fill, byte(color.a));
    ++m_Stats.drawCalls;
    SDL_RenderCopyExF(m_Renderer, image->fill, nullptr, &inner, degrees, &innerCentre, SDL_FLIP_NONE);
}

void SdlRenderer::applyClip() {
    // The waiting quads belong to the clip in force until now.
    flushQuads();
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    } else {
        // The innermost clip is enough, as pushClip has already cut it to those around it.
        SDL_RenderSetClipRect(m_Renderer, &m_Clips.back());
    }
}

void SdlRenderer::pushClip(ScreenRect rect) {
    SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
               static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    if (!m_Clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&m_Clips.back(), &r, &both)) {
            // No overlap is kept as an empty rectangle and still pushed, so that each push has its
            // pop.
            both = {r.x, r.y, 0, 0};
        }
        r = both;
    }
    m_Clips.push_back(r);
    applyClip();
}

void SdlRenderer::popClip() {
    // A pop without a push is ignored.
    if (!m_Clips.empty()) {
        m_Clips.pop_back();
    }
    applyClip();
}

void SdlRenderer::endFrame() {
    flushQuads();
    if (m_Surface == nullptr) {
        SDL_RenderPresent(m_Renderer);
    } else {
        // There is nothing to present without a window; SDL only has to carry out its queued
        // commands so that the surface holds the picture.
        SDL_RenderFlush(m_Renderer);
    }
}

// Returns three bytes a pixel, red, green, blue, in rows from the top at the logical size and
// without padding. For a window, call it before endFrame, as SDL leaves the back buffer undefined
// after presenting.
std::vector<std::uint8_t> SdlRenderer::readPixels() {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 3);
    flushQuads();
    SDL_RenderFlush(m_Renderer);
    if (m_Surface != nullptr) {
        SDL_LockSurface(m_Surface);
        for (int y = 0; y < m_Height; ++y) {
            // The pitch is counted in bytes and may exceed the pixels of a row, so the row start
            // is found through a byte pointer.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_Surface->pixels) +
                                                              y * m_Surface->pitch);
            for (int x = 0; x < m_Width; ++x) {
                Uint32 p = row[x];
                std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                                 static_cast<std::size_t>(x)) *
                                3;
                // The casts keep the low eight bits: 0x112233 is split into 0x11, 0x22 and 0x33.
                rgb[i] = static_cast<std::uint8_t>(p >> 16);
                rgb[i + 1] = static_cast<std::uint8_t>(p >> 8);
                rgb[i + 2] = static_cast<std::uint8_t>(p);
            }
        }
        SDL_UnlockSurface(m_Surface);
        return rgb;
    }
    // A window: read back at the output size, then scale into the logical size.
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(m_Renderer, &outW, &outH);
    std::vector<std::uint8_t> full(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH) * 3);
    // Switched off during the read so that the whole output is covered, bars included, and set
    // back afterwards for later drawing.
    SDL_RenderSetLogicalSize(m_Renderer, 0, 0);
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGB24, full.data(), outW * 3);
    SDL_RenderSetLogicalSize(m_Renderer, m_Width, m_Height);
    // The letterboxed viewport inside the output.
    float scale = std::min(static_cast<float>(outW) / static_cast<float>(m_Width),
                           static_cast<float>(outH) / static_cast<float>(m_Height));
    // A logical 1280 by 960 in an output of 1920 by 1080 has scale 1.125 and fills 1440 columns,
    // which leaves bars of 240 on the left and right.
    float offX = (static_cast<float>(outW) - static_cast<float>(m_Width) * scale) * 0.5f;
    float offY = (static_cast<float>(outH) - static_cast<float>(m_Height) * scale) * 0.5f;
    for (int y = 0; y < m_Height; ++y) {
        // Takes the nearest output pixel under the centre of each logical one; in the example
        // column 0 reads 240.5625, so column 240. The clamp keeps rounding at the borders inside
        // the buffer.
        int sy = std::clamp(static_cast<int>(offY + (static_cast<float>(y) + 0.5f) * scale), 0, outH - 1);
        for (int x = 0; x < m_Width; ++x) {
            int sx = std::clamp(static_cast<int>(offX + (static_cast<float>(x) + 0.5f) * scale), 0, outW - 1);
            std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(outW) +
                                static_cast<std::size_t>(sx)) *
                               3;
            std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                              static_cast<std::size_t>(x)) *
                             3;
            rgb[to] = full[from];
            rgb[to + 1] = full[from + 1];
            rgb[to + 2] = full[from + 2];
        }
    }
    return rgb;
}

// Returns null when the renderer is not ok(), so the caller has to check before drawing.
std::unique_ptr<Renderer> createHeadlessRenderer(int width, int height) {
    auto renderer = std::make_unique<SdlRenderer>(width, height);
    if (!renderer->ok()) {
        return nullptr;
    }
    return renderer;
}

} // namespace roadlet::engine

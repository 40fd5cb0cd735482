/*
 * Replays recorded frames as bare SDL calls on a software renderer, so that the engine's drawing
 * can be held against the same picture made without it. The constructor does the slow work once:
 * it loads pictures, renders texts, resolves nested clips and turns every frame into a flat list
 * of operations. Drawing then only walks such a list, which keeps loading out of the timed loop.
 * Operations borrow their textures from caches that live until the destructor. A failure is noted
 * and preparation goes on where it can, with the first message kept.
 */
#include "PlainSdlReplay.h"

#include "engine/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace roadlet::bench {
namespace {

// Clamping comes first so that values outside 0 to 1 cannot wrap round in the cast. 0.5 becomes
// 127.5 and rounds to 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(engine::Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The corner rounds down and the size rounds up, each on its own: x 10.6 with w 5.2 gives 10 and
// 6.
SDL_Rect clipRect(engine::ScreenRect r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
}

// Grey as luminance, as the game shows forbidden buttons.
void makeGray(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be longer than four bytes times the width.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            // The weights add up to 256, so the shift by 8 divides them out: white stays 255 and
            // pure green becomes 149. The sum is taken before the three channels are overwritten,
            // and the fourth byte, alpha, is left alone.
            auto luma = static_cast<Uint8>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = luma;
        }
    }
    SDL_UnlockSurface(s);
}

} // namespace

PlainSdlReplay::PlainSdlReplay(const std::vector<RecordedFrame>& frames, const MemoryPictures& memory,
                               const std::filesystem::path& assets, int width, int height)
    : m_Assets(assets), m_Memory(memory) {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    // This format keeps each pixel in 32 bits as 0x00RRGGBB. readPixels takes the channels apart
    // by those positions, so the two must change together.
    m_Target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    m_Renderer = m_Target != nullptr ? SDL_CreateSoftwareRenderer(m_Target) : nullptr;
    if (m_Renderer == nullptr) {
        fail(std::string("no software renderer: ") + SDL_GetError());
        return;
    }
    // This mode serves fills and triangles without a texture; textures carry their own, set when
    // they are made.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    for (const RecordedFrame& recorded : frames) {
        Frame& frame = m_Frames.emplace_back();
        frame.clear = sdlColor(recorded.clear);
        // Each entry is already cut to the ones below it, so the top alone is the clip in force.
        // The stack starts empty for each frame, matching draw, which switches clipping off first.
        std::vector<SDL_Rect> clips;
        for (const DrawCall& call : recorded.calls) {
            switch (call.kind) {
            case DrawCall::Kind::Texture: {
                Op op;
                op.kind = Op::Kind::Copy;
                op.texture = picture(call.picture, call.grayscale);
                // SDL takes the source in whole pixels, so it is rounded here, while the
                // destination keeps its fractions.
                op.src = {
                    static_cast<int>(std::lround(call.src.x)), static_cast<int>(std::lround(call.src.y)),
                    static_cast<int>(std::lround(call.src.w)), static_cast<int>(std::lround(call.src.h))};
                op.dst = {call.dst.x, call.dst.y, call.dst.w, call.dst.h};
                op.angle = call.degrees;
                // SDL measures the centre of rotation from the destination's own corner, not from
                // the screen's, so half the size is the middle.
                op.centre = {call.dst.w * 0.5f, call.dst.h * 0.5f};
                op.flip = static_cast<SDL_RendererFlip>((call.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (call.flipY ? SDL_FLIP_VERTICAL : 0));
                op.color = sdlColor(call.color);
                // Copies that would show nothing are dropped here, so they are neither timed nor
                // counted. The picture has been looked up by then, so a missing one is still
                // reported.
                if (call.color.a > 0.0f && call.dst.w != 0.0f && call.dst.h != 0.0f) {
                    frame.ops.push_back(std::move(op));
                }
                break;
            }
            case DrawCall::Kind::Triangles: {
                Op op;
                op.kind = Op::Kind::Geometry;
                // No name means plain coloured triangles here, so it must not reach picture(),
                // which treats an empty name as a failure.
                op.texture = call.picture.empty() ? nullptr : picture(call.picture, call.grayscale);
                for (const engine::Vertex& v : call.vertices) {
                    op.vertices.push_back(
                        {{v.position.x, v.position.y}, sdlColor(v.color), {v.uv.x, v.uv.y}});
                }
                // Fewer than three vertices make no triangle. The list has no indices: every three
                // vertices in order form one.
                if (op.vertices.size() >= 3) {
                    frame.ops.push_back(std::move(op));
                }
                break;
            }
            case DrawCall::Kind::Fill: {
                Op op;
                op.kind = Op::Kind::Fill;
                op.dst = {call.dst.x, call.dst.y, call.dst.w, call.dst.h};
                op.color = sdlColor(call.color);
                frame.ops.push_back(std::move(op));
                break;
            }
            case DrawCall::Kind::Text:
                addText(frame, call);
                break;
            case DrawCall::Kind::PushClip: {
                SDL_Rect r = clipRect(call.dst);
                if (!clips.empty()) {
                    SDL_Rect both{};
                    // An outer clip of 0,0,100,50 and an inner one of 80,20,40,40 leave
                    // 80,20,20,30. Without overlap an empty rectangle is pushed all the same, so
                    // that the matching pop removes this entry and not its parent.
                    if (!SDL_IntersectRect(&clips.back(), &r, &both)) {
                        both = {r.x, r.y, 0, 0};
                    }
                    r = both;
                }
                clips.push_back(r);
                Op op;
                op.kind = Op::Kind::Clip;
                op.clip = r;
                frame.ops.push_back(op);
                break;
            }
            case DrawCall::Kind::PopClip: {
                // A pop without a push is tolerated. The operation then restores the enclosing
                // clip, or turns clipping off when none is left.
                if (!clips.empty()) {
                    clips.pop_back();
                }
                Op op;
                op.kind = Op::Kind::Clip;
                op.clipOff = clips.empty();
                op.clip = clips.empty() ? SDL_Rect{} : clips.back();
                frame.ops.push_back(op);
                break;
            }
            }
        }
    }
}

// The order matters: textures belong to the renderer and must go before it, and the renderer draws
// into the target surface, which therefore goes last. Frames hold only borrowed texture pointers,
// so nothing is freed through them.
PlainSdlReplay::~PlainSdlReplay() {
    for (auto& [key, texture] : m_Pictures) {
        SDL_DestroyTexture(texture);
    }
    for (auto& [key, image] : m_Texts) {
        SDL_DestroyTexture(image.fill);
        SDL_DestroyTexture(image.outline);
    }
    for (auto& [key, f] : m_Fonts) {
        TTF_CloseFont(f);
    }
    if (m_Renderer != nullptr) {
        SDL_DestroyRenderer(m_Renderer);
    }
    SDL_FreeSurface(m_Target);
}

// Keeps the first message only, since later failures often follow from it.
void PlainSdlReplay::fail(const std::string& what) {
    if (m_Error.empty()) {
        m_Error = what;
    }
}

// The picture as RGBA pixels: from the recording's memory pictures, or its file under the assets.
SDL_Surface* PlainSdlReplay::loadSurface(const std::string& name) {
    if (auto it = m_Memory.find(name); it != m_Memory.end()) {
        const MemoryPicture& made = it->second;
        SDL_Surface* rgba =
            SDL_CreateRGBSurfaceWithFormat(0, made.width, made.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (rgba != nullptr && SDL_LockSurface(rgba) == 0) {
            const auto row = static_cast<std::size_t>(made.width) * 4;
            // The recorded rows lie end to end, but the surface may pad its own, so they are
            // copied one at a time.
            for (int y = 0; y < made.height; ++y) {
                std::copy_n(made.rgba.data() + static_cast<std::size_t>(y) * row, row,
                            static_cast<std::uint8_t*>(rgba->pixels) +
                                static_cast<std::ptrdiff_t>(y) * rgba->pitch);
            }
            SDL_UnlockSurface(rgba);
        }
        return rgba;
    }
    SDL_Surface* loaded = IMG_Load((m_Assets / (name + ".png")).c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

SDL_Texture* PlainSdlReplay::picture(const std::string& name, bool grayscale) {
    // Grey is worked into the pixels before upload, so one picture used both ways needs two
    // textures and two keys.
    auto key = std::make_pair(name, grayscale);
    if (auto it = m_Pictures.find(key); it != m_Pictures.end()) {
        return it->second;
    }
    SDL_Texture* texture = nullptr;
    if (name.empty()) {
        fail("a picture the recording could not name");
    } else if (SDL_Surface* rgba = loadSurface(name)) {
        if (grayscale) {
            makeGray(rgba);
        }
        texture = SDL_CreateTextureFromSurface(m_Renderer, rgba);
        SDL_FreeSurface(rgba);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (texture == nullptr) {
        // For an empty name this second message is ignored, as fail already holds the one above.
        fail("cannot load the picture " + name + ": " + SDL_GetError());
    }
    // A failed picture is stored as null too, so it is not loaded again for each call that uses
    // it.
    m_Pictures.emplace(key, texture);
    return texture;
}

TTF_Font* PlainSdlReplay::font(const std::filesystem::path& file, int pixelSize, int outline) {
    // The outline is a setting of the opened font, so plain and outlined letters need separate
    // handles even at one size. Null results are kept as well, and a file that fails is opened
    // once per key.
    std::string key = file.string() + "#" + std::to_string(pixelSize) + "#" + std::to_string(outline);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) {
        return it->second;
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), std::max(1, pixelSize));
    if (opened == nullptr) {
        fail("cannot open the font " + file.string() + ": " + TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(opened, outline);
    }
    m_Fonts.emplace(key, opened);
    return opened;
}

const PlainSdlReplay::TextImage* PlainSdlReplay::textImage(const DrawCall& call) {
    const engine::TextStyle& style = call.style;
    int outline = static_cast<int>(std::lround(style.outlineWidth));
    // Colours are left out of the key on purpose: text is rendered in white and tinted when drawn,
    // so the same words in two colours share one image. Whatever alters the shape, such as size,
    // rim or wrapping, has to be in it.
    std::string key = style.font->file.string() + "|" + std::to_string(style.pixelSize) + "|" +
                      std::to_string(outline) + "|" + std::to_string(style.wrapWidth) + "|" + call.text;
    if (auto it = m_Texts.find(key); it != m_Texts.end()) {
        return &it->second;
    }
    SDL_Color white{255, 255, 255, 255};
    auto render = [&](TTF_Font* f) {
        return style.wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, call.text.c_str(), white,
                                                                    static_cast<Uint32>(style.wrapWidth))
                                   : TTF_RenderUTF8_Blended(f, call.text.c_str(), white);
    };
    TextImage image;
    TTF_Font* plain = font(style.font->file, style.pixelSize, 0);
    SDL_Surface* fill = plain != nullptr ? render(plain) : nullptr;
    if (fill == nullptr) {
        fail("cannot render the text " + call.text);
        return nullptr;
    }
    image.outlinePx = outline;
    // The size includes the rim on both sides: letters of 100 by 30 with a rim of 2 give 104 by
    // 34. If the rim picture can be rendered, its real size replaces this.
    image.width = fill->w + 2 * outline;
    image.height = fill->h + 2 * outline;
    image.fill = SDL_CreateTextureFromSurface(m_Renderer, fill);
    SDL_FreeSurface(fill);
    if (outline > 0) {
        if (TTF_Font* outlined = font(style.font->file, style.pixelSize, outline)) {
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
    return &m_Texts.emplace(key, image).first->second;
}

// A text is its rim picture stretched over the rectangle, then its letters inside the rim.
void PlainSdlReplay::addText(Frame& frame, const DrawCall& call) {
    if (!call.style.font || call.text.empty() || call.color.a <= 0.0f) {
        return;
    }
    const TextImage* image = textImage(call);
    if (image == nullptr || image->fill == nullptr || image->width <= 0 || image->height <= 0) {
        return;
    }
    // These factors stretch the rendered image to the recorded rectangle. An image 104 wide drawn
    // 208 wide gives kx 2.
    float kx = call.dst.w / static_cast<float>(image->width);
    float ky = call.dst.h / static_cast<float>(image->height);
    Op op;
    op.kind = Op::Kind::Copy;
    op.wholeSource = true;
    op.angle = call.degrees;
    // The rim is queued first so that the letters lie over it.
    if (image->outline != nullptr) {
        op.texture = image->outline;
        op.dst = {call.dst.x, call.dst.y, call.dst.w, call.dst.h};
        op.centre = {call.dst.w * 0.5f, call.dst.h * 0.5f};
        SDL_Color rim = sdlColor(call.style.outlineColor);
        // Fading the text fades its rim too: 0.5 times 0.5 is 0.25, which is stored as 64.
        rim.a = byte(call.style.outlineColor.a * call.color.a);
        op.color = rim;
        frame.ops.push_back(op);
    }
    int fw = 0;
    int fh = 0;
    SDL_QueryTexture(image->fill, nullptr, nullptr, &fw, &fh);
    // With a rim of 2 and kx 2 the letters start 4 in from the left, and 100 pixels of them become
    // 200, leaving 4 on the right of 208.
    float ox = static_cast<float>(image->outlinePx) * kx;
    float oy = static_cast<float>(image->outlinePx) * ky;
    op.texture = image->fill;
    op.dst = {call.dst.x + ox, call.dst.y + oy, static_cast<float>(fw) * kx, static_cast<float>(fh) * ky};
    // The centre is counted from the letters' own corner, so the inset is taken off. Rim and
    // letters then turn about the same point: 104 - 4 = 100, the middle of the letters.
    op.centre = {call.dst.w * 0.5f - ox, call.dst.h * 0.5f - oy};
    op.color = sdlColor(call.color);
    frame.ops.push_back(op);
}

// Counts clip changes as well as drawing, but not the clear or the colour settings made along the
// way.
double PlainSdlReplay::callsPerFrame() const {
    std::size_t calls = 0;
    for (const Frame& frame : m_Frames) {
        calls += frame.ops.size();
    }
    return m_Frames.empty() ? 0.0 : static_cast<double>(calls) / static_cast<double>(m_Frames.size());
}

// The index wraps round, so there must be at least one frame. The clip is reset because the
// renderer keeps the one the previous frame ended with.
void PlainSdlReplay::draw(std::size_t index) {
    const Frame& frame = m_Frames[index % m_Frames.size()];
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    SDL_RenderClear(m_Renderer);
    for (const Op& op : frame.ops) {
        switch (op.kind) {
        case Op::Kind::Copy:
            // Tint and alpha are stored on the texture, which several operations may share, so
            // they are set again before every copy.
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopyExF(m_Renderer, op.texture, op.wholeSource ? nullptr : &op.src, &op.dst, op.angle,
                              &op.centre, op.flip);
            break;
        case Op::Kind::Geometry:
            if (op.texture != nullptr) {
                // An earlier copy may have left its tint on this texture. It goes back to white
                // because the vertices bring their own colours.
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
            }
            SDL_RenderGeometry(m_Renderer, op.texture, op.vertices.data(),
                               static_cast<int>(op.vertices.size()), nullptr, 0);
            break;
        case Op::Kind::Fill:
            SDL_SetRenderDrawColor(m_Renderer, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(m_Renderer, &op.dst);
            break;
        case Op::Kind::Clip:
            SDL_RenderSetClipRect(m_Renderer, op.clipOff ? nullptr : &op.clip);
            break;
        }
    }
    // SDL may hold calls back in a batch; flushing makes the drawing happen inside this call, and
    // so inside the measured time.
    SDL_RenderFlush(m_Renderer);
}

// Gives three bytes a pixel, rows from the top without padding. A pixel of 0x00FF8040 comes out as
// FF, 80, 40.
std::vector<std::uint8_t> PlainSdlReplay::readPixels() {
    SDL_RenderFlush(m_Renderer);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(m_Target->w) *
                                  static_cast<std::size_t>(m_Target->h) * 3);
    SDL_LockSurface(m_Target);
    std::size_t i = 0;
    for (int y = 0; y < m_Target->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_Target->pixels) +
                                                          y * m_Target->pitch);
        for (int x = 0; x < m_Target->w; ++x, i += 3) {
            rgb[i] = static_cast<std::uint8_t>(row[x] >> 16);
            rgb[i + 1] = static_cast<std::uint8_t>(row[x] >> 8);
            rgb[i + 2] = static_cast<std::uint8_t>(row[x]);
        }
    }
    SDL_UnlockSurface(m_Target);
    return rgb;
}

// Returns the mean seconds per frame drawn. The engine's picture must show the last recorded
// frame, as that is the one drawn here to compare with; this and the saving of pictures are done
// before the clock starts.
double PlainSdlReplay::measure(benchmark::State& state, const std::vector<std::uint8_t>& enginePicture,
                               int width, int height, const std::string& name) {
    draw(m_Frames.size() - 1);
    std::vector<std::uint8_t> plainPicture = readPixels();
    std::vector<std::uint8_t> diff;
    const engine::ImageDifference difference =
        engine::compareImages(width, height, enginePicture, plainPicture, 8, &diff);
    // ROADLET_BENCH_PICTURES=FOLDER keeps both last frames and where they differ, to look at.
    if (const char* folder = std::getenv("ROADLET_BENCH_PICTURES"); folder != nullptr && *folder != 0) {
        const std::filesystem::path base = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(base.parent_path());
        engine::writePng(base.string() + ".engine.png", width, height, enginePicture);
        engine::writePng(base.string() + ".plain.png", width, height, plainPicture);
        if (!diff.empty()) {
            engine::writePng(base.string() + ".diff.png", width, height, diff);
        }
    }
    std::size_t frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        draw(frame);
        // Frames are taken in turn, so the mean spreads over the recording and not over one frame.
        frame = (frame + 1) % m_Frames.size();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.counters["sdl_calls"] = callsPerFrame();
    // -1 marks pictures of different size, so that they cannot be mistaken for a perfect match of
    // 0.
    state.counters["differing_pixels"] = difference.sameSize ? difference.differingPixels : -1;
    return took.count() / static_cast<double>(state.iterations());
}

} // namespace roadlet::bench

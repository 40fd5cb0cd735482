/*
 * Turns resource paths into sprites, fonts, sounds, meshes and other assets, and keeps them in one
 * process-wide ResourceState. A typical load looks in its cache, then finds the file under the
 * root with locate, and notes failures in reportedMissing so that each is logged once. Sprites
 * come from the atlas first and from their own PNG second. Either way only the size is needed at
 * load time; SurfaceTexture decodes the pixels when they are first asked for, or earlier through
 * decodeAhead. The state has no lock, so calls to Resources must not overlap.
 */
#include "engine/Resources.h"

#include "GltfLoader.h"
#include "SdlTexture.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Threads.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace roadlet::engine {
namespace {

// Atomic so that textures made on different threads still get different ids; counting starts at 1.
std::atomic<std::uint64_t> g_NextTextureId{1};

// Where a picture of the atlas lies; its page is decoded when a picture of it is first drawn.
struct AtlasRegion {
    // Shared by the regions on the same page, and by the sprites made from them, so one decode
    // serves them all.
    std::shared_ptr<SurfaceTexture> page;
    int x = 0, y = 0, width = 0, height = 0;
    float border[4] = {0, 0, 0, 0}; // left, bottom, right, top
    float pixelsPerUnit = 100.0f;
};

// The maps compare with std::less<> so that a string_view can be looked up without first building
// a std::string.
struct ResourceState {
    std::filesystem::path root;
    bool rootSet = false;
    bool atlasRead = false;
    std::map<std::string, AtlasRegion, std::less<>> atlas;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> materials;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> audio;
    std::map<std::string, Prefab, std::less<>> prefabs;
    std::map<std::string, BezierPath, std::less<>> paths;
    std::map<std::string, std::shared_ptr<const SceneryFile>, std::less<>> scenery;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    // Keys are "kind:path", so the same path can be reported once as a picture and once as a
    // sound. loadMesh also uses it to skip models that have already failed.
    std::set<std::string, std::less<>> reportedMissing;
};

// Built on first use, so it is ready even when another static object's constructor asks for a
// resource.
ResourceState& res() {
    static ResourceState s;
    return s;
}

// insert tells whether the key is new, so a resource asked for every frame logs one line, until
// clearCache or resetToStartup empties the set.
void reportMissing(std::string_view kind, std::string_view path, const std::string& detail = {}) {
    std::string key = std::string(kind) + ":" + std::string(path);
    if (res().reportedMissing.insert(key).second) {
        logError("missing " + std::string(kind) + " \"" + std::string(path) + "\"" +
                 (detail.empty() ? "" : " (" + detail + ")"));
    }
}

// The file for a resource path: as given when it has an extension, else with the first of the
// extensions that exists.
std::optional<std::filesystem::path> locate(std::string_view path,
                                            std::initializer_list<const char*> extensions) {
    // A dot in the name counts as an extension. If "icons/v1.2" is not itself a file, the loop
    // still tries "icons/v1.2.png".
    std::filesystem::path base = Resources::root() / std::filesystem::path(std::string(path));
    std::error_code ec;
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) {
        return base;
    }
    // The order given by the caller decides when several files exist: a font present as both .ttf
    // and .otf loads the .ttf. The error code overload keeps an unreadable folder from throwing.
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// A PNG file's size from its header (the signature and the first chunk, which must be IHDR), so
// that a picture can be laid out before its pixels are decoded.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the height: signature 0 to 7, chunk length 8 to 11, "IHDR" 12 to
    // 15, width 16 to 19, height 20 to 23.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        problem = "too short for a PNG file";
        return std::nullopt;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        problem = "not a PNG file";
        return std::nullopt;
    }
    // PNG stores numbers with the high byte first, so bytes 0, 0, 1, 44 give 256 + 44 = 300. Each
    // byte is widened before the shift to keep the arithmetic unsigned.
    auto be32 = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    std::uint32_t w = be32(16);
    std::uint32_t h = be32(20);
    // The upper limit also guarantees that both values fit in an int for the casts below.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        problem = "a PNG file of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        return std::nullopt;
    }
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

void readAtlasEntries(const nlohmann::json& doc, const std::filesystem::path& folder, ResourceState& state);

// The atlas manifest (atlas/atlas.json, made by tools/art/atlas.py), read once. Without it, or when
// any entry of it is malformed, every picture comes from its own file.
void readAtlas() {
    ResourceState& state = res();
    if (state.atlasRead) {
        return;
    }
    // Set before any reading, so a missing or broken manifest is not tried again on each sprite
    // load. setRoot, clearCache and resetToStartup clear it.
    state.atlasRead = true;
    std::filesystem::path folder = Resources::root() / "atlas";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / "atlas.json", ec)) {
        return;
    }
    std::optional<std::string> text = readTextFile(folder / "atlas.json");
    // With exceptions turned off, a syntax error gives a discarded value. An unreadable file gives
    // a null one, which fails the object test below.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // is_object must be tested before the lookups, since indexing an array by name throws. On an
    // object a missing key yields null, which is then rejected.
    if (doc.is_discarded() || !doc.is_object() || !doc["pages"].is_object() || !doc["sprites"].is_object()) {
        logError("the atlas manifest " + (folder / "atlas.json").string() +
                 " cannot be read; pictures come from their own files");
        return;
    }
    try {
        readAtlasEntries(doc, folder, state);
    } catch (const std::exception& e) {
        // Entries read before the bad one are dropped as well, so the atlas is used whole or not
        // at all.
        state.atlas.clear();
        logError("the atlas manifest " + (folder / "atlas.json").string() + " is malformed (" + e.what() +
                 "); pictures come from their own files");
    }
}

// Fills state.atlas, throwing on the first bad entry; readAtlas catches that. The pages come first
// because each sprite entry refers to one by name.
void readAtlasEntries(const nlohmann::json& doc, const std::filesystem::path& folder, ResourceState& state) {
    // Holds the pages only during the read. Afterwards a page lives through the regions that point
    // to it, and one without regions is freed.
    std::map<std::string, std::shared_ptr<SurfaceTexture>, std::less<>> pages;
    for (const auto& [name, page] : doc.at("pages").items()) {
        const nlohmann::json& size = page.at("size");
        const int width = size.at(0).get<int>();
        const int height = size.at(1).get<int>();
        if (width <= 0 || height <= 0) {
            throw std::invalid_argument("the page " + name + " has no size");
        }
        // No picture is opened here: the texture takes its size from the manifest, and surface()
        // checks it against the real picture later.
        pages[name] =
            std::make_shared<SurfaceTexture>(folder / page.at("file").get<std::string>(), width, height);
    }
    for (const auto& [name, entry] : doc.at("sprites").items()) {
        auto page = pages.find(entry.at("page").get<std::string>());
        if (page == pages.end()) {
            throw std::invalid_argument("the picture " + name + " lies on a page that is not listed");
        }
        const nlohmann::json& rect = entry.at("rect");
        AtlasRegion region;
        region.page = page->second;
        region.x = rect.at(0).get<int>();
        region.y = rect.at(1).get<int>();
        region.width = rect.at(2).get<int>();
        region.height = rect.at(3).get<int>();
        // Edges may touch: on a page 256 wide, x = 200 with width 56 is accepted and width 57 is
        // refused.
        if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
            region.x + region.width > region.page->width() ||
            region.y + region.height > region.page->height()) {
            throw std::invalid_argument("the picture " + name + " does not lie inside its page");
        }
        if (const auto border = entry.find("border"); border != entry.end()) {
            // at() throws when fewer than four numbers are given, which rejects the whole
            // manifest.
            for (std::size_t i = 0; i < 4; ++i) {
                region.border[i] = border->at(i).get<float>();
            }
        }
        if (const auto ppu = entry.find("pixelsPerUnit"); ppu != entry.end()) {
            region.pixelsPerUnit = ppu->get<float>();
        }
        state.atlas.emplace(name, std::move(region));
    }
}

// Adds optional settings to a sprite loaded from its own file. The suffix goes after the full
// name, so "car.png" is described by "car.png.sprite.json". Atlas sprites do not come through
// here; their settings are in the manifest.
void readSidecar(const std::filesystem::path& file, Sprite& sprite) {
    std::filesystem::path sidecar = file;
    sidecar += ".sprite.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(sidecar, ec)) {
        return;
    }
    std::optional<std::string> text = readTextFile(sidecar);
    if (!text) {
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("sprite settings " + sidecar.string() + " are not valid JSON; the picture is used plain");
        return;
    }
    auto border = doc.find("border");
    // An array of another length is passed over, leaving the sprite's borders as they were.
    if (border != doc.end() && border->is_array() && border->size() == 4) {
        sprite.borderLeft = (*border)[0].get<float>();
        sprite.borderBottom = (*border)[1].get<float>();
        sprite.borderRight = (*border)[2].get<float>();
        sprite.borderTop = (*border)[3].get<float>();
    }
    auto ppu = doc.find("pixelsPerUnit");
    // Zero and negative values are ignored, so the sprite keeps its default scale.
    if (ppu != doc.end() && ppu->is_number() && ppu->get<float>() > 0.0f) {
        sprite.pixelsPerUnit = ppu->get<float>();
    }
}

} // namespace

Texture::Texture() : m_Id(g_NextTextureId++) {}

bool ensureSdlImage() {
    // A static initializer runs once even when threads race to it, and its result is kept: after a
    // failure later calls return false without retrying or logging again.
    static const bool ok = [] {
        int wanted = IMG_INIT_PNG;
        if ((IMG_Init(wanted) & wanted) != wanted) {
            logError(std::string("cannot start the picture loader: ") + IMG_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

bool ensureSdlTtf() {
    static const bool ok = [] {
        // TTF_WasInit avoids a second TTF_Init when the library is already running.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            logError(std::string("cannot start the font renderer: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

const std::filesystem::path& Texture::sourceFile() const {
    // The function returns a reference, so the empty path has to outlive the call.
    static const std::filesystem::path none;
    return none;
}

// The base class has no pixels to give; false tells the caller that the vector was left alone.
bool Texture::copyPixels(std::vector<std::uint8_t>&) const {
    return false;
}

bool SurfaceTexture::copyPixels(std::vector<std::uint8_t>& rgba) const {
    // This may decode the picture now. On failure rgba is left as it was.
    SDL_Surface* pixels = surface();
    if (pixels == nullptr || SDL_LockSurface(pixels) != 0) {
        return false;
    }
    // The output is packed at 4 bytes a pixel, while the surface's pitch may be longer, hence the
    // copy row by row.
    const auto row = static_cast<std::size_t>(pixels->w) * 4;
    rgba.resize(row * static_cast<std::size_t>(pixels->h));
    for (int y = 0; y < pixels->h; ++y) {
        const auto* from =
            static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        std::copy_n(from, row, rgba.data() + static_cast<std::size_t>(y) * row);
    }
    SDL_UnlockSurface(pixels);
    return true;
}

// Takes ownership of the surface. m_Tried starts true because there is no file to decode, so
// surface() returns this one straight away.
SurfaceTexture::SurfaceTexture(SDL_Surface* surface) : m_Tried(true) {
    adopt(surface);
    if (m_Surface != nullptr) {
        m_Width = m_Surface->w;
        m_Height = m_Surface->h;
    }
}

// Records the file and its expected size without opening it, so a sprite can be laid out before
// the pixels are needed.
SurfaceTexture::SurfaceTexture(std::filesystem::path file, int width, int height)
    : m_File(std::move(file)), m_Width(width), m_Height(height) {}

// Takes ownership of the surface and leaves m_Surface in RGBA32, or null if the conversion fails.
// The original is freed in both cases, so the caller must not read or free it afterwards.
void SurfaceTexture::adopt(SDL_Surface* surface) const {
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    m_Surface = surface;
}

// Touches no members, so it can run on a worker thread. The error text is taken at once because
// SDL keeps its errors per thread, and the drawing thread could not fetch it later.
SurfaceTexture::Decoded SurfaceTexture::decode(const std::filesystem::path& file) {
    Decoded result;
    result.surface = IMG_Load(file.c_str());
    if (result.surface == nullptr) {
        result.error = IMG_GetError();
    }
    return result;
}

// Starts decoding before the first draw and returns the future for the next texture to wait on. A
// texture that was already tried, or that cannot start the loader, hands back the one it was
// given, so the chain is not broken.
SurfaceTexture::Ahead SurfaceTexture::decodeAhead(Ahead after) {
    // The loader is started here, before any worker needs it.
    if (m_Tried || !ensureSdlImage()) {
        return after;
    }
    // A second call finds the decode already under way and returns the same future.
    if (!m_Ahead.valid()) {
        // Without threads of its own the build decodes it when it is first drawn.
        constexpr std::launch policy = kOwnThreads ? std::launch::async : std::launch::deferred;
        // The file name and the earlier future are captured by value, so the worker never reads
        // this object while the drawing thread uses it.
        m_Ahead = std::async(policy, [file = m_File, after] {
                      if (after.valid()) {
                          after.wait();
                      }
                      return decode(file);
                  }).share();
    }
    return m_Ahead;
}

// Gives the pixels, decoding at most once; the texture keeps ownership of the surface. If a decode
// was started ahead, this waits for it, otherwise it reads the file now.
SDL_Surface* SurfaceTexture::surface() const {
    if (m_Tried) {
        return m_Surface;
    }
    // Set before the work, so a picture that fails is logged once and later draws get null at
    // once.
    m_Tried = true;
    // A valid future means decodeAhead has already started the loader.
    if (!m_Ahead.valid() && !ensureSdlImage()) {
        return nullptr;
    }
    Decoded decoded = m_Ahead.valid() ? m_Ahead.get() : decode(m_File);
    m_Ahead = {};
    // Made RGBA here, on the drawing thread.
    adopt(decoded.surface);
    // decoded.surface may have been freed by adopt and is only compared with null here: a surface
    // that loaded but left nothing behind means the conversion failed.
    if (decoded.surface != nullptr && m_Surface == nullptr) {
        decoded.error = SDL_GetError();
    }
    if (m_Surface == nullptr) {
        // A wrong size is treated like an unreadable picture, since sprites were already laid out
        // with the expected size and their regions could reach outside the real one.
        logError("cannot read the picture " + m_File.string() + ": " + decoded.error);
    } else if (m_Surface->w != m_Width || m_Surface->h != m_Height) {
        logError("the picture " + m_File.string() + " is " + std::to_string(m_Surface->w) + "x" +
                 std::to_string(m_Surface->h) + ", its header said " + std::to_string(m_Width) + "x" +
                 std::to_string(m_Height));
        SDL_FreeSurface(m_Surface);
        m_Surface = nullptr;
    }
    return m_Surface;
}

SurfaceTexture::~SurfaceTexture() {
    // A decode that was never collected still owns a surface. get() waits for the worker to
    // finish, so that surface can be freed here.
    if (m_Ahead.valid()) {
        SDL_FreeSurface(m_Ahead.get().surface);
        m_Ahead = {};
    }
    SDL_FreeSurface(m_Surface);
    SDL_FreeSurface(m_Gray);
}

// Makes the grey copy on first request and keeps it beside the coloured one. Null means that the
// picture could not be read or copied.
SDL_Surface* SurfaceTexture::graySurface() const {
    if (m_Gray == nullptr && surface() != nullptr) {
        // Converting to the format it already has makes a separate copy, so the coloured pixels
        // stay unchanged.
        m_Gray = SDL_ConvertSurfaceFormat(m_Surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (m_Gray != nullptr) {
            SDL_LockSurface(m_Gray);
            for (int y = 0; y < m_Gray->h; ++y) {
                auto* row = static_cast<std::uint8_t*>(m_Gray->pixels) + y * m_Gray->pitch;
                for (int x = 0; x < m_Gray->w; ++x) {
                    std::uint8_t* p = row + x * 4;
                    // The weights add up to 256, so shifting by 8 brings the sum back to a byte:
                    // white stays 255 and pure red becomes 19635 >> 8 = 76. Alpha is not touched.
                    auto luma = static_cast<std::uint8_t>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
                    p[0] = p[1] = p[2] = luma;
                }
            }
            SDL_UnlockSurface(m_Gray);
        }
    }
    return m_Gray;
}

void Resources::setRoot(const std::filesystem::path& root) {
    res().root = root;
    res().rootSet = true;
    // The atlas belongs to the old root; the next sprite that is not cached reads the manifest
    // under the new one.
    res().atlas.clear();
    res().atlasRead = false;
}

const std::filesystem::path& Resources::root() {
    // The asset folder is looked up on first use, and only when setRoot has not named one before.
    if (!res().rootSet) {
        res().root = resolveAssetFolder();
        res().rootSet = true;
    }
    return res().root;
}

void Resources::decodeAtlasAhead() {
    readAtlas();
    SurfaceTexture::Ahead previous;
    for (const auto& [name, region] : res().atlas) {
        // Passing each future to the next page makes a new decode wait for an earlier one instead
        // of starting all the pages together. Regions that share a page get the future it already
        // has.
        previous = region.page->decodeAhead(previous);
    }
}

// Returns null after logging when there is no usable picture. Failures are not cached, so a file
// that appears later is found by the next call.
std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view path) {
    auto& cache = res().sprites;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    readAtlas();
    // An atlas entry wins over a file of the same path. The sprite holds the page and a rectangle
    // on it, not pixels of its own.
    if (auto it = res().atlas.find(path); it != res().atlas.end()) {
        const AtlasRegion& region = it->second;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = path;
        sprite->texture = region.page;
        sprite->x = region.x;
        sprite->y = region.y;
        sprite->width = region.width;
        sprite->height = region.height;
        sprite->borderLeft = region.border[0];
        sprite->borderBottom = region.border[1];
        sprite->borderRight = region.border[2];
        sprite->borderTop = region.border[3];
        sprite->pixelsPerUnit = region.pixelsPerUnit;
        cache.emplace(std::string(path), sprite);
        return sprite;
    }
    std::optional<std::filesystem::path> file = locate(path, {".png"});
    if (!file) {
        reportMissing("picture", path);
        return nullptr;
    }
    std::string problem;
    // Only the header is read here, so a damaged picture with a good header gives a sprite now and
    // logs its error when first decoded.
    std::optional<std::pair<int, int>> size = pngSize(*file, problem);
    if (!size) {
        reportMissing("picture", path, problem);
        return nullptr;
    }
    auto texture = std::make_shared<SurfaceTexture>(*file, size->first, size->second);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprite->texture = texture;
    sprite->width = texture->width();
    sprite->height = texture->height();
    readSidecar(*file, *sprite);
    cache.emplace(std::string(path), sprite);
    return sprite;
}

// Made pictures share the cache with loaded ones: a name already in use returns the existing
// sprite and ignores the pixels given. rgba holds rows from the top, one value a pixel; any
// surplus is ignored.
std::shared_ptr<const Sprite> Resources::spriteFromPixels(std::string_view name, int width, int height,
                                                          const std::vector<std::uint32_t>& rgba) {
    auto& cache = res().sprites;
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        logError("a made picture \"" + std::string(name) + "\" has no pixels");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            // Red is in the highest byte, so 0xFF8000C0 becomes 255, 128, 0, 192. Writing byte by
            // byte gives RGBA32 order on any processor.
            std::uint32_t c = rgba[static_cast<std::size_t>(y * width + x)];
            row[x * 4 + 0] = static_cast<std::uint8_t>(c >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(c >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(c >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(c);
        }
    }
    SDL_UnlockSurface(surface);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The texture owns the surface from here on and frees it.
    sprite->texture = std::make_shared<SurfaceTexture>(surface);
    sprite->width = width;
    sprite->height = height;
    cache.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Font> Resources::loadFont(std::string_view path) {
    auto& cache = res().fonts;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    std::optional<std::filesystem::path> file = locate(path, {".ttf", ".otf"});
    if (!file) {
        reportMissing("font", path);
        return nullptr;
    }
    // Only the name and file are recorded; the font file is not opened here.
    auto font = std::make_shared<Font>();
    font->name = path;
    font->file = *file;
    cache.emplace(std::string(path), font);
    return font;
}

std::shared_ptr<const Font> Resources::defaultFont() {
    return loadFont("fonts/Dosis-ExtraBold");
}

std::shared_ptr<const Material> Resources::loadMaterial(std::string_view path) {
    auto& cache = res().materials;
    // These two names are the only materials there are; no file is read. Another name is reported
    // and gives null.
    if (cache.empty()) {
        cache.emplace("VexilMatUIDefault", std::make_shared<Material>(Material{"VexilMatUIDefault", false}));
        cache.emplace("VexilMatUIDefaultGray",
                      std::make_shared<Material>(Material{"VexilMatUIDefaultGray", true}));
    }
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    reportMissing("material", path);
    return nullptr;
}

std::shared_ptr<const AudioClip> Resources::loadAudio(std::string_view path, bool music) {
    auto& cache = res().audio;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    std::optional<std::filesystem::path> file = locate(path, {".ogg", ".wav"});
    if (!file) {
        reportMissing(music ? "music" : "sound", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(AudioClip{std::string(path), *file, music});
    cache.emplace(std::string(path), clip);
    return clip;
}

// Not cached: each call reads the file again, so an edited file is seen at once.
std::optional<std::string> Resources::loadText(std::string_view path) {
    std::optional<std::filesystem::path> file = locate(path, {".json", ".txt"});
    if (!file) {
        reportMissing("text", path);
        return std::nullopt;
    }
    return readTextFile(*file);
}

std::shared_ptr<BezierPath> Resources::loadPath(std::string_view path) {
    auto& cache = res().paths;
    if (auto it = cache.find(path); it != cache.end()) {
        // Each caller gets a copy of its own, so changing a path does not alter the cached one.
        return std::make_shared<BezierPath>(it->second);
    }
    std::optional<std::filesystem::path> file = locate(path, {".json"});
    if (!file) {
        reportMissing("path", path, "no file " + (root() / (std::string(path) + ".json")).string());
        return nullptr;
    }
    std::optional<std::string> text = readTextFile(*file);
    std::string problem = "cannot be read";
    std::optional<BezierPath> loaded = text ? BezierPath::fromJson(*text, problem) : std::nullopt;
    if (!loaded) {
        // The same key that reportMissing builds, so a path is logged once whether its file is
        // absent or malformed.
        std::string key = "path:" + std::string(path);
        if (res().reportedMissing.insert(key).second) {
            logError("the path \"" + std::string(path) + "\" in " + file->string() +
                     " is malformed: " + problem);
        }
        return nullptr;
    }
    // The caller's copy must be made first, because the next line moves the loaded path into the
    // cache.
    auto result = std::make_shared<BezierPath>(*loaded);
    cache.emplace(std::string(path), std::move(*loaded));
    return result;
}

std::shared_ptr<const SceneryFile> Resources::loadScenery(std::string_view path) {
    auto& cache = res().scenery;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    std::optional<std::filesystem::path> file = locate(path, {".json"});
    if (!file) {
        reportMissing("scenery", path, "no file " + (root() / (std::string(path) + ".json")).string());
        return nullptr;
    }
    std::optional<std::string> text = readTextFile(*file);
    std::string problem = "cannot be read";
    std::vector<std::string> skipped;
    std::optional<SceneryFile> loaded =
        text ? SceneryFile::fromJson(*text, file->string(), problem, skipped) : std::nullopt;
    if (!loaded) {
        if (res().reportedMissing.insert("scenery:" + std::string(path)).second) {
            logError("the scenery \"" + std::string(path) + "\" in " + file->string() +
                     " is malformed: " + problem);
        }
        return nullptr;
    }
    // Entries left out do not make the load fail. They are logged only when the file is read, not
    // when the scenery comes from the cache.
    for (const std::string& entry : skipped) {
        logError("scenery " + file->string() + ", " + entry + " left out");
    }
    auto result = std::make_shared<const SceneryFile>(std::move(*loaded));
    cache.emplace(std::string(path), result);
    return result;
}

std::shared_ptr<const Mesh> Resources::loadMesh(std::string_view path) {
    auto& cache = res().meshes;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    const std::string key = "model:" + std::string(path);
    // Unlike the other loads, a failed model is not tried again, which spares repeated parsing.
    // Missing files land here too, as reportMissing stores the same key; clearCache allows another
    // try.
    if (res().reportedMissing.contains(key)) {
        return nullptr;
    }
    std::optional<std::filesystem::path> file = locate(path, {".glb"});
    if (!file) {
        reportMissing("model", path, "no file " + (root() / (std::string(path) + ".glb")).string());
        return nullptr;
    }
    std::string problem;
    std::shared_ptr<Mesh> mesh = GltfLoader::load(*file, problem);
    if (!mesh) {
        res().reportedMissing.insert(key);
        logError("the model \"" + std::string(path) + "\" in " + file->string() +
                 " cannot be used: " + problem);
        return nullptr;
    }
    // The name is set while the mesh is still writable; callers receive it as const.
    mesh->name = path;
    cache.emplace(std::string(path), mesh);
    return mesh;
}

void Resources::registerPrefab(std::string_view path, Prefab prefab) {
    // Registering a path again replaces the earlier prefab.
    res().prefabs.insert_or_assign(std::string(path), std::move(prefab));
}

const Prefab* Resources::loadPrefab(std::string_view path) {
    auto it = res().prefabs.find(path);
    if (it == res().prefabs.end()) {
        reportMissing("template", path);
        return nullptr;
    }
    // Points into the map. Adding other prefabs does not move it, but resetToStartup destroys it,
    // so it should not be kept across a reset.
    return &it->second;
}

GameObject* Resources::instantiate(std::string_view path, Transform* parent) {
    const Prefab* prefab = loadPrefab(path);
    return prefab != nullptr ? prefab->instantiate(parent) : nullptr;
}

// Drops what can be loaded again and forgets reported problems, so they are logged afresh. Objects
// still held elsewhere live on through their shared pointers. Prefabs, materials and the root
// stay.
void Resources::clearCache() {
    res().sprites.clear();
    res().atlas.clear();
    res().atlasRead = false;
    res().fonts.clear();
    res().audio.clear();
    res().paths.clear();
    res().scenery.clear();
    res().meshes.clear();
    res().reportedMissing.clear();
}

void Resources::resetToStartup() {
    // Copied by value because the assignment below destroys the old state. Only the root survives,
    // so prefabs must be registered again.
    std::filesystem::path root = res().root;
    bool set = res().rootSet;
    res() = ResourceState{};
    res().root = root;
    res().rootSet = set;
}

} // namespace roadlet::engine

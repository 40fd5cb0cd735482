#pragma once
// Resources by path, loaded once and cached: pictures (sprites), fonts, sound and music clips, text
// files (JSON), materials and templates. Paths are relative to the asset folder and name files
// without their extension ("ui/button_green" finds "ui/button_green.png"). A missing resource logs a
// clear error once and yields null; nothing crashes.
//
// A picture may carry a sidecar "<file>.sprite.json" with {"border": [left, bottom, right, top]}
// (nine-slice insets in pixels) and optionally "pixelsPerUnit". Pictures listed in the atlas
// manifest (atlas/atlas.json) come as a region of their atlas page, with the sidecar's settings the
// manifest carries; the rest from their own files. Pixels are decoded when first drawn.
//
// Models ("Mesh/NAME" -> Mesh/NAME.glb) are glTF 2.0 binary files: every mesh the default scene
// reaches, with its nodes' transforms, mirrored in z into the engine's axes; vertex colours times the
// base colour, the base colour texture. One mesh per file, shared by everyone who loads it.

#include "engine/BezierPath.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SceneryFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

class Mesh;

// Pixels in memory; the renderer uploads them when they are first drawn.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // An id that stays the same for the life of the texture (for the renderer's caches).
    std::uint64_t id() const { return m_Id; }
    // The picture file the pixels come from (an atlas page for the pictures packed into it); empty
    // for pixels made in memory.
    virtual const std::filesystem::path& sourceFile() const;
    // The pixels as RGBA bytes, rows from the top (decoding the file if it has not been); false when
    // they cannot be had.
    virtual bool copyPixels(std::vector<std::uint8_t>& rgba) const;

protected:
    Texture();

private:
    std::uint64_t m_Id;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // The part of the texture, in pixels from the top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Nine-slice insets in pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100.0f;
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// A font file; the renderer opens it at the pixel sizes text is drawn with.
struct Font {
    std::string name;
    std::filesystem::path file;
};

// How a graphic is drawn. The two the UI uses: the default look, and grey for forbidden buttons.
struct Material {
    std::string name;
    bool grayscale = false;
};

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    bool music = false;
};

class Resources {
public:
    // Where paths start (the asset folder). Set by the game at start-up; tests point it at the
    // source tree's assets.
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    static std::shared_ptr<const Sprite> loadSprite(std::string_view path);
    // Starts decoding the atlas pages on threads of their own, so that a window's first frame and
    // the first merge find them ready instead of decoding them there. Headless runs, which draw
    // only for screenshots, need not call it.
    static void decodeAtlasAhead();
    static std::shared_ptr<const Font> loadFont(std::string_view path);
    static std::shared_ptr<const Material> loadMaterial(std::string_view path);
    // A sound effect ("sounds/<name>") or a music track ("music/<name>").
    static std::shared_ptr<const AudioClip> loadAudio(std::string_view path, bool music);
    static std::optional<std::string> loadText(std::string_view path);
    // A path file ("Path/NAME" reads Path/NAME.json, the format in BezierPath.h). Each call gives a
    // path of its own, free to be changed; a missing or malformed file logs its path and the reason
    // once and gives null.
    static std::shared_ptr<BezierPath> loadPath(std::string_view path);
    // A scenery file ("Map/NAME" reads Map/NAME.json, the format in SceneryFile.h), shared and cached;
    // build it with Scenery::instantiate. A missing or malformed file logs its path and the reason once
    // and gives null; a wrong entry is logged (file, entry, reason) and left out, the rest loads.
    static std::shared_ptr<const SceneryFile> loadScenery(std::string_view path);
    // A model; a missing or unusable file logs its path and the reason once and gives null.
    static std::shared_ptr<const Mesh> loadMesh(std::string_view path);

    // Templates are registered by code (scene set-up) under a path and instantiated by path.
    static void registerPrefab(std::string_view path, Prefab prefab);
    static const Prefab* loadPrefab(std::string_view path);
    static GameObject* instantiate(std::string_view path, Transform* parent = nullptr);

    // A sprite made by code (pixels in RGBA, row by row from the top), cached under `name`.
    static std::shared_ptr<const Sprite> spriteFromPixels(std::string_view name, int width, int height,
                                                          const std::vector<std::uint32_t>& rgba);
    // The default font of the game.
    static std::shared_ptr<const Font> defaultFont();

    static void clearCache();
    static void resetToStartup();
};

} // namespace roadlet::engine

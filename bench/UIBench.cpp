// A UI frame drawn headless at 720 x 1280: 300 images, 100 text labels and an open panel (a framed
// window with a title ribbon, two buttons and their labels). Measured through our engine (scene
// walk, layout, group alpha, drawing) and as a plain SDL loop drawing the same pictures and texts at
// the same places without the engine; the ratio of the two is our overhead. Target: 15 % or less.

#include "core/ProcessReset.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace roadlet::engine;

namespace {

const char* const kIcons[] = {"ui/icon_gold", "ui/icon_diamond", "ui/icon_star",  "ui/icon_gift",
                              "ui/icon_lock", "ui/icon_check",   "ui/icon_video", "ui/icon_exp"};

struct Placed {
    const char* sprite;
    float x, y, w, h; // canvas units, centre, y up
};
// The position is the text's centre, in the same canvas units as Placed. The size is read by the
// engine's loop only; the plain loop picks an opened font instead.
struct Label {
    std::string text;
    float x, y;
    int size;
};

// The same layout for both loops.
struct Layout {
    std::vector<Placed> images;
    std::vector<Label> labels;
    Layout() {
        // Fifteen columns by twenty rows: x runs from -330 to 328 and y from 600 down to -540.
        // With 44 units of width on a step of 47, neighbours in a row stay 3 units apart.
        for (int i = 0; i < 300; ++i) {
            float x = -330.0f + static_cast<float>(i % 15) * 47.0f;
            float y = 600.0f - static_cast<float>(i / 15) * 60.0f;
            images.push_back({kIcons[i % 8], x, y, 44, 44});
        }
        // Five columns by twenty rows. The number grows by 37 each time, from "+$1000k" to
        // "+$4663k", so no two labels share a text and none can reuse another's picture.
        for (int i = 0; i < 100; ++i) {
            float x = -300.0f + static_cast<float>(i % 5) * 150.0f;
            float y = 580.0f - static_cast<float>(i / 5) * 60.0f;
            labels.push_back({"+$" + std::to_string(1000 + i * 37) + "k", x, y, 26});
        }
    }
};

void setUpAssets() {
    Resources::setRoot(resolveAssetFolder(std::filesystem::path(ROADLET_SOURCE_ASSETS_DIR)));
}

GameObject* uiImage(Transform* parent, const char* sprite, float x, float y, float w, float h) {
    GameObject* o = GameObject::createUI("img", parent);
    o->rectTransform()->setAnchoredPosition({x, y});
    o->rectTransform()->setSizeDelta({w, h});
    o->addComponent<Image>()->setSprite(Resources::loadSprite(sprite));
    return o;
}

GameObject* uiText(Transform* parent, const std::string& text, float x, float y, int size) {
    GameObject* o = GameObject::createUI("txt", parent);
    o->rectTransform()->setAnchoredPosition({x, y});
    o->rectTransform()->setSizeDelta({140, 40});
    Text* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = size;
    return o;
}

// The scene is built once and then stepped. Drawing happens in the render hook, so the time of a
// step holds both the engine's own work and the drawing of the UI.
void BM_EngineUIFrame(benchmark::State& state) {
    // Clears what earlier benchmarks in the same process left behind; the same call at the end
    // does this for the ones that follow.
    roadlet::resetProcessState();
    setUpAssets();
    Screen::setSize(720, 1280);
    auto renderer = createHeadlessRenderer(720, 1280);
    GameObject* canvasObject = GameObject::createUI("Canvas");
    canvasObject->addComponent<Canvas>();
    canvasObject->addComponent<CanvasScaler>();
    Layout layout;
    for (const Placed& p : layout.images) {
        uiImage(&canvasObject->transform(), p.sprite, p.x, p.y, p.w, p.h);
    }
    for (const Label& l : layout.labels) {
        uiText(&canvasObject->transform(), l.text, l.x, l.y, l.size);
    }
    // The open panel: a group (faded in) holding the frame, title, two buttons and their labels.
    GameObject* panel = uiImage(&canvasObject->transform(), "ui/panel_bg", 0, -200, 600, 500);
    panel->addComponent<CanvasGroup>();
    uiImage(&panel->transform(), "ui/panel_header", 0, 230, 420, 90);
    uiText(&panel->transform(), "WELL DONE!", 0, 235, 40);
    uiImage(&panel->transform(), "ui/button_green", -140, -170, 220, 90);
    uiText(&panel->transform(), "CLAIM", -140, -165, 34);
    uiImage(&panel->transform(), "ui/button_orange", 140, -170, 220, 90);
    uiText(&panel->transform(), "X3", 140, -165, 34);
    // Keeps the per-frame commit of the store out of a figure that is meant for the UI.
    Engine::current().setCommitStoreEachFrame(false);
    // The lambda holds the local renderer by reference, so the hook must be taken out before this
    // function returns.
    Engine::current().setRenderHook([&] {
        renderer->beginFrame(Color::black());
        renderUI(*renderer);
        renderer->endFrame();
    });
    // Ten untimed steps come first, so work done only in the first frames, such as filling caches,
    // does not count.
    for (int i = 0; i < 10; ++i) {
        Engine::current().step(1.0f / 45.0f);
    }
    for (auto _ : state) {
        Engine::current().step(1.0f / 45.0f);
    }
    Engine::current().setRenderHook(nullptr);
    roadlet::resetProcessState();
}
BENCHMARK(BM_EngineUIFrame)->Unit(benchmark::kMillisecond);

// The same pictures and texts with SDL alone: textures and text pictures made once, then copied
// to precomputed rectangles every frame (nine-slice frames as nine copies).
void BM_PlainSdlFrame(benchmark::State& state) {
    setUpAssets();
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    // The renderer draws into this surface in memory, without a window, so the surface has to
    // outlive it.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // The texture gets its own copy of the pixels, which is why the surface can be freed right
    // away. The caller owns the texture and puts it into `owned`.
    auto load = [&](const std::string& path) {
        SDL_Surface* s = IMG_Load((Resources::root() / (path + ".png")).c_str());
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    TTF_Font* font = TTF_OpenFont((Resources::root() / "fonts/Dosis-ExtraBold.otf").c_str(), 26);
    TTF_Font* big = TTF_OpenFont((Resources::root() / "fonts/Dosis-ExtraBold.otf").c_str(), 40);
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
    };
    // The order of this list is the drawing order, later entries covering earlier ones. Several
    // copies can share one texture, so `owned` lists each texture once for the clean-up.
    std::vector<Copy> copies;
    std::vector<SDL_Texture*> owned;
    // Turns a centre with y up into a top-left corner with y down, 360 and 640 being half the
    // screen. The first image, at -330, 600 and 44 units square, lands at x = 360 - 330 - 22 = 8
    // and y = 640 - 600 - 22 = 18.
    auto toScreen = [](float cx, float cy, float w, float h) {
        return SDL_FRect{360.0f + cx - w * 0.5f, 640.0f - cy - h * 0.5f, w, h};
    };
    Layout layout;
    std::map<std::string, SDL_Texture*> textures;
    for (const Placed& p : layout.images) {
        // The reference points into the map: a sprite seen for the first time gives a null entry,
        // which the load below fills. The 300 images thus share eight textures.
        SDL_Texture*& t = textures[p.sprite];
        if (t == nullptr) {
            t = load(p.sprite);
            owned.push_back(t);
        }
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        copies.push_back({t, {0, 0, w, h}, toScreen(p.x, p.y, p.w, p.h)});
    }
    // Renders a text once in white and places it at its natural size around the given centre. The
    // surface's width and height are read for the copy before it is freed.
    auto text = [&](TTF_Font* f, const std::string& s, float x, float y) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface);
        copies.push_back({t,
                          {0, 0, surface->w, surface->h},
                          toScreen(x, y, static_cast<float>(surface->w), static_cast<float>(surface->h))});
        SDL_FreeSurface(surface);
        owned.push_back(t);
    };
    for (const Label& l : layout.labels) {
        text(font, l.text, l.x, l.y);
    }
    // Cuts the picture into three by three parts. The corners keep their size in pixels, while the
    // edges and the middle stretch to fill the rectangle.
    auto sliced = [&](const std::string& path, float cx, float cy, float w, float h, int border) {
        SDL_Texture* t = load(path);
        owned.push_back(t);
        int tw = 0;
        int th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        SDL_FRect d = toScreen(cx, cy, w, h);
        float b = static_cast<float>(border);
        // The panel, 600 by 500 around 0, -200 with a border of 40, starts at 60, 590. Its cuts
        // fall at x = 60, 100, 620, 660 and y = 590, 630, 1050, 1090.
        float xs[4] = {d.x, d.x + b, d.x + d.w - b, d.x + d.w};
        float ys[4] = {d.y, d.y + b, d.y + d.h - b, d.y + d.h};
        int sx[4] = {0, border, tw - border, tw};
        int sy[4] = {0, border, th - border, th};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                copies.push_back({t,
                                  {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                                  {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}});
            }
        }
    };
    // Added after the images and labels so that the panel covers them, and each button goes in
    // before its text.
    sliced("ui/panel_bg", 0, -200, 600, 500, 40);
    sliced("ui/panel_header", 0, 230, 420, 90, 40);
    text(big, "WELL DONE!", 0, 235);
    sliced("ui/button_green", -140, -170, 220, 90, 34);
    text(big, "CLAIM", -140, -165);
    sliced("ui/button_orange", 140, -170, 220, 90, 34);
    text(big, "X3", 140, -165);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            // The values are the same for every copy, yet they are set each time, so these calls
            // count in the plain loop's time.
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
        }
        // SDL may queue drawing commands; flushing makes the pixels get drawn within the iteration
        // that asked for them.
        SDL_RenderFlush(r);
    }
    // Textures belong to the renderer, so they go first, then the renderer, and last the surface
    // it draws into.
    for (SDL_Texture* t : owned) {
        SDL_DestroyTexture(t);
    }
    TTF_CloseFont(font);
    TTF_CloseFont(big);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

} // namespace

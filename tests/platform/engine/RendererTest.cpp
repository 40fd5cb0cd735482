// What a drawn frame costs in the SDL renderer: labels that do not change are neither measured nor
// drawn into pictures again; pictures are decoded when first drawn, and one that cannot be read says
// so once and draws nothing; pictures of the atlas draw exactly as their own files do.

#include "EngineFixture.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

// Draws a canvas of labels and pictures through a headless renderer and checks what each frame
// cost and which pixels came out. SetUp sizes the screen, then makes the canvas and the renderer.
// A test adds objects under the canvas and changes them between calls to frame(), which draws the
// whole canvas and hands back the renderer's counters. The renderer is released before the engine
// fixture is torn down.
class DrawnFrame : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The renderer below gets the same 320 by 240. Change both together, since the positions
        // in the tests are chosen for that size.
        Screen::setSize(320, 240);
        canvasObject = GameObject::createUI("Canvas");
        canvasObject->addComponent<Canvas>();
        renderer = createHeadlessRenderer(320, 240);
        // A fatal failure here returns from this SetUp only. GoogleTest then skips the test body
        // but still runs TearDown, which copes with an empty renderer.
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        EngineFixture::TearDown();
        Screen::resetToStartup();
    }
    Text* label(const char* text, float x, float y, float w, float h) {
        GameObject* o = GameObject::createUI("label", &canvasObject->transform());
        o->rectTransform()->setAnchoredPosition({x, y});
        o->rectTransform()->setSizeDelta({w, h});
        Text* t = o->addComponent<Text>();
        t->text = text;
        t->fontSize = 24;
        return t;
    }
    // The counters are read once the frame has ended. They start afresh with each frame, which is
    // why a test can expect 0 right after a frame that shaped text.
    RenderStats frame() {
        renderer->beginFrame(Color::black());
        renderUI(*renderer);
        renderer->endFrame();
        return renderer->stats();
    }

    GameObject* canvasObject = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(DrawnFrame, UnchangedLabelsAreNotShapedAgain) {
    Text* plain = label("GOLD 1200", 0, 90, 300, 40);
    Text* outlined = label("LEVEL 7", 0, 40, 300, 40);
    outlined->outlineWidth = 2.0f;
    Text* fitted = label("A LABEL THAT MUST SHRINK TO FIT", 0, -10, 120, 30);
    fitted->bestFit = true;
    fitted->fontSize = 40;
    Text* wrapped = label("several words that wrap onto more than one line", 0, -70, 140, 80);
    wrapped->wrap = true;

    // Four labels are up, so a count above 4 means that at least one of them was shaped more than
    // once.
    EXPECT_GT(frame().textShaped, 4) << "the first frame measures and draws every label";
    std::vector<std::uint8_t> first = renderer->readPixels();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frame().textShaped, 0) << "frame " << i;
    }
    EXPECT_EQ(renderer->readPixels(), first) << "the cached pictures draw the same frame";

    // Each change that makes other letters shapes again, once.
    struct Change {
        // `what` names the change in a failure message. `apply` is run later and reaches the
        // labels by reference. Changes are not undone, so each one starts from the result of those
        // before it.
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { plain->text = "GOLD 1300"; }},
        {"font size", [&] { plain->fontSize = 30; }},
        {"outline", [&] { outlined->outlineWidth = 3.0f; }},
        {"wrap width",
         [&] {
             // The width goes from 140 to 180 and the height stays at 80, so only the place where
             // lines break can differ.
             wrapped->rectTransform()->setSizeDelta({180, 80});
         }},
        {"text to fit", [&] { fitted->text = "ANOTHER LONG LABEL TO FIT IN"; }},
    };
    for (const Change& change : changes) {
        change.apply();
        // Two frames for each change: the first must shape the new text, and the second must find
        // that result kept.
        EXPECT_GT(frame().textShaped, 0) << change.what;
        EXPECT_EQ(frame().textShaped, 0) << change.what << ", a frame later";
    }
    // A colour or alpha change tints the same pictures.
    plain->color = Color(1.0f, 0.5f, 0.0f);
    // The outline is still 3 wide from the changes above, so its colour does count in the picture.
    // Shaping here would mean that colour had become part of what tells cached texts apart.
    outlined->outlineColor = Color(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(frame().textShaped, 0);
}

TEST_F(DrawnFrame, MeasuringIsCachedAndMatchesWhatIsDrawn) {
    TextStyle style{Resources::defaultFont(), 28};
    style.outlineWidth = 2.0f;
    // One frame stays open for the whole test, so the counts of 1, 1 and 3 below are running
    // totals.
    renderer->beginFrame(Color::black());
    Vector2 size = renderer->measureText("MERGE", style);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_EQ(renderer->stats().textShaped, 1);
    EXPECT_EQ(renderer->measureText("MERGE", style), size);
    EXPECT_EQ(renderer->stats().textShaped, 1) << "asked again: from the cache";
    TextStyle bigger = style;
    bigger.pixelSize = 40;
    EXPECT_GT(renderer->measureText("MERGE", bigger).x, size.x);
    TextStyle thinner = style;
    thinner.outlineWidth = 0.0f;
    // The outline of 2 adds its width on both the left and the right: 2 + 2 = 4.
    EXPECT_FLOAT_EQ(renderer->measureText("MERGE", thinner).x, size.x - 4.0f) << "two outline widths less";
    // Three styles were shaped: size 28 with the outline, size 40 with it, and size 28 without.
    // The repeated question added nothing.
    EXPECT_EQ(renderer->stats().textShaped, 3);
    EXPECT_EQ(renderer->measureText("", style), Vector2{});
}

// Pictures copied into a folder of their own, where the test can spoil them.
class LazyPictures : public DrawnFrame {
protected:
    // The icon is copied while the root still points at the real assets. Only then does the root
    // move to the temporary folder, and the reset after it drops what was loaded from the old one.
    void SetUp() override {
        DrawnFrame::SetUp();
        std::filesystem::copy_file(Resources::root() / "ui/icon_gold.png", dir / "gold.png");
        Resources::setRoot(dir.path());
        Resources::resetToStartup();
    }
    void TearDown() override {
        // `dir` is a member and outlives TearDown, so the root moves off the folder while it still
        // exists.
        Resources::setRoot(resolveAssetFolder());
        Resources::resetToStartup();
        DrawnFrame::TearDown();
    }
    // The file cut after `bytes` bytes (its header whole, its pixels gone).
    void truncate(const char* name, std::size_t bytes) {
        // The file is read whole and closed before the same path is opened again for writing,
        // because opening with trunc empties it. `bytes` must not exceed the file's length, as
        // write takes that many from `data` without checking.
        std::ifstream in(dir / name, std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc)
            .write(data.data(), static_cast<std::streamsize>(bytes));
    }
    // `path` is relative to the root and has no extension. Passing `true` gives the rect the
    // sprite's own size, so no size is set here.
    Image* picture(const char* path) {
        GameObject* o = GameObject::createUI("picture", &canvasObject->transform());
        Image* image = o->addComponent<Image>();
        image->setSprite(Resources::loadSprite(path), true);
        return image;
    }
    // Counts lines, not mentions: a line that names `what` twice still adds 1.
    static int linesNaming(const LogCapture& log, const std::string& what) {
        int n = 0;
        for (const auto& line : log.lines()) {
            n += line.text.find(what) != std::string::npos;
        }
        return n;
    }
    // Counts colour bytes, so one white pixel adds 3. Values up to 16 pass as the black
    // background.
    static long litPixels(const std::vector<std::uint8_t>& rgb) {
        long lit = 0;
        for (std::uint8_t c : rgb) {
            lit += c > 16;
        }
        return lit;
    }

    roadlet::testing::TempDir dir;
};

TEST_F(LazyPictures, ABrokenPictureIsSizedFromItsHeaderAndSaysOnceWhenDrawn) {
    LogCapture said;
    // Header and first chunk whole, the pixel data cut off: the size is known, the pixels are not.
    std::filesystem::copy_file(dir / "gold.png", dir / "cut.png");
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. Cutting at
    // 40 keeps the size and 7 bytes of whatever follows.
    truncate("cut.png", 40);
    Image* cut = picture("cut");
    ASSERT_NE(cut->sprite, nullptr) << "loading reads the header only";
    EXPECT_EQ(cut->sprite->width, 64);
    EXPECT_EQ(cut->sprite->height, 64);
    EXPECT_EQ(cut->rectTransform()->sizeDelta(), Vector2(64, 64));
    EXPECT_EQ(linesNaming(said, "cut.png"), 0) << "nothing decoded yet";

    // Drawn twice on purpose: if the failed decoding were not remembered, the second frame would
    // log it again and the count below would be 2.
    frame();
    frame();
    EXPECT_EQ(litPixels(renderer->readPixels()), 0) << "a picture that cannot be read draws nothing";
    EXPECT_EQ(linesNaming(said, "cut.png"), 1) << "said once, with its path";

    // The same picture whole draws.
    cut->gameObject()->setActive(false);
    // The broken picture is hidden first, so any lit pixels can come only from this one.
    picture("gold");
    frame();
    EXPECT_GT(litPixels(renderer->readPixels()), 1000);
}

TEST_F(LazyPictures, WhatIsNotAPictureIsRefusedWhenLoaded) {
    LogCapture said;
    std::ofstream(dir / "notes.png") << "these are not pixels at all";
    std::filesystem::copy_file(dir / "gold.png", dir / "stub.png");
    // 12 bytes hold the signature and 4 bytes more, so the cut falls before the width and height.
    // Unlike the picture cut at 40, this one has no size to load with.
    truncate("stub.png", 12);
    for (const char* name : {"notes", "stub"}) {
        EXPECT_EQ(Resources::loadSprite(name), nullptr) << name;
        // The second load must fail as well, but without another log line.
        EXPECT_EQ(Resources::loadSprite(name), nullptr) << name;
        EXPECT_EQ(linesNaming(said, name), 1) << name << ": said once";
    }
}

TEST_F(DrawnFrame, AtlasPicturesDrawExactlyAsTheirOwnFiles) {
    Resources::resetToStartup();
    std::shared_ptr<const Sprite> button = Resources::loadSprite("ui/button_green");
    std::shared_ptr<const Sprite> car = Resources::loadSprite("cars/car05");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(button->texture, car->texture) << "one page for the kit and the cars";
    // The sprite's width is that of its own rect, while the texture is the whole page, so the two
    // must differ.
    EXPECT_GT(button->texture->width(), button->width);
    EXPECT_EQ(button->width, 160);
    EXPECT_EQ(button->height, 90);
    EXPECT_EQ(button->borderLeft, 34.0f) << "the sidecar's border comes with the atlas";
    EXPECT_EQ(button->borderTop, 32.0f);

    // A sliced button stretched, a car flipped, a tinted icon and a half-filled bar, drawn from
    // the atlas and then from the pictures' own files (a folder without the atlas).
    auto scene = [&] {
        // Each sprite is loaded through whatever root is set at the time of the call. That lets
        // the same scene be built once from the atlas and once from single files.
        auto place = [&](const char* sprite, float x, float y, float w, float h) {
            GameObject* o = GameObject::createUI(sprite, &canvasObject->transform());
            o->rectTransform()->setAnchoredPosition({x, y});
            o->rectTransform()->setSizeDelta({w, h});
            Image* image = o->addComponent<Image>();
            image->setSprite(Resources::loadSprite(sprite));
            return image;
        };
        place("ui/button_green", -60, 60, 190, 70);
        place("cars/car05", 80, 40, 120, 120)->rectTransform()->setLocalScale({-1, 1, 1});
        place("ui/icon_gold", -100, -60, 50, 50)->color = Color(1.0f, 0.5f, 0.5f, 0.8f);
        Image* bar = place("ui/bar_fill", 40, -80, 200, 30);
        bar->type = Image::Type::Filled;
        bar->fillAmount = 0.5f;
    };
    Resources::decodeAtlasAhead(); // as a window does at start-up: the first draw waits for it
    scene();
    frame();
    std::vector<std::uint8_t> fromAtlas = renderer->readPixels();

    roadlet::testing::TempDir plain;
    for (const char* folder : {"ui", "cars"}) {
        std::filesystem::copy(Resources::root() / folder, plain / folder);
    }
    // Kept as a copy before the root changes, to put it back at the end.
    std::filesystem::path assets = Resources::root();
    Resources::setRoot(plain.path());
    Resources::resetToStartup();
    // `button` still holds its sprite and the atlas page after the reset, so old and new can be
    // compared.
    EXPECT_NE(Resources::loadSprite("ui/button_green")->texture->width(), button->texture->width());
    // The first scene is hidden, not removed, and scene() then adds a second set. With both
    // showing, the icon of alpha 0.8 would be blended twice and the pixels would differ.
    for (Transform* child : canvasObject->transform().children()) {
        child->gameObject()->setActive(false);
    }
    scene();
    frame();
    std::vector<std::uint8_t> fromFiles = renderer->readPixels();
    Resources::setRoot(assets);
    Resources::resetToStartup();
    EXPECT_TRUE(fromAtlas == fromFiles) << "the atlas changes no pixel";
    // Two black frames would also be equal, so this makes sure that something was drawn.
    long lit = 0;
    for (std::uint8_t c : fromAtlas) {
        lit += c > 16;
    }
    EXPECT_GT(lit, 10000) << "the pictures were drawn";
}

TEST_F(DrawnFrame, ADamagedAtlasManifestLeavesThePicturesToTheirOwnFiles) {
    const std::string kPage = R"("pages": {"main": {"file": "main.png", "size": [256, 256]}})";
    struct Case {
        const char* name;
        std::string manifest;
    };
    // Each manifest is broken in one way. In the third, the rect starts at 200 and is 160 wide, so
    // it ends at 360 on a page of 256.
    const Case cases[] = {
        {"not JSON", "{\"pages\": "},
        {"a rect of words",
         "{" + kPage + R"(, "sprites": {"ui/button_green": {"page": "main", "rect": ["a", 0, 1, 1]}}})"},
        {"outside its page",
         "{" + kPage + R"(, "sprites": {"ui/button_green": {"page": "main", "rect": [200, 0, 160, 90]}}})"},
        {"on no page",
         "{" + kPage + R"(, "sprites": {"ui/button_green": {"page": "other", "rect": [0, 0, 160, 90]}}})"},
        {"a page without a file", R"({"pages": {"main": {"size": [256, 256]}}, "sprites": {}})"},
    };
    std::filesystem::path assets = Resources::root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roadlet::testing::TempDir folder;
        std::filesystem::copy(assets / "ui", folder / "ui");
        std::filesystem::create_directories(folder / "atlas");
        std::ofstream(folder / "atlas" / "atlas.json") << c.manifest;
        // A new capture for each case, in place before the reset and the load, so an error from an
        // earlier case cannot satisfy the check.
        LogCapture said;
        Resources::setRoot(folder.path());
        Resources::resetToStartup();
        std::shared_ptr<const Sprite> button = Resources::loadSprite("ui/button_green");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->texture->width(), 160) << "its own file, not a page";
        EXPECT_EQ(button->borderLeft, 34.0f) << "with its sidecar's border";
        EXPECT_TRUE(said.contains(LogLevel::Error, "atlas manifest"));
    }
    Resources::setRoot(assets);
    Resources::resetToStartup();
}

TEST_F(DrawnFrame, TextsPastTheCacheSizeComeBackRight) {
    TextStyle style;
    style.font = Resources::loadFont("fonts/Dosis-Bold");
    ASSERT_NE(style.font, nullptr);
    style.pixelSize = 30;
    // Draws the text alone in a frame of its own, without the canvas, so the pixels depend on the
    // text and style only.
    auto drawn = [&](const std::string& text) {
        renderer->beginFrame(Color::black());
        renderer->drawText(text, style, {10, 10, 0, 0}, 0.0f, Color::white());
        renderer->endFrame();
        return renderer->readPixels();
    };
    const Vector2 size = renderer->measureText("12,345 GOLD", style);
    const std::vector<std::uint8_t> picture = drawn("12,345 GOLD");
    // A counter that changes for a long while: far more texts than the cache holds, some longer
    // than an entry has room for.
    for (int i = 0; i < 1500; ++i) {
        std::string text =
            std::to_string(i) + (i % 7 == 0 ? " a label longer than any counter would be" : "");
        renderer->measureText(text, style);
        // Every fifth text is drawn as well as measured, 300 in all. Some are long ones too, such
        // as 35, which divides by both 5 and 7.
        if (i % 5 == 0) {
            drawn(text);
        }
    }
    EXPECT_EQ(renderer->measureText("12,345 GOLD", style), size);
    EXPECT_TRUE(drawn("12,345 GOLD") == picture) << "an evicted text is made again as it was";
    // The loop measured this same text at i = 7. Asking twice more must give one answer, whether
    // or not it was kept.
    EXPECT_EQ(renderer->measureText("7 a label longer than any counter would be", style),
              renderer->measureText("7 a label longer than any counter would be", style));
}

} // namespace

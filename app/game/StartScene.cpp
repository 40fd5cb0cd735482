// "StartScene": the start-up scene. The application settings (which outlive every scene) and the
// loading screen: the game's name over the town, a delivery car waiting on the road, the loading
// bar and the version. The loading screen loads "MenuScene" in the background, fills its bar and
// hands over to it.

#include "GameApp.h"
#include "GameScenes.h"
#include "PlatformServices.h"
#include "SceneContext.h"
#include "core/MApp.h"
#include "core/MSceneLoad.h"
#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "ui/UICanvas.h"

namespace roadlet::app {
namespace {

using namespace engine;

// Layout of the loading screen, in canvas units from its centre.
constexpr Vector2 kTitleAt{0, 400};
constexpr Vector2 kTitleSize{560, 150};
constexpr Vector2 kCarAt{-150, -468};
constexpr float kCarSize = 250;
constexpr Vector2 kBarAt{0, -214};
constexpr Vector2 kBarSize{480, 40};
constexpr float kVersionY = -612;

void buildSettings() {
    GameObject* settings = GameObject::create("MApp");
    auto* app = settings->addComponent<MApp>();
    app->m_FrameRate = engine::EngineSettings::current().frameRate;
#ifdef NDEBUG
    app->m_Debug = false;
#else
    app->m_Debug = true;
#endif
}

FillBar* buildLoadingScreen(UICanvas& ui) {
    GameObject* screen = uiNode(ui.uiLayer, "LoadingScreen", {}, {720, 1280});
    screen->rectTransform()->stretchToParent();
    Transform* layer = &screen->transform();
    GameObject* background = uiNode(layer, "Background", {}, {720, 1280});
    background->rectTransform()->stretchToParent();
    uiPicture(background, "ui/bg_menu");

    GameObject* title = uiNode(layer, "Title", kTitleAt, kTitleSize);
    uiPicture(title, "ui/panel_header");
    uiLabel(uiNode(&title->transform(), "Text", {0, 10}, {kTitleSize.x - 80, kTitleSize.y - 50}), 84)->text =
        "ROADLET";

    GameObject* car = uiNode(layer, "Car", kCarAt, {kCarSize, kCarSize});
    Image* carImage = car->addComponent<Image>();
    showCarPicture(*carImage, 5);
    carImage->preserveAspect = true;
    carImage->raycastTarget = false;

    GameObject* caption = uiNode(layer, "Loading", {kBarAt.x, kBarAt.y + 54}, {kBarSize.x, 52});
    uiLabel(caption, 40)->text = "LOADING";
    GameObject* bar = uiNode(layer, "Bar", kBarAt, kBarSize);
    uiPicture(bar, "ui/bar_bg");
    GameObject* fill = uiNode(&bar->transform(), "Fill", {}, kBarSize);
    Image* fillImage = uiPicture(fill, "ui/bar_fill");
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    auto* fillBar = bar->addComponent<FillBar>();
    fillBar->fillImage = fillImage;

    Text* version = uiLabel(uiNode(layer, "Version", {0, kVersionY}, {600, 36}), 26, Color::white(), 2.0f);

    auto* loader = screen->addComponent<MSceneLoad>();
    loader->m_GameSceneName = kMenuScene;
    loader->m_Bar = fillBar;
    loader->m_Version = version;
    return fillBar;
}

} // namespace

void buildStartScene(SceneContext& context) {
    buildSettings();
    PlatformServices::ensureAdsRoot();
    Handle<FillBar> bar(buildLoadingScreen(context.ui()));
    context.addDumpSection("loading", [bar] {
        const FillBar* fill = bar.get();
        return nlohmann::json{{"bar", fill != nullptr ? fill->value() : 0.0f}};
    });
}

} // namespace roadlet::app

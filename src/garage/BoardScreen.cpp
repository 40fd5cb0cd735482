#include "garage/BoardScreen.h"

#include "core/Trace.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshImage.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/GarageTemplates.h"
#include "garage/Menu.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/Model_SoundBtn.h"
#include "garage/Model_addSpeedBtn.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"

namespace roadlet {
namespace {

using namespace engine;

// The turntable's car models are seen from a little above, as the stand is.
constexpr float kShowcasePitch = 18.0f;

// A dark pill with an icon on its left end and a number in it.
Text* counter(Transform* parent, const char* name, const char* icon, Vector2 position, float width) {
    GameObject* pill = uiNode(parent, name, position, {width, 60});
    uiPicture(pill, "ui/counter_bg");
    GameObject* mark = uiNode(&pill->transform(), "Icon", {-width * 0.5f + 18.0f, 2}, {78, 78});
    uiPicture(mark, icon)->preserveAspect = true;
    GameObject* value = uiNode(&pill->transform(), "Value", {22, 1}, {width - 100.0f, 50});
    return uiLabel(value, 38, Color::white(), 0.0f);
}

void buildTopBar(Menu& menu, Transform* screen) {
    menu.gold = counter(screen, "Gold", "ui/icon_gold@2x", {-160, 584}, 300);
    menu.diamond = counter(screen, "Diamond", "ui/icon_diamond@2x", {140, 584}, 220);

    GameObject* sound = uiNode(screen, "SoundButton", {316, 584}, {76, 76});
    Image* soundImage = uiPicture(sound, "ui/button_sound_on", true);
    auto* soundButton = sound->addComponent<UIButton>();
    auto* soundSwitch = sound->addComponent<Model_SoundBtn>();
    soundSwitch->m_SpriteSoundOn = Resources::loadSprite("ui/button_sound_on");
    soundSwitch->m_SpriteSoundOff = Resources::loadSprite("ui/button_sound_off");
    soundSwitch->m_SoundImage = soundImage;
    soundSwitch->m_SoundBtn = soundButton;

    // Level badge and exp bar, then the profit and speed rates.
    GameObject* bar = uiNode(screen, "ExpBar", {-60, 512}, {330, 34});
    uiPicture(bar, "ui/bar_bg");
    GameObject* fill = uiNode(&bar->transform(), "Fill", {}, {330, 34});
    Image* fillImage = uiPicture(fill, "ui/bar_fill");
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    auto* expBar = bar->addComponent<FillBar>();
    expBar->fillImage = fillImage;
    menu.expBar = expBar;
    GameObject* star = uiNode(screen, "LevelBadge", {-262, 514}, {84, 84});
    uiPicture(star, "ui/icon_star@2x");
    menu.level = uiLabel(uiNode(&star->transform(), "Level", {0, -2}, {56, 40}), 32, Color::white(), 3.0f);

    // The income rates on a sign of their own, so the shelf behind them does not show through.
    GameObject* rates = uiNode(screen, "Rates", {232, 512}, {216, 80});
    uiPicture(rates, "ui/counter_bg");
    GameObject* profit = uiNode(&rates->transform(), "Profit", {0, 17}, {184, 30});
    menu.goldAddMultiple = uiLabel(profit, 26, Color::hex(0xfff3c4), 2.0f);
    GameObject* speed = uiNode(&rates->transform(), "Speed", {0, -17}, {184, 30});
    menu.speedAddMultiple = uiLabel(speed, 26, Color::hex(0xc9f4ff), 2.0f);
}

void buildShowcase(Menu& menu, Transform* screen) {
    GameObject* showcase = uiNode(screen, "Showcase", {0, 340}, {400, 300});
    auto* area = showcase->addComponent<Image>();
    area->color = Color::clear();
    auto* select = showcase->addComponent<UIButton>();
    select->activeType = UISelectable::ActiveType::nil;
    GameObject* spot = uiNode(&showcase->transform(), "Spot", {0, 30}, {380, 340});
    uiPicture(spot, "ui/showcase_spot")->color.a = 0.85f;
    uiPicture(uiNode(&showcase->transform(), "Stand", {0, -80}, {380, 120}), "ui/showcase_stand");
    GameObject* turn = uiNode(&showcase->transform(), "AniLayer", {0, 8}, {240, 240});
    auto* shown = showcase->addComponent<Model_ShowComposeEle>();
    shown->AniLayer = &turn->transform();
    shown->selectEleBtn = select;
    for (std::size_t i = 0; i < DictManger::m_ComposeEleDict.data.size(); ++i) {
        GameObject* car = uiNode(&turn->transform(), "car", {}, {240, 240});
        car->setName("car" + std::to_string(i + 1));
        const int level = static_cast<int>(i) + 1;
        MeshImage* model = nullptr;
        if (std::shared_ptr<const Mesh> mesh = carModel(level)) {
            model = car->addComponent<MeshImage>();
            model->mesh = std::move(mesh);
            model->pitch = kShowcasePitch;
            model->raycastTarget = false;
        } else {
            auto* image = car->addComponent<Image>();
            showCarPicture(*image, level);
            image->preserveAspect = true;
            image->raycastTarget = false;
        }
        car->setActive(false);
        shown->showEleObjectArr.push_back(car);
        shown->showModelArr.push_back(model);
    }
    menu.showCurUseEle = shown;

    // Beside the turntable: off to drive the car it shows.
    GameObject* play = uiNode(screen, "PlayButton", {266, 318}, {136, 136});
    uiPicture(play, "ui/button_play", true);
    auto* playButton = play->addComponent<UIButton>();
    playButton->onClick.add(
        [] {
            if (Menu::s_StartDriving) {
                Menu::s_StartDriving();
            }
        },
        playButton);
}

void buildBottomButtons(Menu& menu, Transform* screen) {
    GameObject* speed = uiNode(screen, "SpeedButton", {-276, -462}, {124, 124});
    uiPicture(speed, "ui/button_speed", true);
    auto* speedButton = speed->addComponent<Model_addSpeedBtn>();
    speedButton->m_ShowText = uiLabel(uiNode(&speed->transform(), "Text", {0, -70}, {150, 40}), 32);
    menu.addSpeedBtn = speedButton;

    GameObject* buy = uiNode(screen, "BuyButton", {0, -462}, {340, 124});
    uiPicture(buy, "ui/button_green", true);
    auto* buyButton = buy->addComponent<Model_AddEleBtn>();
    GameObject* carIcon = uiNode(&buy->transform(), "Car", {-104, 10}, {120, 120});
    buyButton->m_EleIcon = uiPicture(carIcon, "cars/car01");
    buyButton->m_EleIcon->preserveAspect = true;
    buyButton->m_DiamonIcon = uiNode(&buy->transform(), "Coin", {-20, 10}, {56, 56});
    uiPicture(buyButton->m_DiamonIcon, "ui/icon_gold@2x");
    buyButton->m_CostNum = uiLabel(uiNode(&buy->transform(), "Cost", {72, 10}, {150, 62}), 46);
    buyButton->m_AdIcon = uiNode(&buy->transform(), "Video", {40, 10}, {200, 70});
    uiPicture(uiNode(&buyButton->m_AdIcon->transform(), "Icon", {-58, 0}, {68, 68}), "ui/icon_video@2x");
    uiLabel(uiNode(&buyButton->m_AdIcon->transform(), "Text", {28, 0}, {110, 56}), 40)->text = "FREE";
    buyButton->m_AdIcon->setActive(false);
    menu.addComppseEleBtn = buyButton;

    GameObject* bin = uiNode(screen, "RecycleBin", {276, -456}, {150, 150});
    uiPicture(bin, "ui/recycle_bin", true);
    menu.revoveryObj = bin;
}

void buildBoard(Menu& menu, Transform* screen) {
    // The board's own units: 1080 x 1920 over the whole canvas, origin at the lower left.
    GameObject* board = GameObject::createUI("Board", screen);
    RectTransform* rect = board->rectTransform();
    rect->setAnchors({0, 0}, {0, 0});
    rect->setPivot({0, 0});
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({1080, 1920});
    board->transform().setLocalScale({kBoardScale, kBoardScale, 1.0f});

    GameObject* mapArea = GameObject::createUI("MapArea", &board->transform());
    mapArea->rectTransform()->setAnchors({0, 0}, {0, 0});
    mapArea->rectTransform()->setPivot({0, 1});
    mapArea->rectTransform()->setAnchoredPosition({0, kBoardGridTop});
    mapArea->rectTransform()->setSizeDelta({1080, 810});

    GameObject* elements = GameObject::createUI("Elements", &board->transform());
    elements->rectTransform()->stretchToParent();
    elements->rectTransform()->setPivot({0, 0});

    auto* logic = board->addComponent<ComposeHandleLayer>();
    logic->m_MapUI = mapArea->rectTransform();
    logic->m_SelfUI = elements->rectTransform();
    logic->m_MapUnitTemplate = mapUnitTemplate();
    menu.composeLogic = logic;
}

} // namespace

Menu* buildBoardScreen(UICanvas& ui) {
    if (DictManger::m_ComposeEleDict.data.empty() || DictManger::m_PlayerDict.data.empty()) {
        Trace::LogError("the garage cannot open without its design tables");
        return nullptr;
    }
    G::loadData();
    registerGaragePools();
    Menu* menu = nullptr;
    Prefab layout{"BoardScreen", true, true, [&menu](GameObject& root) {
                      root.rectTransform()->stretchToParent();
                      Transform* screen = &root.transform();
                      GameObject* background = uiNode(screen, "Background", {}, {720, 1280});
                      background->rectTransform()->stretchToParent();
                      uiPicture(background, "ui/bg_garage");
                      menu = root.addComponent<Menu>();
                      buildTopBar(*menu, screen);
                      buildShowcase(*menu, screen);
                      buildBottomButtons(*menu, screen);
                      // Last, so a dragged car passes over the buttons and the bin.
                      buildBoard(*menu, screen);
                  }};
    GameObject* screen = layout.instantiate(ui.uiLayer);
    screen->transform().setAsFirstSibling();
    Audio::playMusic("garage");
    return menu;
}

} // namespace roadlet

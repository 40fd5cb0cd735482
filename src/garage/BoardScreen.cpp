/*
 * Builds the garage screen in code, inside the callback of one Prefab, and connects its nodes to
 * the Menu that runs them. buildBoardScreen checks the design tables, registers the pools and
 * instantiates the Prefab; the callback then calls one build function for each area. Those
 * functions create nodes, set their starting look and hand pointers to Menu or to a component on
 * the node, while behaviour stays in the components. Siblings are drawn in the order they are
 * created, so the order of the calls is also the order of the layers.
 */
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
#include "garage/UI_AutoButton.h"
#include "garage/UI_Pointer.h"
#include "garage/ValueManager.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/JellyAnimation.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"

namespace roadlet {
namespace {

using namespace engine;

// The turntable's car models are seen from a little above, as the stand is.
constexpr float kShowcasePitch = 18.0f;

// A dark pill with an icon on its left end and a number in it.
Text* counter(Transform* parent, const char* name, const char* icon, Vector2 position, float width) {
    // The icon is larger than the pill is high and its centre lies 18 inside the left end. For a
    // width of 300 it spans x from -171 to -93, and the number, 200 wide around x = 22, starts at
    // -78, so the two stay clear of each other. The 100 taken off the width keeps that gap of 15
    // for other widths as well.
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
    // The fill is as large as its track. A Filled image shows a share of its picture, so progress
    // changes without resizing the node.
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

void buildShowcase(Menu& menu, Transform* screen, Transform* center) {
    GameObject* showcase = uiNode(screen, "Showcase", {0, 340}, {400, 300});
    auto* area = showcase->addComponent<Image>();
    // Invisible, but it gives the button a 400 x 300 surface to be tapped. The cars on the
    // turntable have raycastTarget off, so they do not take those taps themselves.
    area->color = Color::clear();
    auto* select = showcase->addComponent<UIButton>();
    select->activeType = UISelectable::ActiveType::nil;
    GameObject* spot = uiNode(&showcase->transform(), "Spot", {0, 30}, {380, 340});
    uiPicture(spot, "ui/showcase_spot")->color.a = 0.85f;
    uiPicture(uiNode(&showcase->transform(), "Stand", {0, -80}, {380, 120}), "ui/showcase_stand");
    // Created after the spot and the stand, so the cars under it are drawn in front of both.
    GameObject* turn = uiNode(&showcase->transform(), "AniLayer", {0, 8}, {240, 240});
    auto* shown = showcase->addComponent<Model_ShowComposeEle>();
    shown->AniLayer = &turn->transform();
    shown->selectEleBtn = select;
    // Makes one hidden car for each entry of the design table; index i stands for level i + 1, so
    // entry 0 becomes "car1". Both arrays grow by one in each pass and must stay parallel. A level
    // without a mesh gets its flat picture instead, and its null in showModelArr tells the two
    // kinds apart.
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
    GameObject* play = uiNode(center, "PlayButton", {228, 320}, {120, 120});
    uiPicture(play, "ui/button_play", true);
    menu.playBtn = play->addComponent<UIButton>();
    // Points at the button while the next car is too dear: off to earn diamonds and gold driving.
    GameObject* hand = uiNode(&play->transform(), "Hand", {34, -52}, {84, 84});
    // The hand covers part of the button's lower right quarter, where a tap is still meant for the
    // button.
    uiPicture(hand, "ui/icon_hand@2x")->raycastTarget = false;
}

// A round button with an icon and a caption under it; `badge`: a red dot that UI_Pointer drives.
UIButton* roundButton(Transform* parent, const char* name, Vector2 at, const char* plate, const char* icon,
                      const char* caption) {
    GameObject* button = uiNode(parent, name, at, {72, 72});
    uiPicture(button, plate, true);
    GameObject* mark = uiNode(&button->transform(), "Icon", {0, 3}, {50, 50});
    uiPicture(mark, icon)->raycastTarget = false;
    GameObject* text = uiNode(&button->transform(), "Caption", {0, -38}, {100, 26});
    uiLabel(text, 22)->text = caption;
    // addBadge looks this component up on the button, so a button that is to carry a badge needs
    // it before addBadge is called.
    button->addComponent<JellyAnimation>();
    return button->addComponent<UIButton>();
}

void addBadge(UIButton* button, UI_Pointer::Type type) {
    // The holder carries UI_Pointer and the dot is a child of it. The dot can so be hidden while
    // the object with the component stays active; on a single object, hiding the picture would
    // switch the component off too.
    GameObject* holder = uiNode(button->transform(), "Pointer", {26, 26}, {28, 28});
    GameObject* dot = uiNode(&holder->transform(), "Dot", {}, {28, 28});
    uiPicture(dot, "ui/badge_red")->raycastTarget = false;
    auto* badge = holder->addComponent<UI_Pointer>();
    badge->m_Type = type;
    badge->m_Picture = dot;
    badge->m_Jelly = button->gameObject()->getComponent<JellyAnimation>();
}

void buildSideButtons(Menu& menu, Transform* screen) {
    menu.signinBtn = roundButton(screen, "SigninButton", {-310, 420}, "ui/hud_round_green",
                                 "ui/icon_calendar@2x", "DAILY");
    addBadge(menu.signinBtn, UI_Pointer::Type::login);
    menu.taskBtn =
        roundButton(screen, "TaskButton", {-310, 336}, "ui/hud_round_blue", "ui/icon_task@2x", "TASKS");
    addBadge(menu.taskBtn, UI_Pointer::Type::quest);
    menu.luckDrawBtn =
        roundButton(screen, "LuckDrawButton", {-310, 252}, "ui/hud_round_purple", "ui/icon_gift@2x", "LUCKY");
    menu.shopBtn =
        roundButton(screen, "ShopButton", {310, 420}, "ui/hud_round_orange", "ui/icon_shop@2x", "SHOP");
}

void buildAutoButton(Transform* screen) {
    UIButton* button =
        roundButton(screen, "AutoButton", {318, 252}, "ui/hud_round_green", "ui/icon_auto@2x", "AUTO");
    // Menu gets no pointer to this button, unlike the other round ones. UI_AutoButton sits on the
    // same object and holds the time label.
    auto* autoButton = button->gameObject()->addComponent<UI_AutoButton>();
    GameObject* left = uiNode(button->transform(), "LeftTime", {0, 0}, {70, 28});
    autoButton->m_LeftTime = uiLabel(left, 28, Color::hex(0xfff3c4), 3.0f);
    // The time stands in the middle of the plate, over the icon, so it stays hidden until there is
    // a time to show.
    left->setActive(false);
}

void buildBottomButtons(Menu& menu, Transform* screen, Transform* bottom) {
    GameObject* speed = uiNode(screen, "SpeedButton", {-276, -462}, {124, 124});
    uiPicture(speed, "ui/button_speed", true);
    auto* speedButton = speed->addComponent<Model_addSpeedBtn>();
    speedButton->m_ShowText = uiLabel(uiNode(&speed->transform(), "Text", {0, -70}, {150, 40}), 32);
    menu.addSpeedBtn = speedButton;

    GameObject* buy = uiNode(bottom, "BuyButton", {0, -462}, {340, 124});
    uiPicture(buy, "ui/button_green", true);
    auto* buyButton = buy->addComponent<Model_AddEleBtn>();
    GameObject* carIcon = uiNode(&buy->transform(), "Car", {-104, 10}, {120, 120});
    buyButton->m_EleIcon = uiPicture(carIcon, "cars/car01");
    buyButton->m_EleIcon->preserveAspect = true;
    // In spite of its name, m_DiamonIcon holds the gold coin that stands before the price.
    buyButton->m_DiamonIcon = uiNode(&buy->transform(), "Coin", {-20, 10}, {56, 56});
    uiPicture(buyButton->m_DiamonIcon, "ui/icon_gold@2x");
    buyButton->m_CostNum = uiLabel(uiNode(&buy->transform(), "Cost", {72, 10}, {150, 62}), 46);
    // The video group takes the same place as the price: it spans x from -60 to 140, the coin and
    // the cost from -48 to 147. Only one of the two should be visible at a time, and the button
    // starts with the price. Icon and word are children of m_AdIcon, so one setActive switches
    // both.
    buyButton->m_AdIcon = uiNode(&buy->transform(), "Video", {40, 10}, {200, 70});
    uiPicture(uiNode(&buyButton->m_AdIcon->transform(), "Icon", {-58, 0}, {68, 68}), "ui/icon_video@2x");
    uiLabel(uiNode(&buyButton->m_AdIcon->transform(), "Text", {28, 0}, {110, 56}), 40)->text = "FREE";
    buyButton->m_AdIcon->setActive(false);
    menu.addComppseEleBtn = buyButton;

    // The bin has no UIButton, since it is not there to be pressed; Menu receives the plain
    // object.
    GameObject* bin = uiNode(screen, "RecycleBin", {276, -456}, {150, 150});
    uiPicture(bin, "ui/recycle_bin", true);
    menu.revoveryObj = bin;
}

void buildBoard(Menu& menu, Transform* screen) {
    // The board's own units: 1080 x 1920 over the whole canvas, origin at the lower left.
    GameObject* board = GameObject::createUI("Board", screen);
    // Anchors and pivot all lie in the lower left corner, so scaling keeps that corner in place.
    // At two thirds, 1080 x 1920 becomes 720 x 1280 and a cell of 270 becomes 180. With a pivot in
    // the middle, the scale would pull the board's origin away from the corner of the screen.
    RectTransform* rect = board->rectTransform();
    rect->setAnchors({0, 0}, {0, 0});
    rect->setPivot({0, 0});
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({1080, 1920});
    board->transform().setLocalScale({kBoardScale, kBoardScale, 1.0f});

    GameObject* mapArea = GameObject::createUI("MapArea", &board->transform());
    mapArea->rectTransform()->setAnchors({0, 0}, {0, 0});
    // The pivot is the upper left corner, so the y given below is the top edge of the grid. Three
    // rows of 270 make the height of 810, and the area reaches from 1260 down to 450.
    mapArea->rectTransform()->setPivot({0, 1});
    mapArea->rectTransform()->setAnchoredPosition({0, kBoardGridTop});
    mapArea->rectTransform()->setSizeDelta({1080, 810});

    // Created after MapArea, so the pieces are drawn over the cells. The pivot in the lower left
    // corner gives this layer the same origin as the board.
    GameObject* elements = GameObject::createUI("Elements", &board->transform());
    elements->rectTransform()->stretchToParent();
    elements->rectTransform()->setPivot({0, 0});

    // The fields are filled after addComponent returns, so code that runs inside that call cannot
    // rely on them.
    auto* logic = board->addComponent<ComposeHandleLayer>();
    logic->m_MapUI = mapArea->rectTransform();
    logic->m_SelfUI = elements->rectTransform();
    logic->m_MapUnitTemplate = mapUnitTemplate();
    menu.composeLogic = logic;
}

// The guide: a dark veil over the screen with what the step asks for lifted above it, the pointing
// hand and one short text per step. The veil only dims: a tap elsewhere still goes through, so no
// player is ever stuck in the guide.
void buildGuide(Menu& menu, Transform* screen) {
    GameObject* mask = uiNode(screen, "NewbieMask", {}, {720, 1280});
    mask->rectTransform()->stretchToParent();
    Image* veil = uiPicture(mask, "ui/white_128");
    veil->raycastTarget = false;
    veil->color = Color(0.04f, 0.06f, 0.12f, 0.62f);
    // First child: where the merge step lifts the two cars to be merged, laid out as the board's
    // own layer, so a lifted car keeps its place in board units (its merge hints find it there).
    GameObject* lifted = GameObject::createUI("GuideCars", &mask->transform());
    // Anchors, pivot, size and scale repeat those of the board and must change with them.
    // Otherwise a car would jump or change size when it is moved from one layer to the other.
    lifted->rectTransform()->setAnchors({0, 0}, {0, 0});
    lifted->rectTransform()->setPivot({0, 0});
    lifted->rectTransform()->setAnchoredPosition({0, 0});
    lifted->rectTransform()->setSizeDelta({1080, 1920});
    lifted->transform().setLocalScale({kBoardScale, kBoardScale, 1.0f});
    struct Step {
        const char* text;
        Vector2 at;
    };
    // newbieText is filled in this order, so the index is the step: 0 for driving, 1 for buying, 2
    // for merging. Reordering the entries changes which text an index shows.
    const Step steps[] = {
        {"Tap PLAY to drive!", {120, 420}},
        {"Tap to buy a car", {0, -330}},
        {"Drag two equal cars together", {0, 250}},
    };
    for (const Step& step : steps) {
        GameObject* pill = uiNode(&mask->transform(), "GuideText", step.at, {470, 78});
        uiPicture(pill, "ui/tip_bg");
        uiLabel(uiNode(&pill->transform(), "Text", {0, 2}, {430, 54}), 36)->text = step.text;
        pill->setActive(false);
        menu.newbieText.push_back(pill);
    }
    GameObject* hand = uiNode(&mask->transform(), "NewbieHand", {}, {110, 110});
    uiPicture(hand, "ui/icon_hand@2x")->raycastTarget = false;
    // A position given to the hand now marks a point near its top, 33 from the left and 99 from
    // the bottom of its 110 square, and not its middle.
    hand->rectTransform()->setPivot({0.3f, 0.9f});
    hand->setActive(false);
    menu.newbieMask = mask;
    menu.newbieHand = hand;
    // The texts and the hand are switched off on their own as well, so activating the mask brings
    // back just the veil and the lifted cars.
    mask->setActive(false);
}

GameObject* actionLayer(Transform* screen, const char* name) {
    // A bare node without an image: it groups buttons and offers nothing of its own for a tap to
    // hit.
    GameObject* layer = uiNode(screen, name, {}, {720, 1280});
    layer->rectTransform()->stretchToParent();
    return layer;
}

} // namespace

Menu* buildBoardScreen(UICanvas& ui) {
    // Checked before anything is registered or created, so a refusal leaves nothing behind. The
    // caller has to be ready for null.
    if (DictManger::m_ComposeEleDict.data.empty() || DictManger::m_PlayerDict.data.empty()) {
        Trace::LogError("the garage cannot open without its design tables");
        return nullptr;
    }
    // The pools are registered before any component of the screen exists, so none can ask for one
    // too early.
    registerGaragePools();
    Menu* menu = nullptr;
    // The callback writes to the local variable menu through a reference, so it may run only while
    // this function is active. instantiate below runs it before returning, which is why menu can
    // be returned at the end.
    Prefab layout{"BoardScreen", true, true, [&menu](GameObject& root) {
                      root.rectTransform()->stretchToParent();
                      Transform* screen = &root.transform();
                      GameObject* background = uiNode(screen, "Background", {}, {720, 1280});
                      background->rectTransform()->stretchToParent();
                      uiPicture(background, "ui/bg_garage");
                      // The Menu wakes first: it loads the save the board and its pieces read.
                      menu = root.addComponent<Menu>();
                      auto* values = root.addComponent<ValueManager>();
                      values->signinRewardList = ValueManager::defaultSigninRewards();
                      buildTopBar(*menu, screen);
                      // Both layers are needed as parents by the build functions below, so they
                      // are created first.
                      Transform* center = &actionLayer(screen, "CenterActionLayer")->transform();
                      Transform* bottom = &actionLayer(screen, "BottomActionLayer")->transform();
                      menu->centerActionLayer = center;
                      menu->bottomActionLayer = bottom;
                      buildShowcase(*menu, screen, center);
                      buildSideButtons(*menu, screen);
                      buildAutoButton(screen);
                      buildBottomButtons(*menu, screen, bottom);
                      // Then the board, so a dragged car passes over the buttons and the bin, and
                      // the guide over everything.
                      buildBoard(*menu, screen);
                      buildGuide(*menu, screen);
                  }};
    GameObject* screen = layout.instantiate(ui.uiLayer);
    // As first sibling the screen is drawn behind everything else on the UI layer, even what was
    // put there earlier.
    screen->transform().setAsFirstSibling();
    Audio::playMusic("garage");
    return menu;
}

} // namespace roadlet

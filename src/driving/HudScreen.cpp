/*
 * Builds the driving mode's UI tree in code. buildHud makes an inactive HUD root, has one helper
 * per view add nodes, pictures and components under DrivingViews, gives the HUD component its
 * references and wakes the tree once it is complete. Each helper fills a component's fields before
 * it calls that component's own methods, so a new field has to be set before those calls. The
 * order of creation is the order of the siblings, and later siblings lie over earlier ones, which
 * is why the menu layer is built last among the views and the panel and tip layers after the root.
 */
#include "driving/HudScreen.h"

#include "driving/HUD.h"
#include "driving/OptionBtn.h"
#include "driving/SoundBtn.h"
#include "driving/UIGas.h"
#include "driving/UIGoodsTip.h"
#include "driving/UILevelTip.h"
#include "driving/UIMenuBtnLayer.h"
#include "driving/UIStorage.h"
#include "driving/UITip.h"
#include "driving/UITouchTutorial.h"
#include "driving/UI_CountTime.h"
#include "driving/UI_GetRaceReward.h"
#include "engine/FitWidthToText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"

#include <string>

namespace roadlet {
namespace {

using namespace engine;

// The gauge plate's layout (its picture is drawn to these numbers).
constexpr Vector2 kGaugeSize{360, 110};
// Cells are measured in the picture's own pixels from its top left corner. The pitch is 20 + 4 =
// 24, so the tenth cell starts at 108 + 9 * 24 = 324 and ends at 344, inside the 360 wide plate. A
// change to the width, the gap or kHudGaugeCells has to keep that sum within the plate.
constexpr float kGaugeCellW = 20.0f;
constexpr float kGaugeCellH = 34.0f;
constexpr float kGaugeCellGap = 4.0f;
constexpr float kGaugeCellX0 = 108.0f;
constexpr float kGaugeCellY0 = 16.0f;
// Centre to centre. The cells are 52 wide, so 58 leaves a gap of 6 between neighbours.
constexpr float kStorageCellSpacing = 58.0f;

// Adds a full-size layer as the last child of the parent, so successive calls stack upwards in the
// order they are made.
RectTransform* stretchedLayer(Transform* parent, const char* name) {
    GameObject* layer = GameObject::createUI(name, parent);
    layer->rectTransform()->stretchToParent();
    return layer->rectTransform();
}

// A dark pill that fits its text, for the tips and hints.
Text* pillLabel(Transform* parent, const char* name, Vector2 position, int size) {
    // The height follows the font size, for example 34 gives a pill 68 high. The 300 is just a
    // starting width, since FitWidthToText sets the width afterwards.
    GameObject* pill = uiNode(parent, name, position, {300, static_cast<float>(size) + 34.0f});
    uiPicture(pill, "ui/tip_bg");
    GameObject* label = uiNode(&pill->transform(), "Text", {0, 1}, {640, static_cast<float>(size) + 10.0f});
    Text* text = uiLabel(label, size, Color::white(), 2.0f);
    // The font size stays fixed and the pill's width adapts instead; with best fit on, both would
    // react to the same text.
    text->bestFit = false;
    auto* fit = pill->addComponent<FitWidthToText>();
    fit->text = text;
    fit->padding = 60;
    fit->minWidth = 160;
    fit->maxWidth = 680;
    return text;
}

// Builds the delivery bar: a row of parcel cells between the badges for the current and the next
// level. Manager_Level sets its figures later through DrivingHud.
void buildStorage(Transform* screen) {
    GameObject* bar = uiNode(screen, "Storage", {0, 566}, {470, 84});
    uiPicture(bar, "ui/counter_bg");
    auto* storage = bar->addComponent<UIStorage>();
    storage->m_ProgressOn = Resources::loadSprite("ui/hud_storage_on");
    storage->m_ProgressOff = Resources::loadSprite("ui/hud_storage_off");
    storage->m_CellSpacing = kStorageCellSpacing;
    for (int i = 0; i < kHudStorageCells; ++i) {
        // Centres the row on the bar. With five cells the middle index is 2, so cell 0 sits at (0
        // - 2) * 58 = -116 and cell 4 at 116.
        float x = (static_cast<float>(i) - (kHudStorageCells - 1) * 0.5f) * kStorageCellSpacing;
        GameObject* cell = uiNode(&bar->transform(), "Cell", {x, 0}, {52, 44});
        cell->setName("Cell" + std::to_string(i));
        // Pushed from left to right, so an index into m_ProgressImages is also the cell's place in
        // the row. Each cell starts with the off picture.
        storage->m_ProgressImages.push_back(uiPicture(cell, "ui/hud_storage_off"));
    }
    GameObject* now = uiNode(&bar->transform(), "CurrentLevel", {-222, 2}, {72, 72});
    uiPicture(now, "ui/hud_level_now");
    storage->m_CurrentLevelText = uiLabel(uiNode(&now->transform(), "Text", {0, 3}, {50, 40}), 34);
    GameObject* next = uiNode(&bar->transform(), "NextLevel", {222, 2}, {72, 72});
    uiPicture(next, "ui/hud_level_next");
    storage->m_NextLevelText = uiLabel(uiNode(&next->transform(), "Text", {0, 3}, {50, 40}), 34);
    // Comes after both level texts are assigned, so the badges have a label to write to.
    storage->setCurrentLevel(1);
}

// Builds the count-down pill. The clock icon sits left of centre and is larger than the pill is
// high (84 against 70), so it stands out over the edges.
void buildCountTime(Transform* screen) {
    GameObject* pill = uiNode(screen, "CountTime", {0, 478}, {190, 70});
    uiPicture(pill, "ui/counter_bg");
    auto* count = pill->addComponent<UI_CountTime>();
    GameObject* icon = uiNode(&pill->transform(), "Icon", {-66, 4}, {84, 84});
    uiPicture(icon, "ui/icon_clock@2x")->preserveAspect = true;
    count->m_CountTimeText = uiLabel(uiNode(&pill->transform(), "Text", {24, 1}, {110, 56}), 50);
    // A neutral start value; Manager_Level::OnInit passes the real time when an attempt is
    // prepared. The text has to be assigned before this call.
    count->Init(0.0f);
}

// The pause: beside the delivery bar, clear of the menu layer's buttons.
void buildOptionButton(Transform* screen) {
    GameObject* button = uiNode(screen, "OptionButton", {304, 566}, {88, 88});
    uiPicture(button, "ui/button_pause", true);
    button->addComponent<UIButton>();
    button->addComponent<OptionBtn>();
}

// Builds the level announcement. The component sits on the root while its CanvasGroup sits on the
// child card, so fading the card leaves the root and its component active.
void buildLevelTip(Transform* screen) {
    GameObject* root = uiNode(screen, "LevelTip", {0, 250}, {560, 300});
    auto* tip = root->addComponent<UILevelTip>();
    GameObject* card = uiNode(&root->transform(), "Card", {}, {560, 300});
    tip->m_CanvasGroup = card->addComponent<CanvasGroup>();
    // The tip lies in the middle of the road view, so touches have to pass through it to reach the
    // driving input.
    tip->m_CanvasGroup->blocksRaycasts = false;
    GameObject* ribbon = uiNode(&card->transform(), "Ribbon", {0, 60}, {420, 110});
    uiPicture(ribbon, "ui/panel_header");
    tip->m_CurrentLevel =
        uiLabel(uiNode(&ribbon->transform(), "Level", {0, 10}, {340, 70}), 60, Color::white(), 3.5f);
    tip->m_LevelTitle = pillLabel(&card->transform(), "Title", {0, -38}, 38);
    tip->m_LevelTip =
        uiLabel(uiNode(&card->transform(), "Tip", {0, -106}, {540, 44}), 30, Color::hex(0xfff3c4));
    // Has to stay last: by now the group and the three texts are in place.
    tip->OnInit();
}

// Makes a one-line tip pill driven by a component of type T, which needs an m_Text field that
// takes a Text pointer. UITip and UIGoodsTip share this layout and differ in name and height on
// the screen.
template <class T>
void buildTip(Transform* screen, const char* name, float y) {
    Text* text = pillLabel(screen, name, {0, y}, 34);
    // pillLabel returns the inner text, whose direct parent is the pill. If another node is ever
    // put between the two, this lookup no longer finds the pill.
    GameObject* pill = text->transform()->parent()->gameObject();
    // The label's own group (the component takes it), which lets touches through.
    pill->addComponent<CanvasGroup>()->blocksRaycasts = false;
    pill->addComponent<T>()->m_Text = text;
}

// Builds the hint shown before the first touch. Its group does not block raycasts, because the
// touch it asks for lands on the same area of the screen.
void buildTouchTutorial(Transform* screen) {
    GameObject* hint = uiNode(screen, "TouchTutorial", {0, -250}, {420, 300});
    hint->addComponent<CanvasGroup>()->blocksRaycasts = false;
    hint->addComponent<UITouchTutorial>();
    uiPicture(uiNode(&hint->transform(), "Ring", {0, 40}, {200, 200}), "ui/hud_touch_ring");
    // The fingertip on the rings' centre.
    GameObject* hand = uiNode(&hint->transform(), "Hand", {14, -14}, {128, 128});
    uiPicture(hand, "ui/icon_hand@2x")->preserveAspect = true;
    pillLabel(&hint->transform(), "Text", {0, -118}, 36)->text = "HOLD TO DRIVE";
}

// Builds the speed gauge: a plate with a row of coloured cells and the speed text below them.
// UIGas gets the plate as m_Bar, so the cells and the text hide together with it.
void buildGauge(Transform* screen) {
    GameObject* plate = uiNode(screen, "Gas", {0, -556}, kGaugeSize);
    uiPicture(plate, "ui/hud_gauge");
    auto* gas = plate->addComponent<UIGas>();
    gas->m_Bar = plate;
    for (int i = 0; i < kHudGaugeCells; ++i) {
        // Picture coordinates (top left, y down) to the plate's centred ones.
        float left = kGaugeCellX0 + static_cast<float>(i) * (kGaugeCellW + kGaugeCellGap);
        // Moves the origin to the plate's centre and turns y upwards. Cell 0 has its left edge at
        // 108, so x = 108 + 10 - 180 = -62 and y = 55 - (16 + 17) = 22; cell 9 has its left edge
        // at 324 and lands at x = 154.
        Vector2 centre{left + kGaugeCellW * 0.5f - kGaugeSize.x * 0.5f,
                       kGaugeSize.y * 0.5f - (kGaugeCellY0 + kGaugeCellH * 0.5f)};
        // Cells 0 to 4 are green, 5 to 7 yellow and 8 to 9 red. The bounds are fixed numbers, so a
        // change of kHudGaugeCells needs them adjusted too.
        const char* colour = i < 5   ? "ui/hud_gauge_cell_green"
                             : i < 8 ? "ui/hud_gauge_cell_yellow"
                                     : "ui/hud_gauge_cell_red";
        GameObject* cell = uiNode(&plate->transform(), "Cell", centre, {kGaugeCellW, kGaugeCellH});
        cell->setName("Cell" + std::to_string(i));
        uiPicture(cell, colour);
        // Kept in order from left to right, so the cell index rises with the gauge's reading.
        gas->m_BarCells.push_back(cell);
    }
    gas->m_SpeedText = uiLabel(uiNode(&plate->transform(), "Speed", {46, -24}, {220, 44}), 38);
    // Both calls come after the cells and the speed text are assigned, and bring the gauge to its
    // empty state.
    gas->setProgress(0.0f);
    gas->speed(0.0f, 0.0f);
}

// Makes a round button with an icon and, unless caption is null, a text centred 72 below the
// button's middle, which is outside its 120 high picture. The button component is added last and
// returned, so the caller can store it in the menu.
UIButton* roundButton(Transform* parent, const char* name, Vector2 position, const char* base,
                      const char* icon, const char* caption) {
    GameObject* button = uiNode(parent, name, position, {120, 120});
    uiPicture(button, base, true);
    GameObject* mark = uiNode(&button->transform(), "Icon", {0, 6}, {84, 84});
    uiPicture(mark, icon)->preserveAspect = true;
    if (caption != nullptr) {
        uiLabel(uiNode(&button->transform(), "Caption", {0, -72}, {170, 40}), 30)->text = caption;
    }
    return button->addComponent<UIButton>();
}

// Builds the layer shown before the first touch. Its root stays inactive until the end, so
// UIMenuBtnLayer and the button components do not wake while their fields are still unset.
void buildMenuLayer(Transform* screen) {
    GameObject* root = GameObject::createUI("MenuBtnLayer", screen);
    root->setActive(false);
    root->rectTransform()->stretchToParent();
    auto* menu = root->addComponent<UIMenuBtnLayer>();
    Transform* layer = &root->transform();

    GameObject* logo = uiNode(layer, "Logo", {0, 262}, {460, 210});
    menu->m_Logo = uiPicture(logo, "ui/hud_logo");
    uiLabel(uiNode(&logo->transform(), "Name", {0, 38}, {400, 96}), 92, Color::white(), 5.0f)->text =
        "ROADLET";
    uiLabel(uiNode(&logo->transform(), "Tagline", {0, -75}, {200, 34}), 26, Color::white(), 2.0f)->text =
        "DELIVERY";
    // The logo starts at zero scale, so it and its two texts cannot be seen until something scales
    // it up.
    logo->transform().setLocalScale(Vector3::zero());

    menu->m_RankBtn =
        roundButton(layer, "RankButton", {-282, 440}, "ui/hud_round_orange", "ui/icon_trophy@2x", "RANK");
    menu->m_SignBtn = roundButton(layer, "SignButton", {-282, -470}, "ui/hud_round_green",
                                  "ui/icon_calendar@2x", "SIGN IN");
    // Above the sign-in button: the bottom centre is where the promotional video window shows.
    menu->m_GarageBtn =
        roundButton(layer, "GarageButton", {-282, -290}, "ui/hud_round_blue", "ui/icon_garage@2x", "GARAGE");
    // The pointing hand is a child of the garage button, so it hides and shows along with it.
    GameObject* hand = uiNode(menu->m_GarageBtn->transform(), "Hand", {46, -44}, {110, 110});
    uiPicture(hand, "ui/icon_hand@2x")->preserveAspect = true;

    // Not made with roundButton, because it carries a second small icon and two live texts: the
    // diamond amount inside the circle and the remaining time where the other buttons have their
    // caption.
    GameObject* reward = uiNode(layer, "RewardButton", {282, -470}, {120, 120});
    uiPicture(reward, "ui/hud_round_purple", true);
    uiPicture(uiNode(&reward->transform(), "Icon", {0, 12}, {76, 76}), "ui/icon_diamond@2x")->preserveAspect =
        true;
    uiPicture(uiNode(&reward->transform(), "Video", {40, 40}, {52, 52}), "ui/icon_video@2x")->preserveAspect =
        true;
    auto* getReward = reward->addComponent<UI_GetRaceReward>();
    getReward->m_GetDiamond = uiLabel(uiNode(&reward->transform(), "Diamond", {0, -30}, {90, 38}), 32);
    getReward->m_LeftTime = uiLabel(uiNode(&reward->transform(), "LeftTime", {0, -72}, {170, 40}), 30);
    menu->m_RewardBtn = getReward;

    // The switch needs both sprites, the image it swaps them on and the button it listens to. The
    // image begins with the on picture.
    GameObject* sound = uiNode(layer, "SoundButton", {296, 440}, {88, 88});
    Image* soundImage = uiPicture(sound, "ui/button_sound_on", true);
    auto* soundButton = sound->addComponent<UIButton>();
    auto* soundSwitch = sound->addComponent<SoundBtn>();
    soundSwitch->m_SpriteSoundOn = Resources::loadSprite("ui/button_sound_on");
    soundSwitch->m_SpriteSoundOff = Resources::loadSprite("ui/button_sound_off");
    soundSwitch->m_SoundImage = soundImage;
    soundSwitch->m_SoundBtn = soundButton;

    // The bottom buttons come in a moment after the layer starts.
    for (GameObject* later : {menu->m_SignBtn->gameObject(), menu->m_GarageBtn->gameObject(), reward}) {
        // Rank, sound and the logo are not in this list and stay active from the start.
        later->setActive(false);
    }
    // This sets the layer's own flag; the HUD root above it is still inactive, so the layer wakes
    // together with the rest at the end of buildHud.
    root->setActive(true);
}

// Describes a small pop-up of an icon beside a word, made from code instead of a file. The
// function captures icon and caption as plain pointers and uses them when a copy is made, so they
// have to outlive the prefab; the string literals passed in by buildHud do.
Prefab popUp(const char* name, const char* icon, const char* caption, Color colour) {
    return Prefab{
        name, true, true, [icon, caption, colour](GameObject& root) {
            root.rectTransform()->setSizeDelta({170, 70});
            GameObject* mark = uiNode(&root.transform(), "Icon", {-44, 0}, {64, 64});
            uiPicture(mark, icon)->preserveAspect = true;
            // The text box spans x from -25 to 85, ending exactly at the right edge of the 170
            // wide root.
            Text* text = uiLabel(uiNode(&root.transform(), "Text", {30, 0}, {110, 56}), 46, colour, 3.0f);
            text->text = caption;
            text->alignment = Text::Alignment::MiddleLeft;
        }};
}

} // namespace

// Builds the whole HUD under the canvas's UI layer and returns its component. The tree owns the
// objects, and the caller gets a plain pointer.
HUD* buildHud(UICanvas& ui) {
    Transform* top = ui.uiLayer;
    // The driving views: first under the UI root, so the garage screen covers them.
    GameObject* root = GameObject::createUI("HUD", top);
    root->setActive(false);
    root->rectTransform()->stretchToParent();
    root->transform().setAsFirstSibling();
    auto* hud = root->addComponent<HUD>();
    // The views get a node of their own, so the HUD can hide them while its root, and the
    // component on it, stay active.
    GameObject* views = GameObject::createUI("DrivingViews", &root->transform());
    views->rectTransform()->stretchToParent();
    hud->m_DrivingViews = views;
    Transform* screen = &views->transform();
    hud->layer = root->rectTransform();
    hud->camera = ui.uiCamera;

    buildStorage(screen);
    buildCountTime(screen);
    buildOptionButton(screen);
    buildLevelTip(screen);
    buildTip<UITip>(screen, "Tip", -40);
    buildTip<UIGoodsTip>(screen, "GoodsTip", -110);
    buildTouchTutorial(screen);
    buildGauge(screen);
    buildMenuLayer(screen);

    // These two are templates, not objects in the scene; nothing of them shows until a copy is
    // made.
    hud->diamondText = popUp("DiamondText", "ui/icon_diamond@2x", "+1", Color::hex(0xc9f4ff));
    hud->gasText = popUp("GasText", "ui/icon_fuel@2x", "GAS", Color::hex(0xffd0c8));
    // A child of the root and not of the driving views, so hiding the views does not hide it.
    GameObject* demo = uiNode(&root->transform(), "DemoPoint", {}, {24, 24});
    uiPicture(demo, "ui/badge_red");
    hud->demoPoint = demo;

    // Above the garage screen: its extras, then the panels, then the tips.
    hud->mergeUiShowyLayer = stretchedLayer(top, "MergeUiShowyLayer");
    hud->pannelLayer = stretchedLayer(top, "PannelLayer");
    hud->tipLayer = stretchedLayer(top, "TipLayer");
    // Everything stays active so that it wakes with the scene (a view that never woke would not be
    // the one its callers reach); the HUD hides the driving views on its first frame while the
    // garage shows, and the level's start puts the gauge, count-down and hints in their places.
    root->setActive(true);
    return hud;
}

} // namespace roadlet

/*
 * Builds six driving-mode panels in code and hands them out as a list of registration entries.
 * Small helpers each make one piece of interface under a given parent, and the panel functions
 * place those pieces at fixed positions measured from the middle of the frame. Each panel function
 * returns a Prefab whose lambda lays out the pieces, adds the panel component to the root and
 * stores in its fields the labels, images and buttons to be reached later. A widget that is not
 * stored in a field stays as it was laid out here.
 */
#include "driving/ResultPanels.h"

#include "driving/FinishPanel.h"
#include "driving/HudScreen.h"
#include "driving/NoOilPanel.h"
#include "driving/NoTimePanel.h"
#include "driving/OptionPanel.h"
#include "driving/RevivePanel.h"
#include "driving/WinPanel.h"
#include "engine/FillBar.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "ui/UIButton.h"

#include <string>

namespace roadlet {
namespace {

using namespace engine;

// Packed colour values for Color::hex. The soft ink marks the quieter words: the decline and the
// no-time offer.
constexpr std::uint32_t kInkSoft = 0x46506e;
constexpr std::uint32_t kWinGold = 0xffd43b;

// The cream frame with its ribbon, a little below the middle so that the ribbon stays clear of
// the count-down at the top of the driving screen. What the panel shows goes on `body`; the
// ribbon's label is returned.
constexpr float kFrameDrop = -44.0f;

// Sizes the root and the frame alike, then sets `body` to the frame's transform, so it must run
// before anything is put on `body`. The ribbon sits across the top edge: for a height of 860 its
// middle is at 430 - 6 = 424, and with a height of 104 it reaches 46 above the frame. The returned
// label has no text yet; the caller or the panel has to give it one.
Text* frame(GameObject& root, Vector2 size, Transform*& body) {
    root.rectTransform()->setSizeDelta(size);
    GameObject* frameObject = uiNode(&root.transform(), "Frame", {0, kFrameDrop}, size);
    uiPicture(frameObject, "ui/panel_bg");
    body = &frameObject->transform();
    GameObject* ribbon = uiNode(body, "Ribbon", {0, size.y * 0.5f - 6.0f}, {470, 104});
    uiPicture(ribbon, "ui/panel_header");
    return uiLabel(uiNode(&ribbon->transform(), "Title", {0, 9}, {330, 66}), 52, Color::white(), 3.5f);
}

// Gives the sprite a square box and keeps its proportions, so a picture that is not square fits
// inside `size` without being stretched.
Image* icon(Transform* parent, const char* name, const char* sprite, Vector2 position, float size) {
    Image* image = uiPicture(uiNode(parent, name, position, {size, size}), sprite);
    image->preserveAspect = true;
    return image;
}

// A glossy button with an icon at its left and a caption beside it (either may be missing).
UIButton* button(Transform* parent, const char* name, const char* sprite, Vector2 position, Vector2 size,
                 const char* iconSprite, const char* caption, Text** label = nullptr) {
    // The measures below run from the button's middle, so -size.x / 2 is its left edge. For 440 x
    // 124 the icon is 76.88 wide, its middle is at -220 + 24 + 38.44 = -157.56, and the caption
    // starts 4 past its right side, at -115.12.
    GameObject* object = uiNode(parent, name, position, size);
    uiPicture(object, sprite, true);
    float iconSize = size.y * 0.62f;
    // Where the caption starts when there is no icon; the branch below moves it to the right of
    // the icon.
    float textLeft = -size.x * 0.5f + 26.0f;
    if (iconSprite != nullptr) {
        float x = -size.x * 0.5f + 24.0f + iconSize * 0.5f;
        icon(&object->transform(), "Icon", iconSprite, {x, 5}, iconSize);
        textLeft = x + iconSize * 0.5f + 4.0f;
    }
    // The caption fills the room from textLeft to textRight and is placed at their midpoint. In
    // the 440 x 124 example that is -115.12 to 198, a width of 313.12 around 41.44. The font size
    // is cut to a whole number: 124 * 0.4 = 49.6 gives 49.
    float textRight = size.x * 0.5f - 22.0f;
    Text* text = uiLabel(uiNode(&object->transform(), "Caption", {(textLeft + textRight) * 0.5f, 6},
                                {textRight - textLeft, size.y * 0.5f}),
                         static_cast<int>(size.y * 0.4f), Color::white(), 3.0f);
    // A missing caption becomes an empty text, so a null pointer is never assigned to it.
    text->text = caption != nullptr ? caption : "";
    // Lets a caller keep the caption, as the win panel does for the two buttons whose wording it
    // holds in fields.
    if (label != nullptr) {
        *label = text;
    }
    return object->addComponent<UIButton>();
}

// A dark pill with an icon and a count, as the garage's counters are.
Text* counter(Transform* parent, const char* name, const char* iconSprite, Vector2 position, float width) {
    // The icon is 72 high on a pill of 62, so it stands out above and below, and it also passes
    // the left end by 10. Neighbouring counters need room for that.
    GameObject* pill = uiNode(parent, name, position, {width, 62});
    uiPicture(pill, "ui/counter_bg");
    icon(&pill->transform(), "Icon", iconSprite, {-width * 0.5f + 26.0f, 2}, 72);
    // The count's box begins 8 to the right of the icon whatever the width: at 260 the icon ends
    // at -68 and the box runs from -60 to 108.
    Text* text =
        uiLabel(uiNode(&pill->transform(), "Count", {24, 1}, {width - 92.0f, 44}), 38, Color::white(), 2.5f);
    return text;
}

// Dark text for the cream body, in contrast to the white labels on buttons and pills. Without a
// `text` it starts empty, for labels that are filled through a panel field.
Text* inkLabel(Transform* parent, const char* name, Vector2 position, Vector2 size, int fontSize,
               const char* text = "") {
    Text* label = uiLabel(uiNode(parent, name, position, size), fontSize, Color::hex(kGarageInk), 0.0f);
    label->text = text;
    return label;
}

// The decision timer's bar with a stopwatch at its left.
FillBar* waitBar(Transform* parent, Vector2 position) {
    GameObject* bar = uiNode(parent, "WaitBar", position, {400, 38});
    uiPicture(bar, "ui/bar_bg");
    GameObject* fill = uiNode(&bar->transform(), "Fill", {}, {400, 38});
    Image* fillImage = uiPicture(fill, "ui/bar_fill_orange");
    // Filled and Horizontal make the picture show only a share of its width, which FillBar drives
    // through `fillImage`.
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    auto* progress = bar->addComponent<FillBar>();
    progress->fillImage = fillImage;
    // Starts full. The countdown panel later sets the share of time left, from 1 down to 0.
    progress->setValue(1.0f);
    // The clock is centred beyond the bar's left end at -200: it spans -259 to -185, covering the
    // first 15 of the bar.
    icon(&bar->transform(), "Clock", "ui/icon_clock@2x", {-222, 4}, 74);
    return progress;
}

// The heart on a soft glow; its own transform pulses.
Transform* heart(Transform* parent, Vector2 position) {
    // The glow is a sibling of the heart and not its parent, so scaling the returned transform
    // leaves the glow at its size.
    Image* glow = uiPicture(uiNode(parent, "Glow", position, {300, 300}), "ui/glow");
    glow->color = Color::hex(0xff8a9a, 0.55f);
    return icon(parent, "Heart", "ui/icon_heart@2x", position, 170)->transform();
}

// The decline: plain words that come in after a while.
UIButton* noThanks(Transform* parent, const char* name, Vector2 position) {
    GameObject* object = uiNode(parent, name, position, {280, 64});
    // A fully transparent image covers the whole 280 x 64 node, giving the button a graphic larger
    // than its words.
    Image* hit = object->addComponent<Image>();
    hit->color = Color::clear();
    Text* text =
        uiLabel(uiNode(&object->transform(), "Caption", {0, 0}, {260, 48}), 36, Color::hex(kInkSoft), 0.0f);
    text->text = "No thanks";
    Image* line = uiPicture(uiNode(&object->transform(), "Underline", {0, -22}, {168, 4}), "ui/white_128");
    line->color = Color::hex(kInkSoft, 0.6f);
    // Starts hidden. ReviveCountdownPanel activates it once the time left has fallen to its
    // threshold, and hides it again at each opening.
    object->setActive(false);
    return object->addComponent<UIButton>();
}

// Lays out the part that the revive and no-time panels have in common and fills the base class's
// fields, so the countdown code works for both. Everything hangs from `barY`: with -86 the video
// button is at -216 and the decline at -348, still inside a frame whose bottom edge is at -430.
void reviveTimer(ReviveCountdownPanel& panel, Transform* body, const char* videoName, const char* caption,
                 const char* declineName, float barY) {
    // The clock sticks out 59 past the bar's left end, so the bar is shifted 18 to the right to
    // bring the pair nearer the middle.
    panel.m_WaitProgress = waitBar(body, {18, barY});
    panel.m_RiviveBtn =
        button(body, videoName, "ui/button_purple", {0, barY - 130}, {440, 124}, "ui/icon_video@2x", caption);
    panel.m_NoThanksBtn = noThanks(body, declineName, {0, barY - 262});
}

// The level-won panel. The lambda captures nothing and works only from the root it is given, so
// each run makes a separate set of widgets.
Prefab winPanel() {
    return Prefab{
        "WinPanel", true, true, [](GameObject& root) {
            Transform* body = nullptr;
            // The ribbon gets no text here; it is kept in m_TitleText for the panel to fill.
            Text* title = frame(root, {620, 860}, body);
            Image* glow = uiPicture(uiNode(body, "Glow", {0, 218}, {420, 300}), "ui/glow");
            glow->color = Color::hex(0xffe27a, 0.7f);
            // The stars leave the middle free for the big label: it is 240 wide and ends at 120 on
            // each side, while the stars begin at 126.
            icon(body, "StarLeft", "ui/icon_star@2x", {-170, 250}, 88);
            icon(body, "StarRight", "ui/icon_star@2x", {170, 250}, 88);
            Text* win = uiLabel(uiNode(body, "Win", {0, 250}, {240, 120}), 110, Color::hex(kWinGold), 5.0f);
            Text* tip = inkLabel(body, "Tip", {0, 150}, {520, 48}, 36, "DELIVERED!");
            Text* gold = counter(body, "Gold", "ui/icon_gold@2x", {-140, 66}, 260);
            Text* diamonds = counter(body, "Diamond", "ui/icon_diamond@2x", {140, 66}, 260);
            // The prize: the diamonds the buttons below pay.
            Image* prizeGlow = uiPicture(uiNode(body, "PrizeGlow", {0, -46}, {240, 200}), "ui/glow");
            prizeGlow->color = Color::hex(0x9fe6ff, 0.7f);
            icon(body, "Prize", "ui/icon_diamond@2x", {0, -46}, 128);

            auto* panel = root.addComponent<WinPanel>();
            panel->m_TitleText = title;
            panel->m_LevelText = win;
            panel->m_TipText = tip;
            panel->m_GoldText = gold;
            panel->m_DiamondText = diamonds;
            // The address of the field is passed as `label`, so the caption stays within the
            // panel's reach and the wording given here is only its starting value.
            panel->m_MultiBtn = button(body, "WinVideoButton", "ui/button_purple", {0, -186}, {460, 124},
                                       "ui/icon_video@2x", "GET x3", &panel->m_MultiTimesText);
            // The two lower buttons differ in width but line up at the outside: 210 around -148
            // starts at -253, and 270 around 118 ends at 253, with 26 between them.
            panel->m_ReturnHomeBtn = button(body, "WinHomeButton", "ui/button_blue", {-148, -322}, {210, 104},
                                            "ui/icon_home@2x", "HOME");
            panel->m_GetBtn = button(body, "WinGetButton", "ui/button_green", {118, -322}, {270, 104},
                                     "ui/icon_diamond@2x", "  2", &panel->m_GetText);
        }};
}

// The crash panel: the countdown layout with a row of parcel cells and a diamond count added.
Prefab revivePanel() {
    return Prefab{"RevivePanel", true, true, [](GameObject& root) {
                      Transform* body = nullptr;
                      frame(root, {620, 860}, body)->text = "CRASHED!";
                      auto* panel = root.addComponent<RevivePanel>();
                      panel->m_Heart = heart(body, {0, 250});
                      inkLabel(body, "Question", {0, 136}, {540, 48}, 38, "KEEP DELIVERING?");
                      // The delivery so far: a cell a parcel, as on the driving screen's bar.
                      GameObject* cells = uiNode(body, "Deliveries", {0, 64}, {380, 76});
                      uiPicture(cells, "ui/counter_bg");
                      // Both sprites are kept on the panel so that a cell can be switched between
                      // them without loading again.
                      panel->m_ProgressOn = Resources::loadSprite("ui/hud_storage_on");
                      panel->m_ProgressOff = Resources::loadSprite("ui/hud_storage_off");
                      for (int i = 0; i < kHudStorageCells; ++i) {
                          // Centres the row for any number of cells, 66 apart. Five cells would
                          // stand at -132, -66, 0, 66 and 132; four at -99, -33, 33 and 99. The
                          // float half keeps even counts centred.
                          float x = (static_cast<float>(i) - (kHudStorageCells - 1) * 0.5f) * 66.0f;
                          GameObject* cell = uiNode(&cells->transform(), "Cell", {x, 0}, {56, 48});
                          // Numbers the nodes from Cell0, so that each has a name of its own. The
                          // images are stored in the same order, so index i is the i-th cell from
                          // the left.
                          cell->setName("Cell" + std::to_string(i));
                          panel->m_ProgressImages.push_back(uiPicture(cell, "ui/hud_storage_off"));
                      }
                      GameObject* prize = uiNode(body, "Prize", {0, -8}, {300, 56});
                      icon(&prize->transform(), "Icon", "ui/icon_diamond@2x", {-60, 0}, 64);
                      // Has no text yet; the amount is written through this field.
                      panel->m_GetDiamondText =
                          uiLabel(uiNode(&prize->transform(), "Count", {30, 0}, {120, 50}), 44,
                                  Color::hex(0x55c8ff), 3.0f);
                      reviveTimer(*panel, body, "ReviveVideoButton", "REVIVE +10s", "ReviveNoThanks", -86);
                  }};
}

// The time-out panel. It shares the countdown with the crash panel but has no progress row or
// prize, so the bar sits slightly higher.
Prefab noTimePanel() {
    return Prefab{
        "NoTimePanel", true, true, [](GameObject& root) {
            Transform* body = nullptr;
            frame(root, {620, 860}, body)->text = "TIME'S UP!";
            auto* panel = root.addComponent<NoTimePanel>();
            panel->m_Heart = heart(body, {0, 232});
            // Overlaps the heart's lower right but hangs on the body, so it does not pulse with
            // it.
            icon(body, "Clock", "ui/icon_clock@2x", {92, 170}, 96);
            inkLabel(body, "Question", {0, 86}, {540, 48}, 38, "NEED MORE TIME?");
            // inkLabel uses the normal ink, so the softer colour is set on the label it returns.
            inkLabel(body, "Offer", {0, 30}, {540, 40}, 30, "Watch a video for 15 more seconds")->color =
                Color::hex(kInkSoft);
            reviveTimer(*panel, body, "NoTimeVideoButton", "15 SECONDS", "NoTimeNoThanks", -82);
        }};
}

// The out-of-gas panel has no timer and no delayed decline: both of its buttons are there from the
// start.
Prefab noOilPanel() {
    return Prefab{"NoOilPanel", true, true, [](GameObject& root) {
                      Transform* body = nullptr;
                      frame(root, {620, 700}, body)->text = "OUT OF GAS";
                      Image* glow = uiPicture(uiNode(body, "Glow", {0, 168}, {280, 240}), "ui/glow");
                      glow->color = Color::hex(0xffb199, 0.6f);
                      icon(body, "Fuel", "ui/icon_fuel@2x", {0, 168}, 150);
                      auto* panel = root.addComponent<NoOilPanel>();
                      // m_TitleText is the label in the body here, not the ribbon, whose words are
                      // fixed. Wrapping lets a longer sentence use the 96 of height, about two
                      // lines at size 36.
                      panel->m_TitleText = inkLabel(body, "Level", {0, 30}, {540, 96}, 36);
                      panel->m_TitleText->wrap = true;
                      panel->m_RiviveBtn = button(body, "NoOilReviveButton", "ui/button_green", {0, -110},
                                                  {440, 120}, "ui/icon_fuel@2x", "REFUEL");
                      panel->m_ReturnHomeBtn = button(body, "NoOilHomeButton", "ui/button_blue", {0, -242},
                                                      {300, 104}, "ui/icon_home@2x", "HOME");
                  }};
}

// The failed-delivery panel. The ribbon and the level line start empty and are reached through
// their fields, while the tip already has a default wording.
Prefab finishPanel() {
    return Prefab{"FinishPanel", true, true, [](GameObject& root) {
                      Transform* body = nullptr;
                      Text* title = frame(root, {620, 760}, body);
                      Image* glow = uiPicture(uiNode(body, "Glow", {0, 206}, {300, 240}), "ui/glow");
                      glow->color = Color::hex(0xb7c4d8, 0.6f);
                      icon(body, "Parcel", "ui/hud_storage_on", {0, 206}, 140);
                      auto* panel = root.addComponent<FinishPanel>();
                      panel->m_TitleText = title;
                      panel->m_LevelText = inkLabel(body, "Level", {0, 150}, {540, 44}, 36);
                      panel->m_TipText = inkLabel(body, "Tip", {0, 100}, {540, 48}, 38, "DELIVERY FAILED");
                      // The counters are stacked here instead of side by side, each 540 wide. They
                      // are 74 apart, which leaves 2 between the 72-high icons.
                      panel->m_GoldText = counter(body, "Gold", "ui/icon_gold@2x", {0, 22}, 540);
                      panel->m_DiamondText = counter(body, "Diamond", "ui/icon_diamond@2x", {0, -52}, 540);
                      panel->m_ReplayBtn = button(body, "FinishReplayButton", "ui/button_green", {0, -172},
                                                  {440, 120}, "ui/icon_replay@2x", "REPLAY");
                      panel->m_HomeBtn = button(body, "FinishHomeButton", "ui/button_blue", {0, -296},
                                                {300, 104}, "ui/icon_home@2x", "HOME");
                  }};
}

// The pause panel. Its words are all fixed, so the component is given only the two buttons.
Prefab optionPanel() {
    return Prefab{"OptionPanel", true, true, [](GameObject& root) {
                      Transform* body = nullptr;
                      frame(root, {560, 520}, body)->text = "PAUSED";
                      inkLabel(body, "Tip", {0, 128}, {480, 48}, 38, "TAKE A BREAK");
                      auto* panel = root.addComponent<OptionPanel>();
                      panel->m_ContinueBtn = button(body, "OptionContinueButton", "ui/button_green", {0, 10},
                                                    {400, 120}, "ui/icon_play@2x", "CONTINUE");
                      panel->m_HomeBtn = button(body, "OptionHomeButton", "ui/button_blue", {0, -128},
                                                {300, 104}, "ui/icon_home@2x", "HOME");
                  }};
}

// Wraps a prefab for registration. The prefab is moved in before ChangePanelName is called,
// because that call takes no argument and has only the entry to work from.
UIPanelDetail detail(Prefab prefab) {
    UIPanelDetail entry;
    entry.panel = std::move(prefab);
    entry.ChangePanelName();
    return entry;
}

} // namespace

// Makes a fresh list at each call, in the order written in the loop, from the win panel to the
// option panel. A new panel function must be added to that row to be registered.
std::vector<UIPanelDetail> resultPanelDetails() {
    std::vector<UIPanelDetail> list;
    for (Prefab (*make)() : {winPanel, revivePanel, noTimePanel, noOilPanel, finishPanel, optionPanel}) {
        list.push_back(detail(make()));
    }
    return list;
}

} // namespace roadlet

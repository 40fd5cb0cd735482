/*
 * Builds the garage's pop-up panels in code. Each template function returns a Prefab whose
 * callback sizes the root, adds the panel's component and hands it the buttons, labels and
 * pictures it works with; boostPanels lists them all by name. The small helpers at the top hold
 * the shared look, so a change there reaches every panel that uses them. A callback runs when its
 * Prefab is instantiated, not when the list is made, and captures nothing, so it can run again for
 * another copy. Texts and prices written here are starting values wherever the component also
 * receives the label.
 */
#include "garage/BoostPanels.h"

#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "garage/Item_SelectComposeEle.h"
#include "garage/Panel_Automatic.h"
#include "garage/Panel_DoubleIncome.h"
#include "garage/Panel_OfflineIncome.h"
#include "garage/Panel_RamdomGift.h"
#include "garage/Panel_SelectComposeEle.h"
#include "garage/Panel_SkipUpgradeLevel.h"
#include "garage/Panel_Turntable.h"
#include "garage/Panel_UnlockEle.h"
#include "garage/Panel_UnlockMewMapUnit.h"
#include "garage/Panel_UpgradeLevel.h"
#include "garage/TurntableWheel.h"
#include "state/G.h"
#include "ui/UIButton.h"

#include <cmath>
#include <string>

namespace roadlet {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Transform;
using engine::Vector2;

const Color kInk = Color::hex(kGarageInk);
const Color kGold = Color::hex(kGarageGold);

Transform* tf(GameObject* o) {
    return &o->transform();
}

// The cream panel with its title ribbon; returns the close button (top right), named `role` +
// "Close". Every button of a panel is named after the panel's role, so that a playtest script
// finds it by name while other panels wait in their pools.
UIButton* frame(GameObject& root, Vector2 size, const char* title, const std::string& role) {
    // The ribbon and the close button are placed from the size, so they follow the panel's edges.
    // For 620 x 620 the ribbon's centre is at y = 304 and its upper 49 units stand out above the
    // edge at 310. The close button's centre is at (288, 288), so it reaches 20 past the corner on
    // both sides.
    root.rectTransform()->setSizeDelta(size);
    uiPicture(&root, "ui/panel_bg", true);
    GameObject* header = uiNode(tf(&root), "Header", {0, size.y * 0.5f - 6.0f}, {460, 110});
    uiPicture(header, "ui/panel_header");
    uiLabel(uiNode(tf(header), "Title", {0, 10}, {360, 64}), 46, Color::white(), 3.0f)->text = title;
    GameObject* close =
        uiNode(tf(&root), (role + "Close").c_str(), {size.x * 0.5f - 22.0f, size.y * 0.5f - 22.0f}, {84, 84});
    uiPicture(close, "ui/button_close", true);
    // The button is not connected to anything yet. A template either hands it to the panel's
    // closeButton or hides it, when the panel is to be left through its own buttons.
    return close->addComponent<UIButton>();
}

Text* inkLabel(Transform* parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    return uiLabel(uiNode(parent, name, position, size), fontSize, kInk, 0.0f);
}

// Both parts come back because some panels keep the label to change the price, while callers with
// a fixed word take just the button.
struct PriceButton {
    UIButton* button = nullptr;
    Text* label = nullptr;
};

// A big button with an icon on its left and a label (a price, or a word) beside it.
PriceButton priceButton(Transform* parent, const char* name, const char* sprite, const char* icon,
                        const std::string& text, Vector2 position, Vector2 size = {250, 110}) {
    GameObject* o = uiNode(parent, name, position, size);
    uiPicture(o, sprite, true);
    // The icon's side follows the button's height and the label takes the width that is left. At
    // 250 x 110 the icon is 61.6 wide and starts 26 from the left edge. The label is 126.4 wide
    // around x = 36.8, which leaves about 11 between the two and 25 at the right end. A much
    // narrower button would leave the label no room.
    float iconSize = size.y * 0.56f;
    uiPicture(uiNode(tf(o), "Icon", {-size.x * 0.5f + iconSize * 0.5f + 26.0f, 5}, {iconSize, iconSize}),
              icon);
    Text* label =
        uiLabel(uiNode(tf(o), "Label", {iconSize * 0.5f + 6.0f, 6}, {size.x - iconSize - 62.0f, 64}), 44);
    label->text = text;
    return {o->addComponent<UIButton>(), label};
}

// A plain button with a word on it.
UIButton* wordButton(Transform* parent, const char* name, const char* sprite, const char* text,
                     Vector2 position, Vector2 size = {250, 110}) {
    GameObject* o = uiNode(parent, name, position, size);
    uiPicture(o, sprite, true);
    // The label keeps 20 free on either side: 210 wide on the default button of 250.
    uiLabel(uiNode(tf(o), "Label", {0, 6}, {size.x - 40.0f, 64}), 46)->text = text;
    return o->addComponent<UIButton>();
}

// A car picture on a soft glow.
engine::Image* carStage(Transform* parent, const char* name, Vector2 position, float size) {
    // Returns the image without a sprite, since the car is not known while the panel is being
    // built; the panel's component has to set it. The box is 4:3 and the picture keeps its own
    // proportions inside it. For a size of 320 the box is 320 x 240 on a glow of 288, so a wide
    // car can stand out at the sides.
    GameObject* glow = uiNode(parent, name, position, {size * 0.9f, size * 0.9f});
    uiPicture(glow, "ui/showcase_spot");
    GameObject* car = uiNode(tf(glow), "Car", {0, 0}, {size, size * 0.75f});
    auto* image = car->addComponent<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

UIPanelDetail detail(const char* name, engine::Prefab prefab) {
    UIPanelDetail d;
    d.panelName = name;
    // The Prefab was passed by value, so it can be moved on without copying its callback a second
    // time.
    d.panel = std::move(prefab);
    return d;
}

// ---------------------------------------------------------------- random gift
engine::Prefab ramdomGiftTemplate() {
    return {kRamdomGiftPanel, true, true, [](GameObject& root) {
                UIButton* close = frame(root, {620, 620}, "LUCKY GIFT", "Gift");
                auto* panel = root.addComponent<Panel_RamdomGift>();
                panel->closeButton = close;
                // This group and eleIcon below share one spot, one for each kind of gift. Both are
                // left active here, so showing the right one is up to the panel's component.
                panel->incomeIcon = uiNode(tf(&root), "IncomeIcon", {0, 120}, {200, 200});
                uiPicture(panel->incomeIcon, "ui/showcase_spot");
                uiPicture(uiNode(tf(panel->incomeIcon), "Gold", {-18, 0}, {120, 120}), "ui/icon_gold@2x");
                uiLabel(uiNode(tf(panel->incomeIcon), "Times", {54, -40}, {110, 64}), 52, kGold, 3.0f)->text =
                    "X" + std::to_string(G::GIFT_2_REWARD_INCOME_MUL);
                panel->eleIcon = uiNode(tf(&root), "EleIcon", {0, 120}, {200, 200});
                uiPicture(panel->eleIcon, "ui/showcase_spot");
                uiPicture(uiNode(tf(panel->eleIcon), "Box", {0, 0}, {150, 150}), "ui/gift_box");
                uiLabel(uiNode(tf(panel->eleIcon), "Count", {62, -48}, {90, 64}), 52, kGold, 3.0f)->text =
                    "X" + std::to_string(G::GIFT_2_REWARD_ELE_COUNT);
                panel->des = inkLabel(tf(&root), "Des", {0, -30}, {540, 70}, 38);
                PriceButton diamond = priceButton(tf(&root), "GiftByDiamond", "ui/button_green",
                                                  "ui/icon_diamond@2x", "3", {-140, -200});
                // The label goes to the panel along with the button, so the 3 above can be
                // replaced by another price.
                panel->getByDiamondBtn = diamond.button;
                panel->diamond = diamond.label;
                panel->getByADBtn = priceButton(tf(&root), "GiftByAD", "ui/button_purple", "ui/icon_video@2x",
                                                "FREE", {140, -200})
                                        .button;
            }};
}

// ---------------------------------------------------------------- turntable
const char* slotIcon(RewardType type) {
    // There is no default case, so a compiler can warn when a new reward type is added without an
    // icon. RT_None and RT_MAX leave the switch and get the check mark.
    switch (type) {
    case RT_Gold:
        return "ui/icon_gold@2x";
    case RT_Diamond:
        return "ui/icon_diamond@2x";
    case RT_IncomeSpeed:
        return "ui/icon_speed@2x";
    case RT_IncomeMultiple:
        return "ui/icon_star@2x";
    case RT_CarNum:
        return "ui/icon_gift@2x";
    case RT_None:
    case RT_MAX:
        break;
    }
    return "ui/icon_check@2x";
}

engine::Prefab turntableTemplate() {
    return {
        kTurntablePanel, true, true, [](GameObject& root) {
            UIButton* close = frame(root, {660, 1000}, "LUCKY WHEEL", "Wheel");
            auto* panel = root.addComponent<Panel_Turntable>();
            panel->closeButton = close;
            constexpr float kFace = 540.0f;
            // The stand holds the parts in place. The face is a child of its own that carries the
            // slots, so it can turn while the hub and the pointer, also children of the stand,
            // keep still.
            GameObject* stand = uiNode(tf(&root), "Wheel", {0, 110}, {kFace, kFace});
            GameObject* face = uiNode(tf(stand), "Face", {0, 0}, {kFace, kFace});
            uiPicture(face, "ui/wheel_face");
            panel->wheel = tf(face);
            // The slots' icons and labels ride on the face, each turned to point at the hub.
            std::optional<TurntableWheel> wheel = TurntableWheel::load();
            for (int i = 0; i < TurntableWheel::SLOT_COUNT; ++i) {
                float degrees = TurntableWheel::slotAngle(i);
                float rad = degrees * 3.14159265f / 180.0f;
                // Sine for x and cosine for y measure the angle clockwise from the top. A slot at
                // 0 degrees points to (0, 1), straight up, and one at 90 to (1, 0), so its icon
                // lands at (190, 0) on the right.
                Vector2 out{std::sin(rad), std::cos(rad)};
                RewardType type = wheel ? wheel->slots()[static_cast<std::size_t>(i)].rewardType : RT_None;
                GameObject* icon = uiNode(tf(face), "SlotIcon", out * 190.0f, {62, 62});
                uiPicture(icon, slotIcon(type));
                // Rotation about z counts anticlockwise while the slot angles count clockwise,
                // hence the minus. The slot at 90 is turned by -90; when the face turns by 90 to
                // bring it to the top, the two cancel out and it stands upright.
                icon->transform().setLocalEulerAngles({0, 0, -degrees});
                // The label lies nearer the hub than the icon. Along the radius it takes 99 to
                // 145, the icon 159 to 221 and the hub ends at 65, so none of them touch.
                Text* label = uiLabel(uiNode(tf(face), "SlotText", out * 122.0f, {120, 46}), 36);
                label->transform()->setLocalEulerAngles({0, 0, -degrees});
                // Added in slot order, so slotTexts[i] belongs to slot i of the wheel.
                panel->slotTexts.push_back(label);
            }
            uiPicture(uiNode(tf(stand), "Hub", {0, 0}, {130, 130}), "ui/wheel_hub");
            GameObject* pointer = uiNode(tf(stand), "Pointer", {0, kFace * 0.5f + 25.0f}, {84, 104});
            uiPicture(pointer, "ui/wheel_pointer");
            // It pivots near its top, where it is fixed to the rim.
            pointer->rectTransform()->setPivot({0.5f, 0.8f});
            panel->pointer = tf(pointer);
            panel->des = inkLabel(tf(&root), "Des", {0, -220}, {560, 60}, 40);
            panel->rewardNum = uiLabel(uiNode(tf(&root), "RewardNum", {0, -286}, {560, 64}), 50, kGold, 3.0f);
            PriceButton diamond =
                priceButton(tf(&root), "Spin", "ui/button_green", "ui/icon_diamond@2x", "3", {-150, -400});
            panel->getBtn = diamond.button;
            panel->diamond = diamond.label;
            panel->getByADBtn = priceButton(tf(&root), "SpinByAD", "ui/button_purple", "ui/icon_video@2x",
                                            "FREE", {150, -400})
                                    .button;
        }};
}

// ---------------------------------------------------------------- double income
engine::Prefab doubleIncomeTemplate() {
    return {kDoubleIncomePanel, true, true, [](GameObject& root) {
                UIButton* close = frame(root, {620, 640}, "DOUBLE SPEED", "Speed");
                auto* panel = root.addComponent<Panel_DoubleIncome>();
                panel->closeButton = close;
                GameObject* spot = uiNode(tf(&root), "Speed", {0, 140}, {220, 220});
                uiPicture(spot, "ui/showcase_spot");
                uiPicture(uiNode(tf(spot), "Button", {0, 0}, {150, 150}), "ui/button_speed");
                inkLabel(tf(&root), "Des", {0, 10}, {540, 56}, 36)->text = "ALL CARS EARN 2X FASTER";
                GameObject* clock = uiNode(tf(&root), "Clock", {-150, -70}, {56, 56});
                uiPicture(clock, "ui/icon_clock@2x");
                panel->remainTime = inkLabel(tf(&root), "RemainTime", {-60, -70}, {130, 56}, 44);
                // Aligned left, the time stays next to the clock when its text gets longer or
                // shorter.
                panel->remainTime->alignment = Text::Alignment::MiddleLeft;
                // The starting text is taken from the component, so the wording shown before any
                // time is running is kept in one place.
                panel->remainTime->text = panel->m_initShowText;
                // Three blocks of two minutes can be held.
                for (int i = 0; i < 3; ++i) {
                    // The lights stand at x = 90, 152 and 214; with a side of 54 that leaves 8
                    // between them.
                    Vector2 at{90.0f + static_cast<float>(i) * 62.0f, -70.0f};
                    GameObject* slot = uiNode(tf(&root), "Indicator", at, {54, 54});
                    uiPicture(slot, "ui/boost_pip_off");
                    // The lit picture lies over the unlit one as a child. Hiding it brings the
                    // unlit light back, so the panel only has to switch the entries of
                    // multipleShowArr, where index 0 is the leftmost.
                    GameObject* lit = uiNode(tf(slot), "On", {0, 0}, {54, 54});
                    uiPicture(lit, "ui/boost_pip_on");
                    lit->setActive(false);
                    panel->multipleShowArr.push_back(lit);
                }
                PriceButton diamond = priceButton(tf(&root), "SpeedByDiamond", "ui/button_green",
                                                  "ui/icon_diamond@2x", "3", {-140, -210});
                panel->getByDiamondBtn = diamond.button;
                panel->diamond = diamond.label;
                panel->getByADBtn = priceButton(tf(&root), "SpeedByAD", "ui/button_purple",
                                                "ui/icon_video@2x", "FREE", {140, -210})
                                        .button;
            }};
}

// ---------------------------------------------------------------- automatic merge
engine::Prefab autoMergeTemplate() {
    return {kAutoMergePanel, true, true, [](GameObject& root) {
                UIButton* close = frame(root, {620, 620}, "AUTO MERGE", "Auto");
                auto* panel = root.addComponent<Panel_Automatic>();
                panel->closeButton = close;
                GameObject* spot = uiNode(tf(&root), "Merge", {0, 130}, {220, 220});
                uiPicture(spot, "ui/showcase_spot");
                uiPicture(uiNode(tf(spot), "Icon", {0, 0}, {128, 128}), "ui/icon_auto@2x");
                inkLabel(tf(&root), "Des", {0, 0}, {540, 56}, 36)->text = "CARS MERGE BY THEMSELVES";
                GameObject* track = uiNode(tf(&root), "Bar", {30, -80}, {380, 44});
                uiPicture(track, "ui/bar_bg");
                // Smaller than the track by 6 on the left and right and 5 above and below, so the
                // track shows as a border around the fill.
                GameObject* fill = uiNode(tf(track), "Fill", {0, 0}, {368, 34});
                engine::Image* fillImage = uiPicture(fill, "ui/bar_fill");
                fillImage->type = engine::Image::Type::Filled;
                fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
                // FillBar sits on the track but works on the fill's image, so the track itself
                // keeps its full length.
                panel->bar = track->addComponent<engine::FillBar>();
                panel->bar->fillImage = fillImage;
                uiPicture(uiNode(tf(&root), "Clock", {-200, -80}, {56, 56}), "ui/icon_clock@2x");
                // A child of the track made after the fill, so the time is drawn over the bar
                // however full it is.
                panel->remainTime = uiLabel(uiNode(tf(track), "RemainTime", {0, 2}, {300, 40}), 32);
                // This panel has no diamond price, so its single button stands in the middle and
                // is wider than the default. The minute is just the text on it; the length of the
                // extra time is not set here.
                panel->getByADBtn = priceButton(tf(&root), "AutoByAD", "ui/button_purple", "ui/icon_video@2x",
                                                "+1 MIN", {0, -200}, {300, 110})
                                        .button;
            }};
}

// ---------------------------------------------------------------- time away
engine::Prefab offlineIncomeTemplate() {
    return {kOfflineIncomePanel, true, true, [](GameObject& root) {
                UIButton* close = frame(root, {620, 620}, "WELCOME BACK", "Offline");
                auto* panel = root.addComponent<Panel_OfflineIncome>();
                close->gameObject()->setActive(false); // the two buttons close it
                inkLabel(tf(&root), "Des", {0, 170}, {540, 56}, 36)->text = "YOUR CARS EARNED WHILE AWAY";
                GameObject* spot = uiNode(tf(&root), "Coins", {0, 40}, {200, 200});
                uiPicture(spot, "ui/showcase_spot");
                uiPicture(uiNode(tf(spot), "Gold", {0, 0}, {120, 120}), "ui/icon_gold@2x");
                panel->gold = uiLabel(uiNode(tf(&root), "Gold", {0, -90}, {520, 80}), 64, kGold, 3.5f);
                // In spite of its name, gainByDiamond receives the plain COLLECT button, which
                // shows no price. The other button offers the doubled amount.
                panel->gainByDiamond =
                    wordButton(tf(&root), "Collect", "ui/button_green", "COLLECT", {-140, -210});
                panel->gainByAd = priceButton(tf(&root), "CollectByAD", "ui/button_purple",
                                              "ui/icon_video@2x", "X2", {140, -210})
                                      .button;
            }};
}

// ---------------------------------------------------------------- unlock, level up, skip
engine::Prefab unlockEleTemplate() {
    return {kUnlockElePanel, true, true, [](GameObject& root) {
                // frame always makes a close button, so it is hidden again here and not handed to
                // the panel. The player leaves through one of the two CLAIM buttons, so the reward
                // cannot be passed over by closing.
                frame(root, {620, 700}, "NEW CAR!", "Car")->gameObject()->setActive(false);
                auto* panel = root.addComponent<Panel_UnlockEle>();
                panel->unlockEle = carStage(tf(&root), "Stage", {0, 120}, 320);
                panel->unlockEleName = inkLabel(tf(&root), "Name", {0, -40}, {540, 64}, 48);
                GameObject* reward = uiNode(tf(&root), "Reward", {0, -115}, {300, 70});
                uiPicture(uiNode(tf(reward), "Diamond", {-70, 0}, {64, 64}), "ui/icon_diamond@2x");
                panel->diamond =
                    uiLabel(uiNode(tf(reward), "Count", {50, 0}, {150, 64}), 48, Color::white(), 3.0f);
                // The number starts at the left end of its box, 13 from the diamond, whatever its
                // length. Centred, a short number would drift away from the picture.
                panel->diamond->alignment = Text::Alignment::MiddleLeft;
                panel->getBtn = wordButton(tf(&root), "ClaimCar", "ui/button_green", "CLAIM", {-140, -250});
                panel->getByADBtn = priceButton(tf(&root), "ClaimCarByAD", "ui/button_purple",
                                                "ui/icon_video@2x", "X2", {140, -250})
                                        .button;
            }};
}

engine::Prefab upgradeLevelTemplate() {
    return {
        kUpgradeLevelPanel, true, true, [](GameObject& root) {
            frame(root, {620, 660}, "LEVEL UP!", "Level")->gameObject()->setActive(false);
            auto* panel = root.addComponent<Panel_UpgradeLevel>();
            // The star is the parent of the level number, and its icon is created first, so the
            // number is drawn on top of it.
            GameObject* star = uiNode(tf(&root), "Star", {0, 120}, {230, 230});
            uiPicture(star, "ui/showcase_spot");
            uiPicture(uiNode(tf(star), "Icon", {0, 0}, {170, 170}), "ui/icon_star@2x");
            panel->newLevel =
                uiLabel(uiNode(tf(star), "Level", {0, -4}, {120, 80}), 64, Color::white(), 3.5f);
            inkLabel(tf(&root), "Des", {0, -20}, {540, 50}, 34)->text = "LEVEL REWARD";
            // Each reward is a group under one node, so its picture and its text are shown, hidden
            // or moved together. The panel receives the groups themselves, and for the diamonds
            // also the label with the amount.
            panel->newMapUnit = uiNode(tf(&root), "NewCell", {-110, -110}, {180, 80});
            uiPicture(uiNode(tf(panel->newMapUnit), "Cell", {-50, 0}, {72, 72}), "ui/icon_cell@2x");
            uiLabel(uiNode(tf(panel->newMapUnit), "Text", {48, 0}, {80, 56}), 44, Color::white(), 3.0f)
                ->text = "+1";
            panel->diamondObject = uiNode(tf(&root), "Diamonds", {0, -110}, {180, 80});
            uiPicture(uiNode(tf(panel->diamondObject), "Diamond", {-50, 0}, {64, 64}), "ui/icon_diamond@2x");
            panel->diamond = uiLabel(uiNode(tf(panel->diamondObject), "Count", {30, 0}, {110, 64}), 48,
                                     Color::white(), 3.0f);
            panel->getBtn = wordButton(tf(&root), "ClaimLevel", "ui/button_green", "CLAIM", {-140, -230});
            panel->getByADBtn = priceButton(tf(&root), "ClaimLevelByAD", "ui/button_purple",
                                            "ui/icon_video@2x", "X2", {140, -230})
                                    .button;
        }};
}

engine::Prefab skipUpgradeTemplate() {
    return {
        kSkipUpgradeLevelPanel, true, true, [](GameObject& root) {
            UIButton* close = frame(root, {660, 620}, "LEVEL SKIP", "Skip");
            auto* panel = root.addComponent<Panel_SkipUpgradeLevel>();
            panel->closeButton = close;
            // The two cars mirror each other at x = -165 and 165. With a size of 250 their boxes
            // end at -40 and 40, which leaves 80 for the arrow of 70. Level and name use the same
            // x as their car, so each side reads as one column.
            panel->curEleImage = carStage(tf(&root), "Current", {-165, 110}, 250);
            panel->upgradeEleImage = carStage(tf(&root), "Upgrade", {165, 110}, 250);
            // Just a picture: it borrows the play button's sprite as an arrow but gets no
            // UIButton.
            uiPicture(uiNode(tf(&root), "Arrow", {0, 110}, {70, 70}), "ui/button_play");
            panel->curEleLevel = uiLabel(uiNode(tf(&root), "CurLevel", {-165, -10}, {200, 50}), 40);
            panel->upgradeEleLevel = uiLabel(uiNode(tf(&root), "UpLevel", {165, -10}, {200, 50}), 40, kGold);
            panel->curEleName = inkLabel(tf(&root), "CurName", {-165, -65}, {270, 50}, 34);
            panel->upgradeEleName = inkLabel(tf(&root), "UpName", {165, -65}, {270, 50}, 34);
            panel->confirmBtn = priceButton(tf(&root), "SkipByAD", "ui/button_purple", "ui/icon_video@2x",
                                            "UPGRADE", {0, -200}, {340, 110})
                                    .button;
        }};
}

// ---------------------------------------------------------------- car carousel
constexpr float kCardSize = 200.0f;
// Size and gap set the width of the view as well as the spacing in the list, so the two agree when
// a number is changed here. Three cards and two gaps make 3 * 200 + 2 * 20 = 640, which fits the
// panel's width of 680.
constexpr float kCardGap = 20.0f;

engine::Prefab carCardTemplate() {
    return {"CarCard", true, true, [](GameObject& root) {
                // The card's root must be as wide as the list's itemSize, and both come from
                // kCardSize.
                root.rectTransform()->setSizeDelta({kCardSize, kCardSize});
                auto* card = root.addComponent<Item_SelectComposeEle>();
                // The picture's box is 260 x 195 on a card of 200, so it stands out by 30 on each
                // side, across the gap and 10 into the next card. Neighbouring cars may so come
                // close to each other, while the height still fits the card.
                GameObject* icon = uiNode(tf(&root), "Icon", {0, 0}, {kCardSize * 1.3f, kCardSize * 0.975f});
                card->mIcon = icon->addComponent<engine::Image>();
                card->mIcon->raycastTarget = false;
                card->mIcon->preserveAspect = true;
            }};
}

engine::Prefab selectComposeEleTemplate() {
    return {kSelectComposeElePanel, true, true, [](GameObject& root) {
                UIButton* close = frame(root, {680, 640}, "CHOOSE YOUR CAR", "Carousel");
                auto* panel = root.addComponent<Panel_SelectComposeEle>();
                panel->closeButton = close;
                uiPicture(uiNode(tf(&root), "Spot", {0, 110}, {300, 300}), "ui/showcase_spot");
                GameObject* view =
                    uiNode(tf(&root), "CarouselList", {0, 110}, {3 * kCardSize + 2 * kCardGap, 260});
                // The cards' pictures have raycastTarget off, so without this image a drag over
                // them would find nothing to hold.
                view->addComponent<engine::Image>()->color = Color::clear(); // catches the drags
                // Cuts the cards off at the edges of the view; without it the ones scrolled out
                // would be drawn across the panel and beyond.
                view->addComponent<engine::RectMask>();
                auto* list = view->addComponent<engine::ListView>();
                list->direction = engine::ListView::Direction::Horizontal;
                list->itemSize = kCardSize;
                list->spacing = kCardGap;
                // The list comes to rest on a card and not between two, which suits a panel that
                // shows one car's level and name below.
                list->snap = true;
                panel->mLoopListView = list;
                // The list's cards are made from this Prefab by the panel, not here, so the view
                // starts out empty.
                panel->itemTemplate = carCardTemplate();
                panel->mLevelText = uiLabel(uiNode(tf(&root), "Level", {0, -50}, {200, 50}), 40, kGold);
                panel->mNameText = inkLabel(tf(&root), "Name", {0, -105}, {560, 60}, 44);
                panel->selectBtn =
                    wordButton(tf(&root), "DriveThisCar", "ui/button_green", "DRIVE", {0, -215}, {280, 110});
                // Takes the same place and size as the DRIVE button, so just one of the two should
                // be visible. It is a gray picture with a lock and, in spite of its name, has no
                // UIButton: it tells the player that the car cannot be chosen yet. It starts
                // hidden.
                panel->unlockBtn = uiNode(tf(&root), "Locked", {0, -215}, {280, 110});
                uiPicture(panel->unlockBtn, "ui/button_gray");
                uiPicture(uiNode(tf(panel->unlockBtn), "Lock", {-70, 5}, {60, 60}), "ui/icon_lock@2x");
                uiLabel(uiNode(tf(panel->unlockBtn), "Label", {30, 6}, {150, 60}), 40)->text = "LOCKED";
                panel->unlockBtn->setActive(false);
            }};
}

// ---------------------------------------------------------------- new cell
engine::Prefab unlockMapUnitTemplate() {
    return {kUnlockMapUnitPanel, true, true, [](GameObject& root) {
                // The close button is hidden here too, which leaves GREAT as the one visible
                // button.
                frame(root, {600, 560}, "NEW SPACE!", "Cell")->gameObject()->setActive(false);
                auto* panel = root.addComponent<Panel_UnlockMewMapUnit>();
                GameObject* spot = uiNode(tf(&root), "Spot", {0, 90}, {240, 240});
                uiPicture(spot, "ui/showcase_spot");
                auto* cell = uiNode(tf(spot), "Cell", {0, 0}, {150, 150})->addComponent<engine::Image>();
                cell->setSprite(engine::Resources::loadSprite("ui/icon_cell@2x"));
                cell->raycastTarget = false;
                // The field names match those of the new car panel, but here the picture and the
                // text are fixed, so both are filled in at once.
                panel->unlockEle = cell;
                panel->unlockEleName = inkLabel(tf(&root), "Name", {0, -70}, {520, 56}, 38);
                panel->unlockEleName->text = "ONE MORE PARKING CELL";
                panel->getBtn = wordButton(tf(&root), "ClaimCell", "ui/button_green", "GREAT", {0, -190});
            }};
}

} // namespace

std::vector<UIPanelDetail> boostPanels() {
    std::vector<UIPanelDetail> list;
    // The same constant is used here as the panel's name and in the template as the Prefab's name;
    // keep the two equal when adding or renaming a panel. No node is created at this point: the
    // list only stores the callbacks, so making it is cheap.
    list.push_back(detail(kRamdomGiftPanel, ramdomGiftTemplate()));
    list.push_back(detail(kTurntablePanel, turntableTemplate()));
    list.push_back(detail(kDoubleIncomePanel, doubleIncomeTemplate()));
    list.push_back(detail(kAutoMergePanel, autoMergeTemplate()));
    list.push_back(detail(kOfflineIncomePanel, offlineIncomeTemplate()));
    list.push_back(detail(kUnlockElePanel, unlockEleTemplate()));
    list.push_back(detail(kUpgradeLevelPanel, upgradeLevelTemplate()));
    list.push_back(detail(kSkipUpgradeLevelPanel, skipUpgradeTemplate()));
    list.push_back(detail(kSelectComposeElePanel, selectComposeEleTemplate()));
    list.push_back(detail(kUnlockMapUnitPanel, unlockMapUnitTemplate()));
    return list;
}

} // namespace roadlet

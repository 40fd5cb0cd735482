/*
 * Builds the sign-in panel as a Prefab: seven day cards in two rows, and below them an area used
 * in turn by the gift buttons and by the countdown with its tip. The helpers create the pictures,
 * labels and buttons, and the lambda in signinPanel stores pointers to them in Panel_Signin and
 * the UI_SigninCell components. Parts for a state that does not apply yet, such as today's shine,
 * the taken cover and the countdown, are built inactive.
 */
#include "garage/SigninPanels.h"

#include "engine/GameObject.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "garage/Panel_Signin.h"
#include "garage/UI_SigninCell.h"
#include "ui/UIButton.h"

#include <string>

namespace roadlet {
namespace {

using namespace engine;

constexpr std::uint32_t kInkSoft = 0x46506e;
constexpr Vector2 kFrameSize{660, 880};
constexpr Vector2 kCardSize{140, 180};
// A card's width of 140 and a gap of 12. Four cards take 3 * 152 + 140 = 596 of the frame's 660
// units, leaving 32 at each side.
constexpr float kCardStep = 152.0f;

Image* icon(Transform* parent, const char* name, const char* sprite, Vector2 position, float size) {
    Image* image = uiPicture(uiNode(parent, name, position, {size, size}), sprite);
    image->preserveAspect = true;
    return image;
}

Text* inkLabel(Transform* parent, const char* name, Vector2 position, Vector2 size, int fontSize,
               const char* text = "") {
    Text* label = uiLabel(uiNode(parent, name, position, size), fontSize, Color::hex(kGarageInk), 0.0f);
    label->text = text;
    return label;
}

// A glossy button with an icon at its left and a caption beside it.
UIButton* button(Transform* parent, const char* name, const char* sprite, Vector2 position, Vector2 size,
                 const char* iconSprite, const char* caption, Handle<Text>* label) {
    GameObject* object = uiNode(parent, name, position, size);
    uiPicture(object, sprite, true);
    // For a 460 x 124 button the icon is 76.88 wide with its centre at x -167.56, and the caption
    // fills the rest from -125.12 to 208. A longer caption has to fit that width, since the font
    // size follows only the height.
    float iconSize = size.y * 0.62f;
    float x = -size.x * 0.5f + 24.0f + iconSize * 0.5f;
    icon(&object->transform(), "Icon", iconSprite, {x, 5}, iconSize);
    float textLeft = x + iconSize * 0.5f + 4.0f;
    float textRight = size.x * 0.5f - 22.0f;
    Text* text = uiLabel(uiNode(&object->transform(), "Caption", {(textLeft + textRight) * 0.5f, 6},
                                {textRight - textLeft, size.y * 0.5f}),
                         static_cast<int>(size.y * 0.4f), Color::white(), 3.0f);
    // The caption also goes back to the caller through `label`, which is written without a check
    // and so must not be null.
    text->text = caption;
    *label = text;
    return object->addComponent<UIButton>();
}

// One day card. Drawn in this order: the plain card, today's look over it, the texts and the
// diamonds, and last the cover of a taken day with its tick, so that a taken day shows dimmed.
UI_SigninCell* dayCard(Transform* parent, int index, Vector2 position, Vector2 size) {
    // Index 0 becomes "Day1". The string is a temporary that lives until the end of this
    // statement, so the pointer passed to uiNode is valid only during the call.
    GameObject* card = uiNode(parent, ("Day" + std::to_string(index + 1)).c_str(), position, size);
    uiPicture(card, "ui/signin_card");
    auto* cell = card->addComponent<UI_SigninCell>();
    Transform* t = &card->transform();

    // Holds both the glow and today's card, so one setActive switches the whole look. The glow is
    // 40 wider and 10 higher than the card and is made first, so only its rim shows around it.
    GameObject* shine = uiNode(t, "Shine", {}, size);
    Image* glow =
        uiPicture(uiNode(&shine->transform(), "Glow", {0, -12}, {size.x + 40, size.y + 10}), "ui/glow");
    glow->color = Color::hex(0xffe27a, 0.8f);
    uiPicture(uiNode(&shine->transform(), "Card", {}, size), "ui/signin_card_today");
    shine->setActive(false);
    cell->shine = shine;

    cell->dayText = uiLabel(uiNode(t, "DayText", {0, size.y * 0.5f - 30.0f}, {size.x - 28, 34}), 28,
                            Color::white(), 2.5f);
    const bool big = index == Panel_Signin::kDays - 1;
    if (big) {
        // The seventh day: a heap of diamonds.
        icon(t, "IconLeft", "ui/icon_diamond@2x", {-52, -4}, 64);
        icon(t, "IconRight", "ui/icon_diamond@2x", {52, -4}, 64);
        // The large middle diamond is made last, so it overlaps the inner edges of the two beside
        // it.
        icon(t, "Icon", "ui/icon_diamond@2x", {0, 4}, 84);
    } else {
        icon(t, "Icon", "ui/icon_diamond@2x", {0, 2}, 72);
    }
    cell->numText = uiLabel(uiNode(t, "NumText", {0, -size.y * 0.5f + 34.0f}, {size.x - 30, 40}), 34,
                            Color::hex(0x3fa9f5), 2.5f);

    GameObject* got = uiNode(t, "GotBg", {}, size);
    Image* cover = uiPicture(got, "ui/signin_card_got");
    // At 0.78 opacity the cover lets the texts and diamonds below show through faintly. The tick
    // is a separate picture and keeps its full strength.
    cover->color = Color{1.0f, 1.0f, 1.0f, 0.78f};
    icon(&got->transform(), "Tick", "ui/icon_check@2x", {0, -6}, 92);
    got->setActive(false);
    cell->gotBgGO = got;
    return cell;
}

Prefab signinPanel() {
    return Prefab{
        Panel_Signin::kPanelName, true, true, [](GameObject& root) {
            root.rectTransform()->setSizeDelta(kFrameSize);
            GameObject* frameObject = uiNode(&root.transform(), "Frame", {0, -20}, kFrameSize);
            uiPicture(frameObject, "ui/panel_bg");
            Transform* body = &frameObject->transform();
            // The centre is at y 434 and the frame's top at 440, so the ribbon stands 46 units
            // above the frame.
            GameObject* ribbon = uiNode(body, "Ribbon", {0, kFrameSize.y * 0.5f - 6.0f}, {470, 104});
            uiPicture(ribbon, "ui/panel_header");
            uiLabel(uiNode(&ribbon->transform(), "Title", {0, 9}, {330, 66}), 52, Color::white(), 3.5f)
                ->text = "DAILY GIFT";
            icon(body, "Calendar", "ui/icon_calendar@2x", {-258, kFrameSize.y * 0.5f - 84.0f}, 64);
            inkLabel(body, "Hint", {24, kFrameSize.y * 0.5f - 86.0f}, {480, 40}, 30, "SIGN IN EVERY DAY!")
                ->color = Color::hex(kInkSoft);

            auto* panel = root.addComponent<Panel_Signin>();
            const float topRow = 206.0f;
            // 206 - 180 - 22 = 4, which leaves a gap of 22 between the rows.
            const float bottomRow = topRow - kCardSize.y - 22.0f;
            for (int i = 0; i < 4; ++i) {
                // Subtracting 1.5 centres four columns on the frame: x is -228, -76, 76 and 228.
                float x = (static_cast<float>(i) - 1.5f) * kCardStep;
                panel->days[static_cast<std::size_t>(i)] = dayCard(body, i, {x, topRow}, kCardSize);
            }
            for (int i = 4; i < 6; ++i) {
                // Days five and six reuse the first two columns, so they stand right under days
                // one and two.
                float x = (static_cast<float>(i - 4) - 1.5f) * kCardStep;
                panel->days[static_cast<std::size_t>(i)] = dayCard(body, i, {x, bottomRow}, kCardSize);
            }
            // Two cards and the gap between them: 152 + 140 = 292. Centred at x 152 the card runs
            // from 6 to 298, exactly the outer edges of the third and fourth columns.
            const float wideWidth = kCardStep + kCardSize.x;
            panel->days[6] = dayCard(body, 6, {kCardStep, bottomRow}, {wideWidth, kCardSize.y});

            // Today's gift: take it, or take twice as much for a video.
            GameObject* group = uiNode(body, "GetButtons", {0, -226}, {600, 260});
            // The panel holds the group as well as its buttons, so both can be hidden with one
            // call.
            panel->getBtnGroup = group;
            panel->doubleGetBtn =
                button(&group->transform(), "SigninDoubleButton", "ui/button_purple", {0, 56}, {460, 124},
                       "ui/icon_video@2x", "GET x2", &panel->doubleGetText);
            panel->normalGetBtn = button(&group->transform(), "SigninGetButton", "ui/button_green", {0, -76},
                                         {300, 104}, "ui/icon_diamond@2x", "GET", &panel->normalGetText);

            // Once taken: the time to the next day's gift.
            GameObject* countDown = uiNode(body, "CountDown", {0, -170}, {600, 150});
            inkLabel(&countDown->transform(), "Label", {0, 40}, {520, 40}, 30, "NEXT GIFT IN")->color =
                Color::hex(kInkSoft);
            icon(&countDown->transform(), "Clock", "ui/icon_clock@2x", {-150, -22}, 70);
            Text* time = uiLabel(uiNode(&countDown->transform(), "Time", {30, -20}, {280, 70}), 60,
                                 Color::hex(kGarageGold), 3.5f);
            // Only a first text, until the panel writes the remaining time.
            time->text = "24:00:00";
            panel->countDownTime = time;
            panel->countDownGO = countDown;
            // The countdown lies at the same height as the double button, y -170, so it must not
            // be visible together with the button group.
            countDown->setActive(false);
            GameObject* tip = uiNode(body, "ConfirmTip", {0, -300}, {560, 50});
            inkLabel(&tip->transform(), "Text", {}, {560, 50}, 34, "COME BACK TOMORROW!");
            // The tip at y -300 likewise falls on the GET button, whose centre is at -226 - 76 =
            // -302.
            tip->setActive(false);
            panel->confirmTip = tip;

            // Made last, so it is drawn over the frame's corner, which it passes by 14 units to
            // the right and at the top.
            GameObject* close = uiNode(body, "SigninCloseButton",
                                       {kFrameSize.x * 0.5f - 24.0f, kFrameSize.y * 0.5f - 24.0f}, {76, 76});
            uiPicture(close, "ui/button_close", true);
            panel->closeButton = close->addComponent<UIButton>();
        }};
}

} // namespace

// Returns a new list with one entry, unlike addShopPanelDetails, which appends to the caller's
// list.
std::vector<UIPanelDetail> signinPanelDetails() {
    UIPanelDetail entry;
    entry.panel = signinPanel();
    entry.ChangePanelName();
    return {entry};
}

} // namespace roadlet

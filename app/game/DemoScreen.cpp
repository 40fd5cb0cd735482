// The demo screen: the UI framework at work before the game's own screens exist. A title, a
// scrolling list of deliveries, buttons that open a panel over a dimming cover and show a tip.

#include "GameApp.h"
#include "PlaytestRunner.h"
#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "state/ToolUtils.h"

#include <functional>
#include <string>

namespace roadlet::app {
namespace {

using namespace engine;

// A pressable picture: shrinks a little while held, clicks with a sound.
class DemoButton : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    // May be left empty: a press then still shrinks and sounds but does nothing else, which is
    // what the cover relies on.
    std::function<void()> onClick;
    void OnPointerDown(PointerEventData&) override {
        // Stops a release animation that is still running, so that two tweens don't pull the scale
        // in different directions.
        Tweens::kill(transform());
        Tweens::scale(transform(), 0.93f, 0.08f).setUpdate(true);
    }
    void OnPointerUp(PointerEventData&) override {
        Tweens::kill(transform());
        // The target is the absolute scale 1, so a press cut short at any point still ends at full
        // size; quick repeated presses can't leave the button smaller. `OutBack` overshoots
        // slightly before it settles.
        Tweens::scale(transform(), 1.0f, 0.12f).setEase(Ease::OutBack).setUpdate(true);
    }
    void OnPointerClick(PointerEventData&) override {
        Audio::playSound("click");
        if (onClick) {
            onClick();
        }
    }
};

// Makes a child of `parent` under the given name. The names matter in this screen, because later
// code finds some of these objects again by their path.
GameObject* picture(Transform* parent, const std::string& name, const char* sprite, Vector2 position,
                    Vector2 size) {
    GameObject* o = GameObject::createUI(name, parent);
    o->rectTransform()->setAnchoredPosition(position);
    o->rectTransform()->setSizeDelta(size);
    Image* image = o->addComponent<Image>();
    image->setSprite(Resources::loadSprite(sprite));
    return o;
}

Text* label(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, int fontSize, Color color = Color::white()) {
    GameObject* o = GameObject::createUI(name, parent);
    o->rectTransform()->setAnchoredPosition(position);
    o->rectTransform()->setSizeDelta(size);
    Text* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bestFit = true;
    t->minSize = 12;
    // Light letters get a dark rim to stand out on pictures.
    bool light = color.r + color.g + color.b > 2.0f;
    // The limit is a channel sum of 2. The orange 0xf4a261 used for the panel's amount comes to
    // about 1.97 and so stays without a rim, while white, at 3, gets one.
    t->outlineWidth = light ? 2.0f : 0.0f;
    t->outlineColor = Color::hex(0x1d3557, 0.85f);
    return t;
}

// The handler is moved into the `DemoButton`, which owns it from then on, so whatever it captures
// must live as long as the button.
GameObject* button(Transform* parent, const std::string& name, const char* sprite, const std::string& text,
                   Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject* o = picture(parent, name, sprite, position, size);
    o->addComponent<DemoButton>()->onClick = std::move(onClick);
    label(&o->transform(), "Label", text, {0, 6}, {size.x - 30, size.y - 30}, 38);
    return o;
}

void stretch(GameObject* o) {
    o->rectTransform()->stretchToParent();
}

// Shows a short message that rises from y -120 to 120 and removes itself; the caller keeps
// nothing. Tips are found by the dump section through the name "Tip" and their place directly
// under the canvas.
void showTip(Transform* layer, const std::string& text) {
    GameObject* tip = picture(layer, "Tip", "ui/tip_bg", {0, -120}, {420, 80});
    auto* group = tip->addComponent<CanvasGroup>();
    // Without this the tip would catch presses meant for what lies below it.
    group->blocksRaycasts = false;
    label(&tip->transform(), "Text", text, {0, 2}, {380, 56}, 34);
    Tweens::anchorPosY(tip->rectTransform(), 120.0f, 1.2f).setEase(Ease::OutCubic).setUpdate(true);
    // Starts 0.9 s in and ends at 1.3 s, once the 1.2 s rise is over, and its completion destroys
    // the tip. The callbacks hold raw pointers, so nothing else should destroy the tip before
    // then.
    Tweens::to<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.4f)
        .setDelay(0.9f)
        .setUpdate(true)
        .onComplete([tip] { GameObject::destroy(tip); });
}

} // namespace

// Builds the whole screen in one go and keeps its state in the objects themselves: whether the
// cover is active is what says if the panel is open. The button handlers and the dump section stay
// behind and run after this function has returned, so they capture pointers by value or look
// objects up again.
void buildDemoScreen() {
    // Created only if none exists yet, so building the screen after something else has made one
    // doesn't add a second.
    if (GameObject::find("EventSystem") == nullptr) {
        GameObject::create("EventSystem")->addComponent<EventSystem>();
    }
    // The lookups by path below all start with this name, so renaming it means changing them as
    // well.
    GameObject* root = GameObject::createUI("DemoCanvas");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    Transform* layer = &root->transform();

    GameObject* background = picture(layer, "Background", "ui/bg_menu", {}, {720, 1280});
    stretch(background);
    background->getComponent<Image>()->raycastTarget = false;
    picture(layer, "Title", "ui/panel_header", {0, 530}, {520, 120});
    // Finds the title just created by its path, so its name and parent must stay in step with the
    // line above.
    label(&GameObject::find("DemoCanvas/Title")->transform(), "Text", "ROADLET", {0, 8}, {440, 80}, 64);

    // The list of deliveries: a framed, clipped view that scrolls.
    GameObject* frame = picture(layer, "ListFrame", "ui/panel_bg", {0, 40}, {640, 760});
    GameObject* view = GameObject::createUI("List", &frame->transform());
    view->rectTransform()->stretchToParent();
    view->rectTransform()->setOffsetMin({28, 28});
    view->rectTransform()->setOffsetMax({-28, -28});
    view->addComponent<Image>()->color = Color::clear(); // catches the drags
    view->addComponent<RectMask>();
    auto* list = view->addComponent<ListView>();
    // The same 110 as the row height in the builder below; changing one without the other would
    // make rows overlap or drift apart.
    list->itemSize = 110;
    list->spacing = 12;
    list->padding = 6;
    // Builds one row for a zero-based index, which is shown to the player as index + 1. The row's
    // own picture takes no touches, leaving drags to the clear image on the list view.
    list->init(60, [](ListView& lv, int index) {
        GameObject* row = picture(lv.content(), "Row" + std::to_string(index), "ui/list_row", {}, {560, 110});
        row->getComponent<Image>()->raycastTarget = false;
        picture(&row->transform(), "Icon", index % 3 == 0 ? "ui/icon_diamond" : "ui/icon_gold", {-220, 0},
                {64, 64});
        label(&row->transform(), "Name", "DELIVERY #" + std::to_string(index + 1), {20, 16}, {320, 44}, 34,
              Color::hex(0x1d3557))
            ->alignment = Text::Alignment::MiddleLeft;
        // Grows roughly with the cube of the row number: index 1 gives 97 * 2 * 2 * 4 = 1552 and
        // index 4 gives 97 * 5 * 5 * 7 = 16975.
        BigInteger reward =
            BigInteger(97) * BigInteger(index + 1) * BigInteger(index + 1) * BigInteger(index + 3);
        label(&row->transform(), "Reward", "+$" + ToolUtils::formatBigIntger(reward), {20, -22}, {320, 36},
              30, Color::hex(0xe76f51))
            ->alignment = Text::Alignment::MiddleLeft;
        return row;
    });

    // A panel over a dimming cover.
    GameObject* cover = GameObject::createUI("Cover", layer);
    stretch(cover);
    cover->addComponent<Image>()->color = Color(0, 0, 0, 0.65f);
    // Has no `onClick`, so pressing beside the panel doesn't close it; only the OK button does.
    cover->addComponent<DemoButton>(); // swallows touches behind the panel
    GameObject* panel = picture(&cover->transform(), "Panel", "ui/panel_bg", {0, 0}, {600, 520});
    picture(&panel->transform(), "Header", "ui/panel_header", {0, 250}, {440, 100});
    label(&panel->transform().find("Header")->gameObject()->transform(), "Text", "WELL DONE!", {0, 8},
          {380, 70}, 48);
    label(&panel->transform(), "Body", "Your delivery arrived on time.", {0, 60}, {500, 60}, 36,
          Color::hex(0x1d3557));
    picture(&panel->transform(), "Coin", "ui/icon_gold", {-60, -40}, {72, 72});
    label(&panel->transform(), "Amount", ToolUtils::formatBigIntger(BigInteger(123456)), {40, -40}, {160, 60},
          44, Color::hex(0xf4a261));
    // The panel starts closed. Hiding the cover hides the panel with it, as the panel is its
    // child.
    cover->setActive(false);
    // Slides the panel out towards 720 and hides the cover only when the slide is done; hiding it
    // at once would cut the animation off. At an offset of 720 the 600-wide panel lies fully
    // outside a 720-wide layout.
    auto closePanel = [cover, panel] {
        Tweens::anchorPosX(panel->rectTransform(), 720.0f, 0.25f)
            .setEase(Ease::InBack)
            .setUpdate(true)
            .onComplete([cover] { cover->setActive(false); });
    };
    button(&panel->transform(), "Ok", "ui/button_green", "OK", {0, -170}, {260, 100}, closePanel);
    auto openPanel = [cover, panel] {
        // Activated first, so that the slide is visible from its start.
        cover->setActive(true);
        // A close leaves the panel at x 720, so each opening puts it back at -720. It therefore
        // always comes in from one side and leaves by the other.
        panel->rectTransform()->setAnchoredPosition({-720, 0});
        Tweens::anchorPosX(panel->rectTransform(), 0.0f, 0.25f).setEase(Ease::OutBack).setUpdate(true);
        Audio::playSound("unlockEle");
    };

    // Looks everything up by path at each dump instead of keeping pointers, so a missing canvas or
    // list gives zeros, not a stale access.
    PlaytestRunner::addDumpSection("demo", [] {
        GameObject* c = GameObject::find("DemoCanvas/Cover");
        GameObject* tipLayer = GameObject::find("DemoCanvas");
        int tips = 0;
        if (tipLayer != nullptr) {
            for (Transform* child : tipLayer->transform().children()) {
                // Skips tips whose fade has ended but which are still listed as children until
                // they are really removed.
                tips += child->gameObject()->name() == "Tip" && !child->gameObject()->destroyRequested();
            }
        }
        auto* lv = GameObject::find("DemoCanvas/ListFrame/List");
        ListView* l = lv != nullptr ? lv->getComponent<ListView>() : nullptr;
        return nlohmann::json{{"panelOpen", c != nullptr},
                              {"tips", tips},
                              {"listScroll", l != nullptr ? l->scrollPosition() : 0.0f}};
    });
    button(layer, "OpenPanel", "ui/button_blue", "OPEN PANEL", {-160, -480}, {300, 110}, openPanel);
    button(layer, "ShowTip", "ui/button_orange", "SHOW TIP", {160, -480}, {300, 110},
           [layer] { showTip(layer, "NO EMPTY POS"); });
    // The two buttons above were added after the cover and would otherwise lie over it. Moving the
    // cover to the end puts it over them, so they are dimmed and can't be pressed while the panel
    // is open.
    cover->transform().setAsLastSibling();
    Audio::playMusic("garage");
}

} // namespace roadlet::app

// "DemoScene": the UI framework at work, as a sample. A title, a scrolling list of deliveries, a
// panel opened through the panel system over its dimming cover, a floating reward text and a tip.

#include "GameScenes.h"
#include "SceneContext.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIJumpScore.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPanelSelfBase.h"

#include <functional>
#include <string>

namespace roadlet::app {
namespace {

using namespace engine;

// The key that ties the registered template to the `Show` call; both must use the same name.
constexpr const char* kDemoPanel = "demoPanel";

// Building block for everything visible here: a UI child of `parent` with its place, size and
// sprite set. It returns the object so that callers can hang more children or components on it.
GameObject* picture(Transform* parent, const std::string& name, const char* sprite, Vector2 position,
                    Vector2 size) {
    GameObject* o = GameObject::createUI(name, parent);
    o->rectTransform()->setAnchoredPosition(position);
    o->rectTransform()->setSizeDelta(size);
    o->addComponent<Image>()->setSprite(Resources::loadSprite(sprite));
    return o;
}

// Returns the `Text` so that a caller can adjust it further, as the list rows do with their
// alignment.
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
    // The channels run from 0 to 1, so white sums to 3 and gets the rim, while the dark blue
    // 0x1d3557 sums to about 0.66 and gets none.
    t->outlineWidth = light ? 2.0f : 0.0f;
    t->outlineColor = Color::hex(0x1d3557, 0.85f);
    return t;
}

// The label is 30 smaller than the button in both directions, so a 300 by 110 button leaves 270 by
// 80 for its text. The caller attaches the action to the returned `UIButton`.
UIButton* button(Transform* parent, const std::string& name, const char* sprite, const std::string& text,
                 Vector2 position, Vector2 size) {
    GameObject* o = picture(parent, name, sprite, position, size);
    label(&o->transform(), "Label", text, {0, 6}, {size.x - 30, size.y - 30}, 38);
    return o->addComponent<UIButton>();
}

// The demo's panel: a framed reward window whose button closes it and pays a floating "+$" text.
class DemoPanel : public UIPanelSelfBase {
public:
    Text* amount = nullptr;
    void Awake() override {
        UIPanelSelfBase::Awake();
        // Runs when closing has finished. The callback captures nothing and looks the canvas up
        // again, so it doesn't depend on the panel's members; with no canvas the text is skipped
        // and the sound still plays. The amount is the same fixed 123456 that the template prints
        // on the panel, so the two must be changed together.
        onCloseFinish.add(
            [] {
                if (UICanvas* ui = UICanvas::Instance()) {
                    UIJumpScore::ShowText("+$" + ToolUtils::formatBigIntger(BigInteger(123456)), ui->uiLayer)
                        .SetSpawn(Vector2{0, 0})
                        .SetColor(Color::hex(0xffd166));
                }
                Audio::playSound("soundAddCounts");
            },
            this);
    }
};

// Returns a recipe and builds nothing itself: the lambda fills whatever root object it is handed.
// It also wires up `closeButton`, which is what makes CLAIM close the panel.
Prefab demoPanelTemplate() {
    return Prefab{kDemoPanel, true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({600, 520});
                      root.addComponent<Image>()->setSprite(Resources::loadSprite("ui/panel_bg"));
                      GameObject* header =
                          picture(&root.transform(), "Header", "ui/panel_header", {0, 250}, {440, 100});
                      label(&header->transform(), "Text", "WELL DONE!", {0, 8}, {380, 70}, 48);
                      label(&root.transform(), "Body", "Your delivery arrived on time.", {0, 60}, {500, 60},
                            36, Color::hex(0x1d3557));
                      picture(&root.transform(), "Coin", "ui/icon_gold", {-60, -40}, {72, 72});
                      auto* panel = root.addComponent<DemoPanel>();
                      panel->amount =
                          label(&root.transform(), "Amount", ToolUtils::formatBigIntger(BigInteger(123456)),
                                {40, -40}, {160, 60}, 44, Color::hex(0xe76f51));
                      panel->closeButton =
                          button(&root.transform(), "Ok", "ui/button_green", "CLAIM", {0, -170}, {260, 100});
                  }};
}

// Each call makes its own tip object, so quick presses give several tips at once, each with its
// own movement and end.
void showTip(Transform* layer, const std::string& text) {
    GameObject* tip = picture(layer, "Tip", "ui/tip_bg", {0, -120}, {420, 80});
    auto* group = tip->addComponent<CanvasGroup>();
    // Lets touches pass through the tip to the buttons and the list under it.
    group->blocksRaycasts = false;
    label(&tip->transform(), "Text", text, {0, 2}, {380, 56}, 34);
    Tweens::anchorPosY(tip->rectTransform(), 120.0f, 1.2f).setEase(Ease::OutCubic).setUpdate(true);
    // The fade waits 0.9 s and takes 0.4 s, so the tip is gone after 1.3 s, just after its 1.2 s
    // rise has ended. Destroying it from the fade's completion is what removes it; if the fade
    // were made shorter than the rise, the object would vanish while still moving.
    Tweens::to<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.4f)
        .setDelay(0.9f)
        .setUpdate(true)
        .onComplete([tip] { GameObject::destroy(tip); });
}

void registerDemoDump(SceneContext& context, GameObject* screen, ListView* list) {
    // The dump callback can outlive the scene, so it holds handles instead of raw pointers. Once
    // an object is gone its handle yields null, and the section reports no tips and a scroll of 0.
    Handle<GameObject> screenHandle(screen);
    Handle<ListView> listHandle(list);
    context.addDumpSection("demo", [screenHandle, listHandle] {
        int tips = 0;
        if (GameObject* shown = screenHandle.get()) {
            for (Transform* child : shown->transform().children()) {
                // A tip marked for destruction may still be among the children, so it is left out
                // of the count. The match is by the object name that `showTip` gives. Each match
                // adds 1, as the condition is a bool.
                tips += child->gameObject()->name() == "Tip" && !child->gameObject()->destroyRequested();
            }
        }
        ListView* view = listHandle.get();
        return nlohmann::json{{"panelOpen", UIPanelManager::CountOfShownPanel() > 0},
                              {"tips", tips},
                              {"listScroll", view != nullptr ? view->scrollPosition() : 0.0f}};
    });
}

} // namespace

// Sets up the shared UI parts first, jump score templates and the panel container, because the
// buttons made at the end depend on them when pressed.
void buildDemoScene(SceneContext& context) {
    UICanvas* ui = &context.ui();
    UIJumpScore::RegisterTemplates();
    std::vector<UIPanelDetail> panels(1);
    panels[0].panelName = kDemoPanel;
    panels[0].panel = demoPanelTemplate();
    GameObject::createUI("PanelContainer", &ui->gameObject()->transform())
        ->addComponent<UIPanelContainer>(std::move(panels), PanelShowType::cover);

    GameObject* screen = GameObject::createUI("DemoScreen", ui->uiLayer);
    screen->rectTransform()->stretchToParent();
    screen->transform().setAsFirstSibling(); // under the panels and their cover
    Transform* layer = &screen->transform();

    GameObject* background = picture(layer, "Background", "ui/bg_menu", {}, {720, 1280});
    background->rectTransform()->stretchToParent();
    // The full-size background would otherwise be a target for touches itself.
    background->getComponent<Image>()->raycastTarget = false;
    GameObject* title = picture(layer, "Title", "ui/panel_header", {0, 530}, {520, 120});
    label(&title->transform(), "Text", "ROADLET", {0, 8}, {440, 80}, 64);

    // The list of deliveries: a framed, clipped view that scrolls.
    GameObject* frame = picture(layer, "ListFrame", "ui/panel_bg", {0, 40}, {640, 760});
    GameObject* view = GameObject::createUI("List", &frame->transform());
    view->rectTransform()->stretchToParent();
    // The insets of 28 on each side keep the rows inside the drawn frame: 640 by 760 leaves 584 by
    // 704, wide enough for the 560-wide rows.
    view->rectTransform()->setOffsetMin({28, 28});
    view->rectTransform()->setOffsetMax({-28, -28});
    view->addComponent<Image>()->color = Color::clear(); // catches the drags
    view->addComponent<RectMask>();
    auto* list = view->addComponent<ListView>();
    // Must match the height of 110 that the row builder uses. With the spacing of 12, rows start
    // 122 apart, so the 704-high view shows about six of the 60.
    list->itemSize = 110;
    list->spacing = 12;
    list->padding = 6;
    // Called with a zero-based index and must return the new row, parented to the list's content.
    // The row gets no position of its own here.
    list->init(60, [](ListView& lv, int index) {
        GameObject* row = picture(lv.content(), "Row" + std::to_string(index), "ui/list_row", {}, {560, 110});
        row->getComponent<Image>()->raycastTarget = false;
        // Every third row from the first has the diamond: indexes 0, 3, 6 and so on.
        picture(&row->transform(), "Icon", index % 3 == 0 ? "ui/icon_diamond" : "ui/icon_gold", {-220, 0},
                {64, 64});
        label(&row->transform(), "Name", "DELIVERY #" + std::to_string(index + 1), {20, 16}, {320, 44}, 34,
              Color::hex(0x1d3557))
            ->alignment = Text::Alignment::MiddleLeft;
        // With n as the number shown on the row, this is 97 * n * n * (n + 2): 291 for the first
        // row, 116400 for the tenth and 21650400 for the last, which gives the formatter amounts
        // of very different lengths.
        BigInteger reward =
            BigInteger(97) * BigInteger(index + 1) * BigInteger(index + 1) * BigInteger(index + 3);
        label(&row->transform(), "Reward", "+$" + ToolUtils::formatBigIntger(reward), {20, -22}, {320, 36},
              30, Color::hex(0xe76f51))
            ->alignment = Text::Alignment::MiddleLeft;
        return row;
    });

    registerDemoDump(context, screen, list);

    button(layer, "OpenPanel", "ui/button_blue", "OPEN PANEL", {-160, -480}, {300, 110})->onClick.add([] {
        UIPanelManager::Show<DemoPanel>(kDemoPanel);
        Audio::playSound("unlockEle");
    });
    // The captured `layer` is the button's own parent, so the pointer is good for as long as the
    // button is there to be pressed.
    button(layer, "ShowTip", "ui/button_orange", "SHOW TIP", {160, -480}, {300, 110})->onClick.add([layer] {
        showTip(layer, "NO EMPTY POS");
    });
    Audio::playMusic("garage");
}

} // namespace roadlet::app

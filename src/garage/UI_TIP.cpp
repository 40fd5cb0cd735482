/*
 * Shows a short message, with or without a head picture, that pops in, waits, then rises and
 * fades. Show finds a layer, spawns a pooled object under kPoolId and hands it to play, which
 * resets what an earlier use left behind and starts the tweens. The end of the rise gives the
 * object back to the pool, so a caller should not keep the returned pointer beyond that.
 */
#include "garage/UI_TIP.h"

#include "engine/Screen.h"
#include "engine/Tween.h"
#include "garage/GarageArt.h"
#include "ui/Pool.h"
#include "ui/UICanvas.h"
#include "ui/Utils.h"

namespace roadlet {
namespace {

using namespace engine;

// How far below startY a tip begins, and so the length of its rise.
constexpr float kRiseFrom = 350.0f;

// A layer from s_TipLayer comes first, with the canvas's own as fallback. Null means there is
// nowhere to show a tip, and Show then returns null.
Transform* tipLayer() {
    if (UI_TIP::s_TipLayer) {
        if (Transform* layer = UI_TIP::s_TipLayer()) {
            return layer;
        }
    }
    UICanvas* ui = UICanvas::Instance();
    return ui != nullptr ? ui->uiLayer : nullptr;
}

Prefab tipTemplate() {
    return Prefab{UI_TIP::kPoolId, true, true, [](GameObject& root) {
                      root.rectTransform()->setSizeDelta({300, 84});
                      auto* group = root.addComponent<CanvasGroup>();
                      // A tip lies over the rest of its layer, so it must let pointer input
                      // through to what is below.
                      group->blocksRaycasts = false;
                      auto* pill = root.addComponent<Image>();
                      pill->setSprite(Resources::loadSprite("ui/tip_bg"));
                      pill->raycastTarget = false;

                      GameObject* head = GameObject::createUI("Head", &root.transform());
                      head->rectTransform()->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
                      head->rectTransform()->setAnchoredPosition({52, 0});
                      head->rectTransform()->setSizeDelta({76, 76});
                      auto* headImage = head->addComponent<Image>();
                      headImage->preserveAspect = true;
                      headImage->raycastTarget = false;

                      GameObject* label = GameObject::createUI("Text", &root.transform());
                      label->rectTransform()->setSizeDelta({1000, 70});
                      auto* text = label->addComponent<Text>();
                      text->font = garageFont();
                      text->fontSize = 36;
                      text->color = Color::white();

                      auto* fit = root.addComponent<FitWidthToText>();
                      fit->text = text;
                      fit->padding = 64;
                      fit->minWidth = 200;
                      fit->maxWidth = 700;

                      auto* tip = root.addComponent<UI_TIP>();
                      // play uses canvasGroup and text without a null test, so both must be set
                      // here; only image may be null.
                      tip->canvasGroup = group;
                      tip->text = text;
                      tip->image = headImage;
                  }};
}

} // namespace

PoolDetail UI_TIP::poolDetail() {
    PoolDetail detail;
    detail.SetData(kPoolId, tipTemplate());
    return detail;
}

void UI_TIP::Awake() {
    rectTransform = gameObject()->rectTransform();
    // The original layout measured this against a 1080-unit-wide canvas; ours is as wide as the
    // UI root's reference (720), so the rise ends at the top edge on every screen shape.
    UICanvas* ui = UICanvas::Instance();
    float referenceWidth =
        ui != nullptr && ui->canvasScaler != nullptr ? ui->canvasScaler->referenceResolution.x : 720.0f;
    // Half the screen's height in canvas units: a 1080 x 1920 screen gives 720 / 1080 * 1920 * 0.5
    // = 640. Despite its name, this is where the rise ends. It is computed in Awake alone, so a
    // later change of screen size is not followed.
    startY =
        referenceWidth / static_cast<float>(Screen::width()) * static_cast<float>(Screen::height()) * 0.5f;
}

UI_TIP* UI_TIP::Show(const std::string& tip, float delayTime) {
    return Show(tip, nullptr, delayTime);
}

UI_TIP* UI_TIP::Show(const std::string& tip, std::shared_ptr<const Sprite> head, float delayTime) {
    Transform* layer = tipLayer();
    if (layer == nullptr) {
        return nullptr;
    }
    GameObject* object = Pool::Spawn(kPoolId, layer);
    UI_TIP* shown = object != nullptr ? object->getComponent<UI_TIP>() : nullptr;
    if (shown == nullptr) {
        return nullptr;
    }
    // Pooled objects are reused, so the tip is moved to the end of its siblings to be drawn over
    // earlier ones.
    object->transform().setAsLastSibling();
    shown->play(tip, std::move(head), delayTime);
    return shown;
}

void UI_TIP::play(const std::string& tip, std::shared_ptr<const Sprite> head, float delayTime) {
    // Read before head is moved from, as the pointer is null afterwards.
    bool withHead = head != nullptr;
    if (image != nullptr) {
        image->sprite = std::move(head);
        image->gameObject()->setActive(withHead);
    }
    if (FitWidthToText* fit = gameObject()->getComponent<FitWidthToText>()) {
        // A head adds 140 units of width, and the label below shifts right by half of that, from
        // -4 to 66. Both cases are written out because the pooled tip may last have been used the
        // other way.
        fit->padding = withHead ? 64.0f + 140.0f : 64.0f;
    }
    text->rectTransform()->setAnchoredPosition({withHead ? 66.0f : -4.0f, 0.0f});
    transform()->setLocalPosition(Vector3::zero());
    transform()->setLocalScale(Vector3::zero());
    transform()->setLocalRotation(Quaternion::identity());
    // Set after the local position, which places the same transform and would otherwise undo this.
    // With startY at 640 the tip begins at 290.
    rectTransform->setAnchoredPosition({0.0f, startY - kRiseFrom});
    canvasGroup->alpha = 0.0f;

    text->text = tip;
    // Stops tweens left from an earlier use before new ones start, so they cannot pull against
    // these or return the tip to the pool too soon.
    Tweens::kill(gameObject());
    Utils::DOFade(canvasGroup, 1.0f, 0.3f);
    // The exit is queued only when the pop-in has ended, so delayTime counts from then. With a
    // delay of 1 the rise runs from 1 to 1.5 seconds and the fade from 1.2 to 1.5, ending
    // together.
    Utils::DOScale(transform(), 1.0f, 0.5f, UIEase::OutBack, 0.0f, [this, delayTime] {
        Utils::DOFade(canvasGroup, 0.0f, 0.3f, delayTime + 0.2f);
        // Only the rise carries the callback, so one showing returns the object once.
        Utils::DOAnchorPos(rectTransform, {rectTransform->anchoredPosition().x, startY}, 0.5f, UIEase::Linear,
                           delayTime, [this] { Pool::Remove(gameObject()); });
    });
}

} // namespace roadlet

/*
 * Builds the UI's tweens and converts points and sizes between screen pixels, canvas units and
 * reference-resolution units. Tween builders hand a freshly made tween to finish(), which adds the
 * delay, the unscaled clock and the completion callback. Conversions read the screen size anew on
 * each call and keep no state here, so results go stale once the screen or the scaler changes. Two
 * scale sources coexist: the size helpers compute from the scaler's reference resolution, while
 * the point conversions ask the scaler for its factor through scaleFactorOf(). Missing objects
 * yield zero values or plain pixels, so callers need no null checks of their own.
 */
#include "ui/Utils.h"

#include "core/Trace.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "ui/UICanvas.h"

#include <vector>

namespace roadlet {
namespace {

// Floats, because the ratios taken from it would truncate in integer division.
engine::Vector2 screenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::TweenHandle finish(engine::TweenHandle tween, float delayTime, std::function<void()> action) {
    tween.setDelay(delayTime).setUpdate(true);
    // An empty std::function throws when called, so it is not registered at all.
    if (action) {
        tween.onComplete(std::move(action));
    }
    return tween;
}

// Pixels per canvas unit of a canvas on the current screen.
float scaleFactorOf(const engine::Canvas* canvas) {
    if (canvas == nullptr) {
        return 1.0f;
    }
    const auto* scaler = canvas->gameObject()->getComponent<engine::CanvasScaler>();
    float factor =
        scaler != nullptr ? scaler->factorFor(engine::Screen::width(), engine::Screen::height()) : 1.0f;
    // The result is positive in every case, because callers divide by it.
    return factor > 0.0f ? factor : 1.0f;
}

// The outermost canvas above (or on) the transform.
const engine::Canvas* rootCanvasAbove(const engine::Transform* t) {
    const engine::Canvas* found = nullptr;
    // The walk goes on past the first canvas it meets, so with nested canvases the last one found,
    // nearest the top, wins.
    for (; t != nullptr; t = t->parent()) {
        if (const auto* c = t->gameObject()->getComponent<engine::Canvas>()) {
            found = c;
        }
    }
    return found;
}

} // namespace

int Utils::DOKill(const engine::Object* target) {
    return engine::Tweens::kill(target);
}

engine::TweenHandle Utils::DOScale(engine::Transform* target, float endValue, float duration, UIEase uiEase,
                                   float delayTime, std::function<void()> action) {
    return DOScale(target, engine::Vector3(endValue, endValue, endValue), duration, uiEase, delayTime,
                   std::move(action));
}

engine::TweenHandle Utils::DOScale(engine::Transform* target, engine::Vector3 endValue, float duration,
                                   UIEase uiEase, float delayTime, std::function<void()> action) {
    return finish(engine::Tweens::scale(target, endValue, duration).setEase(toEngineEase(uiEase)), delayTime,
                  std::move(action));
}

engine::TweenHandle Utils::DOAnchorPos(engine::RectTransform* target, engine::Vector2 endValue,
                                       float duration, UIEase uiEase, float delayTime,
                                       std::function<void()> action) {
    return finish(engine::Tweens::anchorPos(target, endValue, duration).setEase(toEngineEase(uiEase)),
                  delayTime, std::move(action));
}

engine::TweenHandle Utils::DOFade(engine::CanvasGroup* target, float endValue, float duration,
                                  float delayTime, std::function<void()> action) {
    // A null target returns before finish(), so neither the delay nor the action is attached to
    // that tween.
    if (target == nullptr) {
        return engine::Tweens::to<float>(nullptr, nullptr, nullptr, endValue, duration);
    }
    // The lambdas test this handle on each call instead of holding the raw pointer, since the
    // group may go away while the tween still runs.
    engine::Handle<engine::CanvasGroup> group(target);
    auto tween = engine::Tweens::to<float>(
        target, [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (group) {
                group->alpha = a;
            }
        },
        endValue, duration);
    return finish(tween.setEase(engine::Ease::Linear), delayTime, std::move(action));
}

engine::TweenHandle Utils::DOColor(engine::Image* target, engine::Color endValue, float duration,
                                   float delayTime, std::function<void()> action) {
    if (target == nullptr) {
        return engine::Tweens::to<engine::Color>(nullptr, nullptr, nullptr, endValue, duration);
    }
    // Held as a handle for the same reason as in DOFade; an empty one reads as a default colour
    // and writes are skipped.
    engine::Handle<engine::Image> image(target);
    auto tween = engine::Tweens::to<engine::Color>(
        target, [image] { return image ? image->color : engine::Color(); },
        [image](engine::Color c) {
            if (image) {
                image->color = c;
            }
        },
        endValue, duration);
    return finish(tween.setEase(engine::Ease::Linear), delayTime, std::move(action));
}

bool Utils::isPointerOverUIObject() {
    UICanvas* ui = UICanvas::Instance();
    if (ui == nullptr) {
        return false;
    }
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll(getTouchPosition(), hits);
    const engine::Transform* root = &ui->gameObject()->transform();
    for (const engine::RaycastHit& hit : hits) {
        // The raycast may also hit objects outside this UI root; those are passed over and the
        // search goes on.
        if (hit.gameObject != nullptr && hit.gameObject->transform().isChildOf(root)) {
            return true;
        }
    }
    return false;
}

engine::Vector2 Utils::getTouchPosition() {
    return engine::Input::pointerPosition();
}

engine::Vector2 Utils::TouchToUGUI(const engine::CanvasScaler* canvasScaler) {
    engine::Vector2 size = GetUGUISize(canvasScaler);
    engine::Vector2 touch = getTouchPosition();
    engine::Vector2 screen = screenSize();
    // The origin stays at the bottom left. With a UI size of 720 x 1560, a touch at (540, 1170) on
    // a 1080 x 2340 screen gives (360, 780).
    return {size.x * (touch.x / screen.x), size.y * (touch.y / screen.y)};
}

engine::Vector2 Utils::GetUGUISize(const engine::CanvasScaler* canvasScaler) {
    if (canvasScaler == nullptr) {
        return {};
    }
    engine::Vector2 size = canvasScaler->referenceResolution;
    if (canvasScaler->screenMatchMode != engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight) {
        Trace::LogError("对齐格式没有FIX");
        return size;
    }
    engine::Vector2 screen = screenSize();
    // Only the exact values 0 and 1 adjust a side; any other match leaves the reference size as it
    // is. For a 720 x 1280 reference on 1080 x 2340, match 0 gives a height of 2340 / 1.5 = 1560.
    if (canvasScaler->match == 0.0f) {
        size.y = screen.y / (screen.x / size.x);
    } else if (canvasScaler->match == 1.0f) {
        size.x = screen.x / (screen.y / size.y);
    }
    return size;
}

engine::Vector2 Utils::GetContainerSize(const engine::CanvasScaler* uiScaler) {
    if (uiScaler == nullptr) {
        return {};
    }
    using Mode = engine::CanvasScaler::ScreenMatchMode;
    engine::Vector2 ref = uiScaler->referenceResolution;
    engine::Vector2 screen = screenSize();
    switch (uiScaler->screenMatchMode) {
    case Mode::MatchWidthOrHeight:
        if (uiScaler->match == 0.0f) {
            return MathScreen(true, ref);
        }
        if (uiScaler->match == 1.0f) {
            return MathScreen(false, ref);
        }
        // Any other match value gives a zero size here, where GetUGUISize returns the reference
        // size.
        return {};
    case Mode::Expand:
        // The side with the smaller screen-to-reference ratio is kept, so the other can only grow.
        // On 1080 x 2340 with a 720 x 1280 reference, 1.5 < 1.83 keeps the width: 720 x 1560.
        return MathScreen(screen.x / ref.x < screen.y / ref.y, ref);
    case Mode::Shrink:
        // The opposite choice: the larger ratio is kept and the other side can only shrink. The
        // same screen keeps the height, about 591 x 1280. Equal ratios give the same size either
        // way.
        return MathScreen(screen.x / ref.x > screen.y / ref.y, ref);
    }
    return {};
}

engine::Vector2 Utils::MathScreen(bool mathWidth, engine::Vector2 designSize) {
    engine::Vector2 screen = screenSize();
    if (mathWidth) {
        return {designSize.x, screen.y / (screen.x / designSize.x)};
    }
    return {screen.x / (screen.y / designSize.y), designSize.y};
}

engine::Vector2 Utils::WorldToScreenPoint(engine::Vector3 uiWorldPosition) {
    UICanvas* ui = UICanvas::Instance();
    engine::Vector2 screen = screenSize();
    if (ui == nullptr || ui->canvas == nullptr) {
        Trace::LogWarning("WorldToScreenPoint: there is no UI root to look through");
        return {};
    }
    engine::Vector3 local = ui->canvas->transform()->inverseTransformPoint(uiWorldPosition);
    float factor = scaleFactorOf(ui->canvas);
    // Canvas-local coordinates count from the centre, pixels from the bottom left, hence the
    // half-screen offset. With a factor of 1.5 on 1080 x 2340, local (100, 200) becomes pixel
    // (690, 1470).
    engine::Vector2 pixel{screen.x * 0.5f + local.x * factor, screen.y * 0.5f + local.y * factor};
    engine::Vector2 ref = ui->canvasScaler != nullptr ? ui->canvasScaler->referenceResolution
                                                      : engine::Vector2(720.0f, 1280.0f);
    // Each axis is scaled separately, so the screen's top edge maps to the reference height
    // whatever the screen's shape. Pixel (690, 1470) becomes about (460, 804) for a 720 x 1280
    // reference.
    return {pixel.x * ref.x / screen.x, pixel.y * ref.y / screen.y};
}

engine::Vector2 Utils::WorldToScreenPoint(const engine::Transform* ui) {
    if (ui == nullptr) {
        return {};
    }
    return WorldToScreenPoint(ui->position());
}

engine::Vector2 Utils::UIToCanvasPoint(const engine::Transform* ui) {
    if (ui == nullptr) {
        return {};
    }
    UICanvas* root = UICanvas::Instance();
    if (root == nullptr || root->canvas == nullptr) {
        return ui->localPosition().xy();
    }
    // A rectangle's local space has its pivot at the origin, as the canvas rectangle is measured.
    return root->canvas->transform()->inverseTransformPoint(ui->position()).xy();
}

engine::Color Utils::ChangeAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) {
        return {};
    }
    image->color.a = engine::Mathf::clamp01(alpha);
    return image->color;
}

engine::Vector2 Utils::ScreenPointToLocal(const engine::Transform* target, engine::Vector2 screenPoint) {
    if (target == nullptr) {
        return {};
    }
    const engine::Canvas* canvas = rootCanvasAbove(target);
    if (canvas == nullptr) {
        // Without a canvas there is no scale to apply, so the point comes back in pixels.
        return screenPoint;
    }
    // The root canvas is drawn with its centre at the screen centre, one unit = factor pixels.
    float factor = scaleFactorOf(canvas);
    engine::Vector2 screen = screenSize();
    // Reverses the pixel step of WorldToScreenPoint: (690, 1470) at factor 1.5 on 1080 x 2340
    // gives (100, 200), on the canvas plane at z = 0.
    engine::Vector3 onCanvas{(screenPoint.x - screen.x * 0.5f) / factor,
                             (screenPoint.y - screen.y * 0.5f) / factor, 0.0f};
    // Going through world space accounts for every transform between the root canvas and the
    // target, including its own scale and rotation.
    engine::Vector3 world = canvas->transform()->transformPoint(onCanvas);
    return target->inverseTransformPoint(world).xy();
}

engine::Vector2 Utils::ScreenSizeInCanvasUnits(const engine::Transform* under) {
    const engine::Canvas* canvas = rootCanvasAbove(under);
    // A null `under` also ends up here, as the walk then finds nothing. If there is no UI root
    // either, the factor is 1 and the result is the size in pixels.
    if (canvas == nullptr) {
        if (UICanvas* ui = UICanvas::Instance()) {
            canvas = ui->canvas;
        }
    }
    float factor = scaleFactorOf(canvas);
    engine::Vector2 screen = screenSize();
    return {screen.x / factor, screen.y / factor};
}

} // namespace roadlet

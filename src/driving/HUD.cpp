/*
 * Supplies the layers for panels and tips, converts world positions to overlay points and plays
 * floating labels. Awake publishes the instance and installs the layer hooks, which look it up on
 * every call. A label goes from spawn to Show, whose tweens end by destroying it.
 */
#include "driving/HUD.h"

#include "core/StaticResets.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "garage/UI_TIP.h"
#include "ui/UIPanelManager.h"
#include "ui/Utils.h"

namespace roadlet {
namespace {

using namespace engine;

const bool registered = (StaticResets::add(&HUD::resetToStartup), true);

} // namespace

void HUD::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void HUD::hookLayers() {
    UIPanelManager::s_DefaultLayer = []() -> Transform* {
        // Reads Instance when called, so the hook follows a replaced HUD and gives null once none
        // is alive.
        return HUD::Instance != nullptr ? HUD::Instance->pannelLayer : nullptr;
    };
    UI_TIP::s_TipLayer = []() -> Transform* {
        return HUD::Instance != nullptr ? HUD::Instance->tipLayer : nullptr;
    };
}

void HUD::Awake() {
    Instance = this;
    if (demoPoint != nullptr) {
        demoPoint->setActive(useDemo);
    }
    hookLayers();
}

void HUD::OnDestroy() {
    // A HUD destroyed after a newer one has taken over must not clear the newer one's entry.
    if (Instance == this) {
        Instance = nullptr;
    }
}

Vector2 HUD::GetPosition(const Transform* target, const Camera* targetCamera) {
    // A missing target, camera or layer gives the default vector, which callers can't tell from a
    // real point with the same value.
    if (target == nullptr || targetCamera == nullptr || layer == nullptr) {
        return {};
    }
    Vector3 screen = targetCamera->worldToScreenPoint(target->position());
    Vector2 local = Utils::ScreenPointToLocal(layer, {screen.x, screen.y});
    if (demoPoint != nullptr) {
        if (useDemo) {
            demoPoint->transform().setPosition(layer->transformPoint({local.x, local.y, 0.0f}));
        }
        demoPoint->setActive(useDemo);
    }
    return local;
}

RectTransform* HUD::spawn(const std::optional<Prefab>& prefab, Vector2 point) {
    if (!prefab || layer == nullptr) {
        return nullptr;
    }
    GameObject* made = prefab->instantiate(layer);
    RectTransform* rect = made->rectTransform();
    if (rect == nullptr) {
        return nullptr;
    }
    Random& random = Random::shared();
    // Scatters labels up to 30 units to either side and upwards, so that several at one point
    // don't cover each other exactly.
    rect->setAnchoredPosition(point + Vector2{random.range(-30.0f, 30.0f), random.range(0.0f, 30.0f)});
    Show(rect);
    return rect;
}

RectTransform* HUD::ShowDiamod(int /*num*/, Vector2 point) {
    return spawn(diamondText, point);
}

RectTransform* HUD::ShowGas(float /*num*/, Vector2 point) {
    return spawn(gasText, point);
}

void HUD::Show(RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    CanvasGroup* group = rect->gameObject()->getComponent<CanvasGroup>();
    if (group == nullptr) {
        group = rect->gameObject()->addComponent<CanvasGroup>();
    }
    // Starts invisible and at zero size, so nothing shows at full size before the tweens begin.
    group->alpha = 0.0f;
    rect->setLocalScale(Vector3::zero());
    auto alpha = [group] { return group->alpha; };
    auto setAlpha = [group](float a) { group->alpha = a; };
    Tweens::to<float>(group, alpha, setAlpha, 1.0f, 0.25f).setEase(Ease::Linear);
    // Growing takes 0.5 seconds and outlasts the 0.25 second fade-in, so the fade-out starts only
    // when both are done. After a 0.35 second hold, rise and fade-out run together for 0.5
    // seconds, about 1.35 seconds in all.
    Tweens::scale(rect, 1.0f, 0.5f).setEase(Ease::OutBack).onComplete([rect, group, alpha, setAlpha] {
        Tweens::to<float>(group, alpha, setAlpha, 0.0f, 0.5f).setEase(Ease::Linear).setDelay(0.35f);
        GameObject* object = rect->gameObject();
        // The target height is read after growing ends, so the label rises 150 units from where it
        // is then. Destruction hangs on this tween, which has the same delay and length as the
        // fade-out.
        Tweens::anchorPosY(rect, rect->anchoredPosition().y + 150.0f, 0.5f)
            .setEase(Ease::Linear)
            .setDelay(0.35f)
            .onComplete([object] { GameObject::destroy(object); });
    });
}

} // namespace roadlet

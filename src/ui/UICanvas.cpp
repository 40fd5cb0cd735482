/*
 * Builds UI roots and keeps track of which one is current. Roots sit in one list of handles,
 * newest at the back: Awake appends, OnDestroy removes, and Instance() reads the back, so a
 * destroyed root gives way to the one below it. CreateUI assembles the whole hierarchy while it is
 * inactive, wires the UICanvas fields, and only then activates it, because Awake works out the UI
 * size from those fields.
 */
#include "ui/UICanvas.h"

#include "core/StaticResets.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Screen.h"
#include "ui/Utils.h"

#include <cmath>
#include <vector>

namespace roadlet {
namespace {

// Every root made, oldest first; the instance is the newest one still alive.
std::vector<engine::Handle<UICanvas>>& roots() {
    static std::vector<engine::Handle<UICanvas>> list;
    // The first use of the list also registers its reset, so nothing has to be set up before the
    // first root appears.
    static const bool registered = (StaticResets::add(&UICanvas::resetToStartup), true);
    (void)registered;
    return list;
}

// Drops dead handles and any earlier entry of this root before appending it. Calling it twice for
// the same root therefore moves it to the back and leaves no duplicate.
void makeInstance(UICanvas* ui) {
    std::erase_if(roots(), [ui](const engine::Handle<UICanvas>& h) { return !h || h.get() == ui; });
    roots().emplace_back(ui);
}

// Turns a layer index into a culling mask bit, so layer 3 gives 8. The index must be from 0 to 31.
constexpr unsigned layerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

} // namespace

// Only dead handles at the back are popped here. One further down stays until it reaches the back
// or until another root wakes or is destroyed.
UICanvas* UICanvas::Instance() {
    auto& list = roots();
    while (!list.empty() && !list.back()) {
        list.pop_back();
    }
    return list.empty() ? nullptr : list.back().get();
}

void UICanvas::resetToStartup() {
    roots().clear();
}

engine::Vector2 UICanvas::MathScreen(bool mathWidth, engine::Vector2 designSize) {
    return Utils::MathScreen(mathWidth, designSize);
}

void UICanvas::Awake() {
    UIComponent::Awake();
    makeInstance(this);
    if (canvas == nullptr) {
        canvas = gameObject()->getComponent<engine::Canvas>();
    }
    if (canvasScaler == nullptr) {
        canvasScaler = gameObject()->getComponent<engine::CanvasScaler>();
    }
    // A match of 0 fits the width and 1 fits the height. A value in between leaves m_UiSize as it
    // was.
    if (canvasScaler != nullptr) {
        if (canvasScaler->match == 0.0f) {
            m_UiSize = MathScreen(true, canvasScaler->referenceResolution);
        } else if (canvasScaler->match == 1.0f) {
            m_UiSize = MathScreen(false, canvasScaler->referenceResolution);
        }
        m_PixPerUnit = canvasScaler->referencePixelsPerUnit;
    }
    if (uiLayer != nullptr) {
        // A layer inset from the canvas edges shows that much less.
        float inset = std::fabs(uiLayer->offsetMax().x);
        // With offsetMax().x at -20 the inset is 20, and a size of 1080 by 1920 becomes 1060 by
        // 1900.
        m_UiSize -= engine::Vector2(inset, inset);
    }
}

void UICanvas::OnDestroy() {
    // Removing the entry here makes Instance() fall back to the root below at once, without
    // waiting for this handle to go null.
    std::erase_if(roots(), [this](const engine::Handle<UICanvas>& h) { return !h || h.get() == this; });
    UIComponent::OnDestroy();
}

UICanvas* UICanvas::CreateUI() {
    using engine::GameObject;
    // Has to be read before the new root is activated, since its Awake makes it the instance.
    UICanvas* previous = Instance();

    GameObject* root = GameObject::create("UI");
    // Built asleep, so that every component wakes up wired.
    root->setActive(false);
    root->setLayer(engine::Layers::UI);
    root->transform().setPosition({1000.0f, 1000.0f, -1000.0f});

    GameObject* canvasObject = GameObject::createUI("UICanvas", &root->transform());
    canvasObject->setLayer(engine::Layers::UI);

    GameObject* cameraObject = GameObject::create("uiCamera", &canvasObject->transform());
    cameraObject->setLayer(engine::Layers::UI);
    cameraObject->transform().setLocalPosition({0.0f, 0.0f, -100.0f});
    cameraObject->transform().setLocalRotation(engine::Quaternion::identity());
    cameraObject->transform().setLocalScale({0.001f, 0.001f, 0.001f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    // Clearing depth alone keeps the picture of the cameras drawn earlier, so the UI lies over it.
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    camera->cullingMask = layerBit(engine::Layers::UI);
    camera->orthographicMode = true;
    camera->orthoSize = 1.0f;
    camera->nearClipPlane = 0.01f;
    camera->depth = 10.0f;
    camera->allowHDR = false;
    camera->allowMSAA = false;

    auto* canvas = canvasObject->addComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->pixelPerfect = true;
    // The same distance as the camera's local z of -100.
    canvas->planeDistance = 100.0f;
    canvas->sortingOrder = 0;

    auto* scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // Matches the width only, which sends Awake down its MathScreen(true) branch.
    scaler->match = 0.0f;
    if (previous != nullptr) {
        scaler->referencePixelsPerUnit = previous->pixPerUnit();
    }
    // Lay the canvas out now; the renderer and the event system refit it every frame.
    canvas->fitToScreen(engine::Screen::width(), engine::Screen::height());

    GameObject* layerObject = GameObject::createUI("uiLayer", &canvasObject->transform());
    layerObject->setLayer(engine::Layers::UI);
    engine::RectTransform* layer = layerObject->rectTransform();
    layer->stretchToParent();
    layer->setLocalPosition(engine::Vector3::zero());
    layer->setLocalScale(engine::Vector3::one());

    // The engine's event system hits every canvas; there is no per-canvas raycaster to add.
    auto* ui = canvasObject->addComponent<UICanvas>();
    // Awake can look up a missing canvas or scaler by itself, but not uiLayer. Set after
    // activation, the layer would be too late for its inset to count.
    ui->canvas = canvas;
    ui->canvasScaler = scaler;
    ui->uiCamera = camera;
    ui->uiLayer = layer;

    GameObject* eventSystem = GameObject::find("EventSystem");
    if (eventSystem == nullptr) {
        eventSystem = GameObject::create("EventSystem");
        // The pointer belongs to the whole run, not to the scene that happened to come first.
        GameObject::dontDestroyOnLoad(eventSystem);
    }
    // An object of that name may exist without the component, so the two are checked separately.
    if (eventSystem->getComponent<engine::EventSystem>() == nullptr) {
        eventSystem->addComponent<engine::EventSystem>();
    }
    eventSystem->setActive(true);

    root->setActive(true);
    // Repeats what Awake does, so the returned root is the instance whether or not its Awake has
    // run by now.
    makeInstance(ui);
    return ui;
}

} // namespace roadlet

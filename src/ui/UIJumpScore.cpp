/*
 * Shows floating texts from a pool that is created on first use. RegisterTemplates only stores the
 * recipe of the pool container, so it has to run before the first ShowText, which instantiates
 * that recipe once. After that each call spawns an object from the pool, starts its
 * UIJumpScorePrefab and returns a handle for chained settings.
 */
#include "ui/UIJumpScore.h"

#include "core/StaticResets.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "ui/Pool.h"
#include "ui/PoolManager.h"
#include "ui/UICanvas.h"
#include "ui/UIJumpScorePrefab.h"

namespace roadlet {

engine::Handle<engine::GameObject> UIJumpScore::m_Pool;

namespace {

// Returned by reference so that callers can set the flag. The first call also registers the reset
// that clears it.
bool& poolLoaded() {
    static bool loaded = false;
    static const bool registered = (StaticResets::add(&UIJumpScore::resetToStartup), true);
    (void)registered;
    return loaded;
}

engine::Prefab textTemplate() {
    return {UIJumpScore::kPoolId, true, true, [](engine::GameObject& root) {
                root.rectTransform()->setSizeDelta({480.0f, 64.0f});
                auto* text = root.addComponent<engine::Text>();
                text->font = engine::Resources::defaultFont();
                text->fontSize = 34;
                text->color = engine::Color::white();
                text->alignment = engine::Text::Alignment::MiddleCenter;
                text->outlineWidth = 2.0f;
                text->outlineColor = engine::Color(0.0f, 0.0f, 0.0f, 0.85f);
                text->raycastTarget = false;
                auto* group = root.addComponent<engine::CanvasGroup>();
                group->blocksRaycasts = false;
                group->interactable = false;
                // Added after the text and the group, so its Awake finds those two and adds none
                // of its own.
                root.addComponent<UIJumpScorePrefab>();
            }};
}

} // namespace

void UIJumpScore::resetToStartup() {
    poolLoaded() = false;
    m_Pool = nullptr;
}

void UIJumpScore::RegisterTemplates() {
    engine::Resources::registerPrefab(
        kPoolResource, engine::Prefab{kPoolResource, false, true, [](engine::GameObject& root) {
                                          auto* container = root.addComponent<PoolContainer>();
                                          PoolDetail detail;
                                          // Bursts of texts are common (a whole board of cars paying
                                          // out); keep a few more than the default.
                                          detail.SetData(kPoolId, textTemplate(), 20, false, 0, 1.0f, 0.0f, 1,
                                                         false);
                                          // The item carries kPoolId, the same id that ShowText
                                          // spawns from; the two must stay equal.
                                          container->m_Items.push_back(std::move(detail));
                                      }});
}

UIJumpScore UIJumpScore::ShowText(const std::string& text, engine::Transform* layer) {
    if (!poolLoaded()) {
        // Set before the attempt, so the pool resource is instantiated at most once until
        // resetToStartup clears the flag.
        poolLoaded() = true;
        if (engine::GameObject* pool = engine::Resources::instantiate(kPoolResource)) {
            pool->setName(kPoolResource);
            m_Pool = pool;
        }
    }
    if (layer == nullptr) {
        UICanvas* ui = UICanvas::Instance();
        if (ui == nullptr || ui->uiLayer == nullptr) {
            // Also covers a root that has no uiLayer. CreateUI sets the layer on the root it
            // returns, so the line below can rely on it.
            ui = UICanvas::CreateUI();
        }
        layer = ui->uiLayer;
    }
    UIJumpScore shown;
    engine::GameObject* object = Pool::Spawn(kPoolId, layer);
    if (object == nullptr) {
        // The result holds no text here, and setters chained on it do nothing.
        return shown;
    }
    auto* prefab = object->getComponent<UIJumpScorePrefab>();
    if (prefab == nullptr) {
        prefab = object->addComponent<UIJumpScorePrefab>();
    }
    // Show overwrites earlier settings, so it has to run before the caller gets the result and
    // chains its own.
    prefab->Show(text);
    shown.m_Prefab = prefab;
    return shown;
}

} // namespace roadlet

/*
 * Ties the pools to the scene: it registers their details, supplies hidden parents and calls
 * PoolController::Update() on a timer. PoolContainer::Awake hands over its list, which InitData
 * copies, so Start can destroy the container.
 */
#include "ui/PoolManager.h"

#include "core/VexilNode.h"
#include "engine/UI.h"
#include "ui/Pool.h"
#include "ui/PoolController.h"

namespace roadlet {

void PoolManager::Awake() {
    MSingletonComponent<PoolManager>::Awake();
    if (gameObject()->transform().parent() == nullptr) {
        engine::GameObject::dontDestroyOnLoad(gameObject());
    }
    VexilNodeBase::s_ReturnToPool = [](engine::GameObject* object) { Pool::Remove(object); };
    InvokeRepeating("Tick", TickTime, TickTime, [this] { Tick(); });
}

void PoolManager::OnDestroy() {
    VexilNodeBase::s_ReturnToPool = nullptr;
    MSingletonComponent<PoolManager>::OnDestroy();
}

void PoolManager::Tick() {
    PoolController::Update();
}

void PoolManager::CreatePool(PoolContainer* pool) {
    if (pool != nullptr) {
        CreatePool(pool->items());
    }
}

void PoolManager::CreatePool(const std::vector<PoolDetail>& items) {
    // InitData keeps the first registration of an id, so going backwards lets the last duplicate
    // in the list win: for A of size 5 followed by A of size 8, the pool gets size 8.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        PoolController::InitData(*it);
    }
}

engine::Transform* PoolManager::restingParent(bool ui) {
    // A reference to the member, so a newly made parent is stored and later calls reuse it.
    engine::GameObject*& slot = ui ? uiPool : commonPool;
    if (slot == nullptr || slot->destroyRequested()) {
        slot = engine::GameObject::create(ui ? "uiPool" : "commonPool", &gameObject()->transform(), ui);
        slot->setActive(false);
        if (ui) {
            auto* canvas = slot->addComponent<engine::Canvas>();
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
            canvas->pixelPerfect = true;
            auto* scaler = slot->addComponent<engine::CanvasScaler>();
            scaler->scaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {720.0f, 1280.0f};
            scaler->match = 0.0f;
        }
    }
    return &slot->transform();
}

void PoolContainer::Awake() {
    PoolManager::Instance()->CreatePool(this);
}

void PoolContainer::Start() {
    engine::GameObject::destroy(gameObject());
}

} // namespace roadlet

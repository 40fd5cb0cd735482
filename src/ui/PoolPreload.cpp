/*
 * Fills one pool in batches from a coroutine on a helper object under the PoolManager. PoolPreload
 * and PreloadMono point at each other, and the coroutine removes both once the count is reached.
 */
#include "ui/PoolPreload.h"

#include "engine/GameObject.h"
#include "ui/PoolController.h"
#include "ui/PoolManager.h"

#include <algorithm>

namespace roadlet {

PoolPreload::PoolPreload(const PoolDetail& detail) : m_Detail(&detail) {
    engine::GameObject* object = engine::GameObject::create(
        "Preload:" + detail.id(), &PoolManager::Instance()->gameObject()->transform());
    auto* mono = object->addComponent<PreloadMono>();
    mono->m_Detail = &detail;
    mono->m_PoolPreload = this;
    mono->m_WaitTime = detail.preloadDelay();
    m_Preload = mono;
}

PoolPreload::~PoolPreload() {
    if (PreloadMono* mono = m_Preload.get()) {
        mono->m_PoolPreload = nullptr;
    }
}

void PreloadMono::Start() {
    StartCoroutine(run());
}

engine::Routine PreloadMono::run() {
    co_await engine::WaitForSecondsRealtime{m_WaitTime};
    while (true) {
        // Checked between batches only: from an empty pool, a count of 10 with batches of 4 stops
        // at 12.
        if (PoolController::GetLoadedNums(m_Detail->id()) >= std::max(m_Detail->preloadNums(), 1)) {
            break;
        }
        for (int i = 0; i < m_Detail->preloadOnce(); ++i) {
            PoolController::Preload(*m_Detail);
        }
        co_await engine::WaitForSecondsRealtime{m_Detail->preloadBetweenDelay()};
    }
    engine::GameObject::destroy(gameObject());
    auto& list = PoolController::m_PreloadList();
    // Copied first, because erasing the entry runs ~PoolPreload, which may null m_PoolPreload.
    PoolPreload* self = m_PoolPreload;
    std::erase_if(list, [self](const std::unique_ptr<PoolPreload>& p) { return p.get() == self; });
}

} // namespace roadlet

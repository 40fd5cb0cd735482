/*
 * Picks the item's colour from a stored counter and passes start and idle calls to its animator.
 * As the counter is saved at each change, the next item to start continues the cycle.
 */
#include "driving/GetItem.h"

#include "driving/AnimatorController.h"
#include "engine/KeyValueStore.h"

namespace roadlet {

int GetItem::skinIndex() const {
    return engine::KeyValueStore::shared().getInt(m_Skin);
}

void GetItem::setSkinIndex(int value) {
    engine::KeyValueStore::shared().setInt(m_Skin, value);
}

void GetItem::Start() {
    ChangeSkin();
}

void GetItem::ChangeSkin() {
    if (m_SelfMaterial == nullptr || m_RandomMaterial.empty()) {
        return;
    }
    int next = skinIndex() + 1;
    // Wraps to the first colour: with 3 colours, a stored 3 gives 4 and so becomes 1. It also
    // catches a stored value outside a list that has become shorter.
    if (next < 1 || next > static_cast<int>(m_RandomMaterial.size())) {
        next = 1;
    }
    setSkinIndex(next);
    m_SelfMaterial->color = m_RandomMaterial[static_cast<std::size_t>(next - 1)];
}

void GetItem::OnInit() {
    if (m_Avatar != nullptr) {
        m_Avatar->ActiveIdle();
    }
}

void GetItem::ActiveStart() {
    if (m_Avatar != nullptr) {
        m_Avatar->ActiveStart();
    }
}

} // namespace roadlet

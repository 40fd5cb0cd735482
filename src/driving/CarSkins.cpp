/*
 * Switches between a vehicle's looks by activating one child and deactivating the others.
 */
#include "driving/CarSkins.h"

#include "engine/Random.h"

namespace roadlet {

engine::GameObject* CarSkins::car() const {
    if (m_Skin < 0 || m_Skin >= static_cast<int>(m_Skins.size())) {
        return nullptr;
    }
    return m_Skins[static_cast<std::size_t>(m_Skin)].get();
}

void CarSkins::setSkin(int index) {
    // The index is kept even when it lies outside the list; every look is then off and car()
    // answers null.
    m_Skin = index;
    for (std::size_t i = 0; i < m_Skins.size(); ++i) {
        if (engine::GameObject* look = m_Skins[i].get()) {
            look->setActive(static_cast<int>(i) == index);
        }
    }
}

void CarSkins::Random() {
    setSkin(engine::Random::shared().range(0, static_cast<int>(m_Skins.size())));
}

} // namespace roadlet

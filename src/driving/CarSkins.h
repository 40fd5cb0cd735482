#pragma once
// The looks of a vehicle: one child object per look, exactly one of them active.

#include "engine/GameObject.h"

#include <vector>

namespace roadlet {

class CarSkins : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> m_Skins;
    int m_Skin = -1;

    // The skin object in use, or null while none is.
    engine::GameObject* car() const;
    // Activates exactly the skin with that index (none for an index outside the list).
    void setSkin(int index);
    int skin() const { return m_Skin; }
    // A uniformly drawn skin.
    void Random();
};

} // namespace roadlet

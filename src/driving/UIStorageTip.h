#pragma once
// The "x3" beside the delivery bar: how many parcels the car carries.

#include "engine/Component.h"
#include "engine/UI.h"

namespace roadlet {

class UIStorageTip : public engine::Component {
public:
    engine::Text* m_Text = nullptr;

    void setNum(int value);
};

} // namespace roadlet

#pragma once
// The highlight under a car that the dragged car can merge with; it remembers that car's cell.

#include "engine/Component.h"

namespace roadlet {

class Model_AbleComposeAni : public engine::Component {
public:
    int row = -1;
    int column = -1;
};

} // namespace roadlet

#pragma once
// On each skin of a car: how many wheels it has, which decides how the goods go on board.

#include "engine/Component.h"

namespace roadlet {

enum class CarWheels : int {
    two = 0,
    four = 1,
};

class CarType : public engine::Component {
public:
    CarWheels carWheels = CarWheels::four;
};

} // namespace roadlet

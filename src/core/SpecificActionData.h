#pragma once
// How one kind of action is set up on an MAction: whether the object has it at all, the shortest
// time between two accepted starts, and whether it runs on unscaled time.

namespace roadlet {

struct SpecificActionData {
    bool active = false;
    float minTriggerTime = 0.0f;
    bool update = false;
};

} // namespace roadlet

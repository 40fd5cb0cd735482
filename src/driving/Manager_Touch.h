#pragma once
// Turns the primary touch into speed requests for the car and starts the race on the first touch of
// an attempt.

#include "core/MSingleton.h"

namespace roadlet {

class Manager_Touch : public MSingletonComponent<Manager_Touch> {
public:
    static Manager_Touch* live();

    bool down() const { return m_Down; }

    void Update() override;

private:
    // Whether the pointer is over the driving UI (through the game's raycaster).
    bool isPointerOverUIObject() const;
    bool m_Down = false;
};

} // namespace roadlet

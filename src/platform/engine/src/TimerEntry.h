#pragma once
// One pending timed call (Invoke, InvokeRepeating) of a component.

#include <functional>
#include <string>

namespace roadlet::engine {

class Component;

struct TimerEntry {
    Component* owner = nullptr;
    std::string name;
    double due = 0.0;
    float interval = 0.0f;
    bool repeat = false;
    bool dead = false;
    std::function<void()> fn;
};

} // namespace roadlet::engine

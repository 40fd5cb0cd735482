/*
 * Keeps the delivery animation at rest and starts it on request by switching one animator integer
 * from 0 to 1. Awake publishes Instance and sets the resting state; Show starts the flight.
 */
#include "driving/PizzaFly.h"

#include "core/StaticResets.h"
#include "engine/GameObject.h"

namespace roadlet {
namespace {
const bool registered = (StaticResets::add(&PizzaFly::resetToStartup), true);
constexpr const char* kFly = "Fly_Int";
} // namespace

void PizzaFly::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void PizzaFly::Awake() {
    Instance = this;
    // An animator assigned beforehand is kept. If the search finds none either, the animator calls
    // are skipped.
    if (ani == nullptr) {
        ani = gameObject()->getComponentInChildren<engine::Animator>(true);
    }
    canPlay = false;
    ResetAnimator();
}

void PizzaFly::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void PizzaFly::ResetAnimator() {
    if (ani != nullptr) {
        ani->setInteger(kFly, 0);
    }
}

void PizzaFly::Show() {
    canPlay = true;
    if (ani != nullptr) {
        ani->setInteger(kFly, 1);
    }
}

} // namespace roadlet

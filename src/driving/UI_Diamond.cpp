/*
 * Publishes the live counter through a static pointer, which OnDestroy clears only if no newer
 * counter has replaced it.
 */
#include "driving/UI_Diamond.h"

#include "core/StaticResets.h"

namespace roadlet {
namespace {
const bool registered = (StaticResets::add(&UI_Diamond::resetToStartup), true);
} // namespace

void UI_Diamond::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void UI_Diamond::Awake() {
    Instance = this;
}

void UI_Diamond::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace roadlet

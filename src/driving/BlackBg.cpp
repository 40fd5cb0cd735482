/*
 * Keeps a static pointer to the cover that woke last, cleared when that cover is destroyed or the
 * statics are reset.
 */
#include "driving/BlackBg.h"

#include "core/StaticResets.h"

namespace roadlet {
namespace {
const bool registered = (StaticResets::add(&BlackBg::resetToStartup), true);
} // namespace

void BlackBg::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void BlackBg::Awake() {
    Instance = this;
}

void BlackBg::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace roadlet

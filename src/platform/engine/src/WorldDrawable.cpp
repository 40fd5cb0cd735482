/*
 * Keeps the list of attached drawables, in attach order, that the world renderer walks for each
 * camera.
 */
#include "engine/WorldDrawable.h"

#include <algorithm>

namespace roadlet::engine {

namespace {
std::vector<WorldDrawable*>& registry() {
    // Built on first call, so static initialisation order does not matter.
    static std::vector<WorldDrawable*> drawables;
    return drawables;
}
} // namespace

const std::vector<WorldDrawable*>& WorldDrawable::all() {
    return registry();
}

void WorldDrawable::onAttach() {
    registry().push_back(this);
}

void WorldDrawable::onDetach() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace roadlet::engine

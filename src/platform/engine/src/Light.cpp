/*
 * Keeps a list of attached lights and hands out the scene lighting from the first one that is
 * active, enabled and not being destroyed.
 */
#include "engine/Light.h"

#include "engine/Transform.h"

#include <algorithm>

namespace roadlet::engine {

namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

WorldLighting Light::lighting() const {
    WorldLighting l;
    l.direction = transform()->forward().normalized();
    l.color = color;
    l.intensity = intensity;
    l.ambient = ambient;
    return l;
}

WorldLighting Light::current() {
    // Attach order decides which light wins; with no usable light the caller gets a
    // default-constructed WorldLighting.
    for (const Light* light : registry()) {
        if (light->isActiveAndEnabled() && !light->destroyRequested()) {
            return light->lighting();
        }
    }
    return {};
}

const std::vector<Light*>& Light::all() {
    return registry();
}

void Light::onAttach() {
    registry().push_back(this);
}

void Light::onDetach() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace roadlet::engine

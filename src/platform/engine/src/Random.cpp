/*
 * Keeps one shared generator, built on first use and reseeded in place.
 */
#include "engine/Random.h"

namespace roadlet::engine {

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::resetToStartup() {
    shared().initState(5489u);
}

} // namespace roadlet::engine

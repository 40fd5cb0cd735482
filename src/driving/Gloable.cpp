/*
 * Defines the shared driving flags and registers their reset during static initialisation; the
 * reset restores the same values they start with.
 */
#include "driving/Gloable.h"

#include "core/StaticResets.h"

namespace roadlet {

float Gloable::reviveTime = 0.0f;
bool Gloable::hasRevived = false;
bool Gloable::hasGetItemWin = false;

namespace {
const bool registered = (StaticResets::add(&Gloable::resetToStartup), true);
} // namespace

void Gloable::resetToStartup() {
    (void)registered;
    reviveTime = 0.0f;
    hasRevived = false;
    hasGetItemWin = false;
}

} // namespace roadlet

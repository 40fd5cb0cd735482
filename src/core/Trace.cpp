/*
 * Turns logging back on, whatever `enable` was last set to.
 */
#include "core/Trace.h"

namespace roadlet {

void Trace::resetToStartup() {
    enable = true;
}

} // namespace roadlet

#include "core/Trace.h"

namespace roadlet {

void Trace::resetForTests() {
    enable = true;
}

} // namespace roadlet

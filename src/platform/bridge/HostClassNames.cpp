/*
 * Keeps one process-wide set of names; use replaces it whole, and references from current see the
 * new values.
 */
#include "bridge/HostClassNames.h"

namespace roadlet {

namespace {
HostClassNames& names() {
    static HostClassNames inUse;
    return inUse;
}
} // namespace

const HostClassNames& HostClassNames::current() {
    return names();
}

void HostClassNames::use(HostClassNames replacement) {
    names() = std::move(replacement);
}

} // namespace roadlet

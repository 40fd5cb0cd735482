/*
 * Keeps a plain pointer to the attached garage screen, which it does not own.
 */
#include "state/GarageView.h"

#include "core/StaticResets.h"

namespace roadlet {
namespace {
GarageView* g_Current = nullptr;
}

GarageView* GarageView::current() {
    return g_Current;
}
void GarageView::attach(GarageView* view) {
    // The static's initializer runs once, so repeated attaches register a single reset.
    static const bool registered = (StaticResets::add([] { g_Current = nullptr; }), true);
    (void)registered;
    g_Current = view;
}
void GarageView::detach(GarageView* view) {
    if (g_Current == view) {
        g_Current = nullptr;
    }
}

} // namespace roadlet

#include "state/GarageView.h"

namespace roadlet {
namespace {
GarageView* g_Current = nullptr;
}

GarageView* GarageView::current() {
    return g_Current;
}
void GarageView::attach(GarageView* view) {
    g_Current = view;
}
void GarageView::detach(GarageView* view) {
    if (g_Current == view) {
        g_Current = nullptr;
    }
}

} // namespace roadlet

/*
 * Enters itself in the groups kept for its transform on attach and leaves them on detach.
 */
#include "engine/CanvasGroup.h"

#include "UiParts.h"
#include "engine/GameObject.h"

namespace roadlet::engine {

void CanvasGroup::onAttach() {
    UiParts::join(UiParts::of(*transform()).groups, this);
}

void CanvasGroup::onDetach() {
    UiParts::leave(UiParts::of(*transform()).groups, this);
}

} // namespace roadlet::engine

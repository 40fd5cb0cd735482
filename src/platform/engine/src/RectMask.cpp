/*
 * Lists the mask among its transform's UI parts from attach until detach.
 */
#include "engine/RectMask.h"

#include "UiParts.h"
#include "engine/GameObject.h"

namespace roadlet::engine {

void RectMask::onAttach() {
    UiParts::join(UiParts::of(*transform()).masks, this);
}

void RectMask::onDetach() {
    UiParts::leave(UiParts::of(*transform()).masks, this);
}

} // namespace roadlet::engine

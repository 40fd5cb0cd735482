/*
 * Lists the component among its transform's width fitters while attached, and takes it off again
 * on detach.
 */
#include "engine/FitWidthToText.h"

#include "UiParts.h"
#include "engine/GameObject.h"

namespace roadlet::engine {

void FitWidthToText::onAttach() {
    UiParts::join(UiParts::of(*transform()).widthFitters, this);
}

void FitWidthToText::onDetach() {
    UiParts::leave(UiParts::of(*transform()).widthFitters, this);
}

} // namespace roadlet::engine

/*
 * Adds each graphic to the list of graphics its transform's UiParts keeps on attach, and removes
 * it on detach.
 */
#include "engine/Graphic.h"

#include "UiParts.h"
#include "engine/GameObject.h"

namespace roadlet::engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

void Graphic::onAttach() {
    UiParts::join(UiParts::of(*transform()).graphics, this);
}

void Graphic::onDetach() {
    UiParts::leave(UiParts::of(*transform()).graphics, this);
}

} // namespace roadlet::engine

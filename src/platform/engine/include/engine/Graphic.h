#pragma once
// Anything the UI draws, and the rule for drawables.
//
// Drawables register themselves: a component that is drawn (or hit) joins a list of its kind when
// it is attached to its object (Component::onAttach) and leaves it when it is torn down
// (Component::onDetach), so the walks that draw never look at other components and never cast.
//   - UI parts join the UI record of their object's transform: graphics, canvas groups, masks and
//     width fitters, each in component order. The UI walker goes through the canvas hierarchy and
//     asks each object's record.
//   - A new UI drawable kind derives from Graphic and implements `draw` with the painter (the
//     engine's src/UiPainter.h); nothing else changes: it is drawn in component order, skipped when
//     disabled or asked to be destroyed, and hit by the pointer when it is a raycast target.
//   - A world drawable kind (a mesh renderer, billboard, particles, trails) keeps a list of its own
//     kind, joined and left the same way, which the cameras walk when they draw the world.
// A drawable never edits Component or the walkers of other kinds.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <memory>

namespace roadlet::engine {

class UiPainter;

// `raycastTarget` graphics can be hit by the pointer.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<const Material> material;

    RectTransform* rectTransform() const;
    bool grayscale() const { return material != nullptr && material->grayscale; }

    // Draws the graphic into `rect` (its rectangle in local canvas units, drawn through the painter's
    // transform); `alpha` is what the canvas groups above it leave.
    virtual void draw(UiPainter& painter, const Rect& rect, float alpha) = 0;

protected:
    Graphic() = default;
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine

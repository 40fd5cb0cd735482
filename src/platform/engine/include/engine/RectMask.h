#pragma once

#include "engine/Component.h"

namespace roadlet::engine {

// Clips its children (drawing and hits) to its own rectangle.
class RectMask : public Component {
protected:
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine

#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/WorldLighting.h"

#include <vector>

namespace roadlet::engine {

// A directional light as scene data: it shines along its transform's forward with `color` times
// `intensity`, and brings the ambient light of the world. The first active light lights the world.
class Light : public Component {
public:
    float intensity = 1.0f;
    Color color = Color::white();
    Color ambient = WorldLighting{}.ambient;

    WorldLighting lighting() const;
    // The lighting of the world: the first active and enabled light's, else the default.
    static WorldLighting current();
    // Every attached light, in the order they were attached.
    static const std::vector<Light*>& all();

protected:
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine

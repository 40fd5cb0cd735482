#pragma once
// Random scatter around a point and coordinates read from design-table texts such as "1.5, 2, 0".
// The random forms draw from the engine's shared generator, so a seeded run scatters the same way.

#include "engine/Vector.h"

#include <string_view>

namespace roadlet {

class VectorExtension {
public:
    // radius > 0: a point at a distance in [minRadius, radius] from vec, in any direction.
    // Otherwise vec moved by up to `range` along each axis.
    static engine::Vector2 Randomize(engine::Vector2 vec, float range, float radius = 0.0f,
                                     float minRadius = 0.0f);
    // The same on (x, y); the result lies on z = 0 whatever vec.z was.
    static engine::Vector3 Randomize(engine::Vector3 vec, float range, float radius = 0.0f,
                                     float minRadius = 0.0f);
    // A point in the square [-range, range]²; vec only picks the overload.
    static engine::Vector2 GetRandom(engine::Vector2 vec, float range);

    // Reads "x,y,z" (a point as decimal separator, blanks around the numbers allowed). Missing
    // components keep vec's; an empty text or a component that is not a number is logged as an
    // error and ends the reading there. Components past the last are ignored.
    static engine::Vector3 Parse(engine::Vector3 vec, std::string_view value);
    static engine::Vector2 Parse(engine::Vector2 vec, std::string_view value);
};

} // namespace roadlet

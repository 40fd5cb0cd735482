#pragma once
// Comparing vectors in tests, component by component.

#include "engine/Vector.h"

#include <gtest/gtest.h>

namespace roadlet::testing {

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace roadlet::testing

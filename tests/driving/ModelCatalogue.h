#pragma once
// The driving mode's models (assets/Mesh/NAME.glb, made by tools/art/models.py) with the sizes and
// triangle budgets they must keep, shared by the model checks and the contact sheets.

#include "engine/Math.h"

#include <cstddef>
#include <string>
#include <vector>

namespace roadlet::testing {

struct ModelEntry {
    enum class Kind {
        Vehicle,  // long along z, headlamps at the front (+z), tail lamps at the back
        Building, // its door in the front wall (+z)
        Thing,    // centred, no front to speak of
        Barrier,  // the post at the origin, the arm along +x
    };
    std::string name;
    Kind kind;
    engine::Vector3 minSize; // metres: x (width), y (height), z (length)
    engine::Vector3 maxSize;
    std::size_t minTriangles;
    std::size_t maxTriangles;
};

// The colours the art tools give the faces that show where a model's front is.
inline constexpr unsigned kHeadlampColour = 0xfff3a0;
inline constexpr unsigned kTailLampColour = 0xff5252;
inline constexpr unsigned kDoorColour = 0x7a4f2a;

inline std::string carModelName(int level) {
    return (level < 10 ? "car_0" : "car_") + std::to_string(level);
}

inline std::vector<ModelEntry> drivingModels() {
    using K = ModelEntry::Kind;
    std::vector<ModelEntry> models;
    for (int level = 1; level <= 28; ++level) {
        models.push_back({carModelName(level), K::Vehicle, {1.3f, 1.1f, 2.6f}, {2.4f, 3.2f, 7.5f}, 150, 400});
    }
    const std::vector<ModelEntry> others = {
        {"traffic_sedan", K::Vehicle, {1.6f, 1.2f, 3.8f}, {2.2f, 2.0f, 5.2f}, 150, 300},
        {"traffic_van", K::Vehicle, {1.7f, 1.7f, 4.0f}, {2.3f, 2.8f, 5.6f}, 150, 300},
        {"traffic_taxi", K::Vehicle, {1.6f, 1.2f, 3.8f}, {2.2f, 2.0f, 5.2f}, 150, 300},
        {"traffic_bus", K::Vehicle, {2.3f, 2.7f, 9.0f}, {2.8f, 3.8f, 12.5f}, 150, 300},
        {"train_loco", K::Vehicle, {2.6f, 3.0f, 10.0f}, {3.4f, 4.8f, 17.0f}, 100, 700},
        {"train_wagon", K::Vehicle, {2.6f, 2.4f, 11.0f}, {3.4f, 4.6f, 13.0f}, 60, 600},
        {"house_a", K::Building, {8.0f, 4.0f, 6.0f}, {14.0f, 12.0f, 14.0f}, 40, 600},
        {"house_b", K::Building, {8.0f, 4.0f, 6.0f}, {14.0f, 12.0f, 14.0f}, 40, 600},
        {"house_c", K::Building, {8.0f, 4.0f, 6.0f}, {14.0f, 12.0f, 14.0f}, 40, 600},
        {"shop_delivery", K::Building, {6.0f, 3.5f, 5.0f}, {14.0f, 9.0f, 14.0f}, 40, 700},
        {"tree_round", K::Thing, {1.5f, 3.0f, 1.5f}, {5.0f, 8.0f, 5.0f}, 20, 300},
        {"tree_pine", K::Thing, {1.5f, 4.0f, 1.5f}, {5.0f, 10.0f, 5.0f}, 20, 300},
        {"lamp_post", K::Thing, {0.15f, 3.5f, 0.15f}, {1.5f, 7.0f, 1.5f}, 10, 200},
        {"barrier", K::Barrier, {6.0f, 0.8f, 0.1f}, {6.6f, 1.6f, 0.8f}, 10, 200},
        {"goods_box", K::Thing, {0.4f, 0.4f, 0.4f}, {0.6f, 0.6f, 0.6f}, 10, 120},
        {"goods_pizza", K::Thing, {0.8f, 0.05f, 0.8f}, {1.2f, 0.6f, 1.2f}, 10, 200},
    };
    models.insert(models.end(), others.begin(), others.end());
    return models;
}

} // namespace roadlet::testing

#pragma once
// The parcels stacked on the player's car: each Show adds one that pops up beside the last, each
// Hide shrinks the top one away. The parcel is the resource "box" (registerBoxPrefab).
//
// GetInstance() looks on the car that `s_Car` gives (the driving mode sets it to its player's car)
// and adds a controller there when it has none.

#include "engine/GameObject.h"

#include <functional>
#include <vector>

namespace roadlet {

class BoxController : public engine::Component {
public:
    static inline BoxController* m_Instance = nullptr;
    static inline std::function<engine::GameObject*()> s_Car;
    static constexpr const char* kBoxResource = "box";

    std::vector<engine::Transform*> boxes;

    static BoxController* GetInstance();
    // The local position of the box that has `count` boxes before it.
    static engine::Vector3 stackPosition(int count);
    // Registers the resource "box": a goods parcel standing on its base.
    static void registerBoxPrefab();

    // Removes every box at once.
    void OnInit();
    engine::Transform* Show(float delay);
    void Hide(float delay);

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet

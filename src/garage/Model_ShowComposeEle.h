#pragma once
// The showcase of the car used on the road: the chosen car turns slowly on its stand (0.2 degrees
// a frame). Dropping a car on it, or choosing one in the car panel its button opens, changes the
// driving car.

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <vector>

namespace roadlet {

class UIButton;

class Model_ShowComposeEle : public engine::Component {
public:
    static constexpr float ROTATION_SPEED = 0.2f;

    // One shown car per level: entry L - 1 is the car of level L.
    std::vector<engine::GameObject*> showEleObjectArr;
    engine::Transform* AniLayer = nullptr;
    // Draws the 3-D cars once the road's car models exist; the showcase shows pictures until then.
    engine::Camera* camera3d = nullptr;
    engine::GameObject* curShowEle = nullptr;
    UIButton* selectEleBtn = nullptr;
    float rotationValue = 0.0f;

    // Shows the car of that level and makes it the driving car; a level it cannot show gets the
    // tip "ALREADY MAXIMUM LEVEL" and changes nothing.
    void replaceEle(int eleLevel);

    void Awake() override;
    void Update() override;
};

} // namespace roadlet

#pragma once
// The showcase of the car used on the road: the chosen car turns slowly on its stand, its 3-D model
// one turn in 8 seconds, or, for a car without a model, its picture 0.2 degrees a frame. Dropping a
// car on it, or choosing one in the car panel its button opens, changes the driving car.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshImage.h"

#include <vector>

namespace roadlet {

class UIButton;

class Model_ShowComposeEle : public engine::Component {
public:
    // Degrees a frame, for a picture.
    static constexpr float ROTATION_SPEED = 0.2f;
    // Degrees a second, for a model: one turn in 8 seconds.
    static constexpr float MODEL_TURN_SPEED = 45.0f;

    // One shown car per level: entry L - 1 is the car of level L.
    std::vector<engine::GameObject*> showEleObjectArr;
    // The same levels' models on those objects; null where a car has no model and its picture shows.
    std::vector<engine::MeshImage*> showModelArr;
    engine::Transform* AniLayer = nullptr;
    // Draws the 3-D cars once the road's car models exist; the showcase shows pictures until then.
    engine::Camera* camera3d = nullptr;
    engine::GameObject* curShowEle = nullptr;
    UIButton* selectEleBtn = nullptr;
    engine::MeshImage* curShowModel = nullptr;
    // The picture's turn (the layer's yaw) and the model's, in degrees within one turn.
    float rotationValue = 0.0f;
    float modelYaw = 0.0f;

    // Shows the car of that level and makes it the driving car; a level it cannot show gets the
    // tip "ALREADY MAXIMUM LEVEL" and changes nothing.
    void replaceEle(int eleLevel);

    void Awake() override;
    void Update() override;
};

} // namespace roadlet

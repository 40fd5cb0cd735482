#pragma once
// A crossing train: a locomotive (this object) and its wagons, which follow it on the same looping
// path, each `wagonSpacing` metres behind the one before. Every collider of the train is tagged
// "Train": the player's car crashes into it at any speed.

#include "driving/Avatar.h"
#include "engine/GameObject.h"

#include <vector>

namespace roadlet {

class EnermyTrain : public Avatar {
public:
    static constexpr const char* kTag = "Train";

    float m_EnermySpeed = 5.0f;
    float m_DelayTime = 1.0f;
    float m_CurrentDelayTime = 1.0f;
    // The wagons behind the locomotive, nearest first.
    std::vector<engine::Handle<engine::GameObject>> wagons;
    // Between the centres of two neighbours along the path.
    float wagonSpacing = 13.0f;

    void Awake() override;
    void Start() override;
    void OnInit() override;
    bool OnUpdate() override;
    void Bomb(bool super) override;
    void UpdatePosition() override;
    void ChangeLayer(std::string_view layerName) override;
};

} // namespace roadlet

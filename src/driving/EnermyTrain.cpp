/*
 * Runs a train as one Avatar, the locomotive, with wagons placed from its travelled distance.
 * UpdatePosition moves the locomotive first and then sets each wagon further back on the same
 * path. Tags and layers are passed on to the wagons too, as they may be separate objects.
 */
#include "driving/EnermyTrain.h"

#include "engine/Layers.h"
#include "engine/Time.h"

namespace roadlet {

void EnermyTrain::Awake() {
    Avatar::Awake();
    gameObject()->setTag(kTag);
    for (auto& wagon : wagons) {
        if (engine::GameObject* w = wagon.get()) {
            w->setTag(kTag);
        }
    }
    m_EndOfPathInstruction = engine::EndOfPathInstruction::Loop;
    m_Speed = m_EnermySpeed;
}

void EnermyTrain::Start() {
    // Loaded here and not in OnInit, so a later OnInit leaves the delay as it stands.
    m_CurrentDelayTime = m_DelayTime;
    OnInit();
}

void EnermyTrain::OnInit() {
    Avatar::OnInit();
    ChangeLayer("Enermy");
}

bool EnermyTrain::OnUpdate() {
    if (m_CurrentDelayTime > 0.0f) {
        m_CurrentDelayTime -= engine::Time::fixedDeltaTime();
        return false;
    }
    return true;
}

void EnermyTrain::Bomb(bool super) {
    m_WaitToReStart = 3.0f;
    Avatar::Bomb(super);
}

void EnermyTrain::UpdatePosition() {
    Avatar::UpdatePosition();
    const engine::VertexPath* path = vertexPath();
    if (path == nullptr) {
        return;
    }
    // The wagons run on the same path behind the locomotive; the path loops, so they never run off it.
    float behind = m_DistanceTravelled;
    for (auto& wagon : wagons) {
        // Steps back even for a wagon that no longer exists, so the others keep their places. With
        // the locomotive at 30 and spacing 13, three wagons get 17, 4 and -9; the Loop instruction
        // handles the negative one.
        behind -= wagonSpacing;
        if (engine::GameObject* w = wagon.get()) {
            engine::Vector3 point = path->pointAtDistance(behind, m_EndOfPathInstruction);
            w->transform().setPosition({point.x, 0.0f, point.z});
            w->transform().setRotation(path->rotationAtDistance(behind, m_EndOfPathInstruction));
        }
    }
}

void EnermyTrain::ChangeLayer(std::string_view layerName) {
    Avatar::ChangeLayer(layerName);
    int layer = engine::Layers::nameToLayer(layerName);
    for (auto& wagon : wagons) {
        // Sets only wagons outside the locomotive's hierarchy, and none when the layer number is
        // negative.
        if (engine::GameObject* w = wagon.get();
            w != nullptr && layer >= 0 && !w->transform().isChildOf(transform())) {
            w->setLayer(layer);
        }
    }
}

} // namespace roadlet

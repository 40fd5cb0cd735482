/*
 * Moves the camera through an attempt. OnInit lets three frames end and then parks the camera at
 * the waiting place; OnStartFollow tweens it to the car's pose, and once that tween completes
 * isFollow lets FixedUpdate call OnFollow on each physics step. The poses come from poseFor, which
 * reads the tuning record, so a change there acts on both the swing and the chase. FadeIn and
 * FadeExit share one transition object that survives scene changes.
 */
#include "driving/Manager_Camera.h"

#include "driving/Manager_Game.h"
#include "driving/Manager_Scene.h"
#include "driving/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace roadlet {
namespace {

// From `from` towards `to` by t, the shorter way round the circle (degrees).
float lerpAngle(float from, float to, float t) {
    // The remainder lies between -360 and 360, so one correction brings it into -180 to 180. From
    // 350 to 10 the difference is -340, which becomes 20; half way the result is 360, not wrapped
    // back to 0.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return from + delta * t;
}

// The fade between the modes outlives the driving scene, so that the way home fades out too.
engine::Handle<engine::ScreenTransition> s_Transition;

} // namespace

Manager_Camera* Manager_Camera::live() {
    return Companion::GetSingleton(false, true, false);
}

Manager_Camera::Pose Manager_Camera::poseFor(engine::Vector3 carPosition, engine::Vector3 carForward,
                                             float carYaw) {
    const Value& v = Manager_Game::currentValue();
    // The chase pose sits behind the car along its heading and turns with its yaw. The other pose
    // keeps a fixed offset and rotation, whatever way the car faces.
    if (v.isFollow) {
        return {carPosition + v.cameraFollowPosition - carForward * v.cameraFollowDistance,
                v.cameraFollowRotation + engine::Vector3{0.0f, carYaw, 0.0f}};
    }
    return {carPosition + v.cameraPosition, v.cameraRotation};
}

Manager_Camera::Pose Manager_Camera::followStep(const Pose& current, const Pose& target, float factor) {
    // The clamp keeps a long step from overshooting the target. At a factor of 0.1 a gap of 10 in
    // x closes by 1, while height, pitch and roll take the target's values at once.
    float t = std::clamp(factor, 0.0f, 1.0f);
    Pose next;
    next.position = {current.position.x + (target.position.x - current.position.x) * t, target.position.y,
                     current.position.z + (target.position.z - current.position.z) * t};
    next.euler = {target.euler.x, lerpAngle(current.euler.y, target.euler.y, t), target.euler.z};
    return next;
}

engine::Transform* Manager_Camera::camera() {
    // Looked up on first use and then kept. While there is no main camera the result stays null
    // and the next call tries again, so callers have to check it.
    if (m_Camera == nullptr) {
        if (engine::Camera* main = engine::Camera::main()) {
            m_Camera = main->transform();
        }
    }
    return m_Camera;
}

Manager_Camera::Pose Manager_Camera::currentPose() const {
    Player* player = Player::Instance.get();
    // Without a player the pose is that of a car at the origin with no yaw.
    if (player == nullptr) {
        return poseFor({}, engine::Vector3::forward(), 0.0f);
    }
    engine::Transform* car = player->transform();
    return poseFor(car->position(), car->forward(), car->eulerAngles().y);
}

void Manager_Camera::Start() {
    isFollow = false;
    FadeExit();
}

void Manager_Camera::FadeExit() {
    isFollow = false;
    // A transition set on this component takes precedence over the shared one. With neither there
    // is nothing to fade, as this method does not create one.
    engine::ScreenTransition* fade = m_Transition != nullptr ? m_Transition : s_Transition.get();
    if (fade != nullptr) {
        fade->clear();
        fade->playExit();
    }
}

void Manager_Camera::FadeIn() {
    engine::ScreenTransition* fade = m_Transition;
    if (fade == nullptr) {
        fade = s_Transition.get();
        if (fade == nullptr) {
            // Made on the first fade that needs it and kept across scene loads; later calls find
            // it through the handle.
            engine::GameObject* holder = engine::GameObject::create("ScreenTransition");
            engine::GameObject::dontDestroyOnLoad(holder);
            fade = holder->addComponent<engine::ScreenTransition>();
            s_Transition = fade;
        }
    }
    fade->clear();
    // The driving scene wakes (and this camera runs its Start, with its exit fade) before the switch
    // into it finishes, so the fade that covers the switch also takes itself away once it covers.
    engine::Handle<engine::ScreenTransition> held = fade;
    // The callback holds a handle and not a pointer, so if the transition is destroyed before it
    // has covered the screen, nothing is called on it.
    fade->playEnter([held] {
        if (engine::ScreenTransition* f = held.get()) {
            f->playExit();
        }
    });
}

void Manager_Camera::OnInit() {
    camera();
    StartCoroutine(placementRoutine(), "placement");
}

engine::Routine Manager_Camera::placementRoutine() {
    for (int i = 0; i < 3; ++i) {
        co_await engine::EndOfFrame{};
    }
    placeAtStart();
}

void Manager_Camera::placeAtStart() {
    isFollow = false;
    engine::Transform* cam = camera();
    if (cam == nullptr) {
        return;
    }
    Pose pose = currentPose();
    // The waiting place is 30 below the pose and 15 further along world z, with the default
    // offsets. Yaw and roll come from the pose, and the pitch is fixed.
    cam->setPosition({pose.position.x, pose.position.y - startDrop, pose.position.z + startAhead});
    cam->setLocalEulerAngles({kStartPitch, pose.euler.y, pose.euler.z});
}

void Manager_Camera::OnStartFollow() {
    engine::Transform* cam = camera();
    if (cam == nullptr) {
        return;
    }
    Pose pose = currentPose();
    // Stops a swing still under way, which would otherwise pull the camera against the new one.
    engine::Tweens::kill(cam);
    float seconds = Manager_Game::currentValue().sendGoodsTime;
    engine::Tweens::move(cam, pose.position, seconds).setEase(engine::Ease::InQuint);
    // The goal is the pose at the moment of the call. Both tweens last sendGoodsTime, the same
    // time for which Manager_Level::StartRace makes the player wait. The callback sets the exact
    // pose again, so the chase begins there even if the move tween has not made its last step.
    engine::Tweens::localRotate(cam, pose.euler, seconds)
        .setEase(engine::Ease::InQuint)
        .onComplete([this, pose] {
            isFollow = true;
            if (engine::Transform* c = camera()) {
                c->setPosition(pose.position);
                c->setLocalEulerAngles(pose.euler);
            }
            OnFollow();
        });
}

void Manager_Camera::FixedUpdate() {
    Manager_Scene* scenes = Manager_Scene::live();
    if (scenes != nullptr && scenes->isGameScene && isFollow) {
        OnFollow();
    }
}

void Manager_Camera::OnFollow() {
    engine::Transform* cam = camera();
    // currentPose would answer with a pose at the origin if the player were gone, so the camera
    // stays where it is instead.
    if (cam == nullptr || Player::Instance.get() == nullptr) {
        return;
    }
    Pose target = currentPose();
    if (!Manager_Game::currentValue().isFollow) {
        cam->setPosition(target.position);
        cam->setLocalEulerAngles(target.euler);
        return;
    }
    Pose now{cam->position(), cam->localEulerAngles()};
    Pose next = followStep(now, target, followOffset * engine::Time::fixedDeltaTime());
    cam->setPosition(next.position);
    cam->setLocalEulerAngles(next.euler);
}

} // namespace roadlet

#pragma once
// Places the camera behind the car at the start of an attempt, swings it into the chase pose when
// the race starts and follows the car every physics step; plays the fade between the two modes.

#include "core/MSingleton.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ScreenTransition.h"
#include "engine/Transform.h"

namespace roadlet {

class Manager_Camera : public MSingletonComponent<Manager_Camera> {
public:
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 euler;
    };

    // Follow stiffness: the chase camera closes this fraction of the gap per second.
    float followOffset = 5.0f;
    bool isFollow = true;
    engine::Transform* m_Camera = nullptr;
    engine::ScreenTransition* m_Transition = nullptr;
    // Where the camera waits for the first touch: this much below the pose and further along z,
    // pitched at kStartPitch.
    float startDrop = 30.0f;
    float startAhead = 15.0f;
    static constexpr float kStartPitch = 45.0f;

    static Manager_Camera* live();
    // The active pose for a car at `carPosition` facing `carForward` with yaw `carYaw`.
    static Pose poseFor(engine::Vector3 carPosition, engine::Vector3 carForward, float carYaw);
    // One step of the chase: from the camera's place and yaw towards the pose by followOffset x dt.
    static Pose followStep(const Pose& current, const Pose& target, float factor);

    void Start() override;
    void FixedUpdate() override;

    void OnInit();
    void OnStartFollow();
    void OnFollow();
    void FadeIn();
    void FadeExit();
    // The pose for the player's car now.
    Pose currentPose() const;
    // Places the camera where it waits for the first touch.
    void placeAtStart();

private:
    engine::Routine placementRoutine();
    engine::Transform* camera();
};

} // namespace roadlet

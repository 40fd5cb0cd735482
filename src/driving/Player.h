#pragma once
// The player's car: a path follower whose speed follows the touch (out-circ up to the top speed
// while held, in-quad down to the slow speed when let go), which flings crossing cars at top speed
// and crashes into them below it, crashes into trains at any speed, and stops at the first trigger
// it enters (the delivery point pays, and the level is won after the unloading wait).

#include "driving/Avatar.h"
#include "driving/SpeedDetail.h"
#include "driving/SpeedState.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/TrailRenderer.h"
#include "engine/Tween.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {

class Player : public Avatar {
public:
    struct EffectProperty {
        engine::Handle<engine::GameObject> trail;
        engine::Handle<engine::GameObject> ring;
        std::vector<int> boundLevel;
        void setActive(bool value);
    };

    static inline engine::Handle<Player> Instance;

    std::vector<engine::Handle<engine::TrailRenderer>> trailRenderers;
    engine::Handle<engine::GameObject> smoke;
    engine::Handle<engine::GameObject> getGoldEffect;
    std::shared_ptr<const engine::Sprite> sendAvatarImage;
    std::shared_ptr<const engine::Sprite> getAvatarImage;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<engine::GameObject> box;
    engine::Handle<engine::GameObject> slowDownEffect;
    std::vector<EffectProperty> effects;
    std::vector<std::string> tips{"THANK YOU!", "JUST IN TIME!"};

    int m_MaxEffectLevel = -1;
    float m_ChangeTime = 0.0f;
    float m_TargetSpeed = 0.0f;
    SpeedState m_SpeedState = SpeedState::stay;
    engine::TweenHandle m_TweenSpeed;
    std::optional<SpeedDetail> m_SpeedDetail;
    bool achieveFast = false;

    // The speeds of the car in use.
    float slowSpeed() const;
    float superEndSpeed() const;
    float fastSpeed() const;
    float playerChangeSlowSpeedTime() const;
    float playerChangeFastSpeedTime() const;
    // The garage car in use, 0-based.
    static int carIndex();

    bool wait() const { return m_Wait; }
    void setWait(bool value) { m_Wait = value; }
    // The engine sound now running ("MotorBike", "SpeedNormal"), empty while none.
    const std::string& engineSound() const { return m_EngineSound; }
    void stopEngineSound() { m_EngineSound.clear(); }

    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void OnInit() override;
    void OnRevive();
    void SpeedChange(SpeedState changeState);
    void ShowBox();
    void HideBox();
    bool OnUpdate() override;
    void ActiveEffect(int index);
    void Die();

private:
    void crash();
    void ReachPathEnd();
    void playEngineSound(const std::string& name);
    void clearTrails();
    engine::Routine trailRoutine();
    engine::Routine finishRoutine();
    engine::Routine goldEffectRoutine();
    bool m_Wait = false;
    std::string m_EngineSound;
};

} // namespace roadlet

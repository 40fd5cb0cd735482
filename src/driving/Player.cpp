/*
 * Runs the player's car: its speed, engine sound, effects, contacts and the box it shows.
 * SpeedChange tweens m_Speed towards the slow or the fast speed, and OnUpdate derives sound,
 * effects and the gas gauge from it. Hitting a train, or another car below top speed, fails the
 * level through crash; entering a trigger sets m_Wait and starts finishRoutine, which reports the
 * win after a delay. OnInit prepares a whole attempt and includes OnRevive, which resets the part
 * that a revive needs too.
 */
#include "driving/Player.h"

#include "core/Trace.h"
#include "driving/CarSkins.h"
#include "driving/CarType.h"
#include "driving/DrivingHud.h"
#include "driving/Enermy.h"
#include "driving/Gloable.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {

void Player::EffectProperty::setActive(bool value) {
    for (engine::GameObject* part : {trail.get(), ring.get()}) {
        // OnUpdate can lead here on every frame, so parts already in the wanted state are left
        // alone.
        if (part != nullptr && part->activeSelf() != value) {
            part->setActive(value);
        }
    }
}

// ---- speeds: the car's record, else the tuning record

float Player::slowSpeed() const {
    return m_SpeedDetail ? m_SpeedDetail->playerSlowSpeed : Manager_Game::currentValue().playerSlowSpeed;
}
float Player::superEndSpeed() const {
    return m_SpeedDetail ? m_SpeedDetail->playerSuperEndSpeed
                         : Manager_Game::currentValue().playerSuperEndSpeed;
}
float Player::fastSpeed() const {
    return m_SpeedDetail ? m_SpeedDetail->playerFastSpeed : Manager_Game::currentValue().playerFastSpeed;
}
float Player::playerChangeSlowSpeedTime() const {
    return m_SpeedDetail ? m_SpeedDetail->playerChangeSlowSpeedTime
                         : Manager_Game::currentValue().playerChangeSlowSpeedTime;
}
float Player::playerChangeFastSpeedTime() const {
    return m_SpeedDetail ? m_SpeedDetail->playerChangeFastSpeedTime
                         : Manager_Game::currentValue().playerChangeFastSpeedTime;
}

// Turns the car's level into a list index: level 1 gives 0. A level of 0 gives -1, which means no
// speed record in OnInit and no effect in ActiveEffect.
int Player::carIndex() {
    return G::curUseComposeEleLevel() - 1;
}

// ---- life

void Player::Awake() {
    Instance = this;
    m_EndOfPathInstruction = engine::EndOfPathInstruction::Stop;
    Avatar::Awake();
}

void Player::OnDestroy() {
    Avatar::OnDestroy();
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void Player::OnInit() {
    // A replay during the unloading wait must not win the new attempt.
    StopAllCoroutines();
    // Drops a pending HideSlowDownEffect from the last attempt; the effect is switched off
    // directly further down.
    CancelInvoke();
    ChangeLayer("Player");
    if (Manager_Level* level = Manager_Level::live()) {
        setPath(level->path());
    }
    int index = carIndex();
    if (m_CarSkins != nullptr) {
        m_CarSkins->setSkin(index);
    }
    // The old record goes first, so an index outside the list falls back on the tuning record and
    // not on the previous car's speeds. This must also come before OnRevive, which takes its
    // starting speed from slowSpeed().
    m_SpeedDetail.reset();
    if (Manager_Level* level = Manager_Level::live(); level != nullptr && level->m_LevelDatas) {
        const std::vector<SpeedDetail>& list = level->m_LevelDatas->carSpeedList;
        if (index >= 0 && index < static_cast<int>(list.size())) {
            m_SpeedDetail = list[static_cast<std::size_t>(index)];
        }
    }
    if (effect) {
        effect->setActive(false);
    }
    ActiveEffect(-1);
    if (slowDownEffect) {
        slowDownEffect->setActive(false);
    }
    if (getGoldEffect) {
        getGoldEffect->setActive(false);
    }
    StartCoroutine(trailRoutine(), "trails");
    if (smoke) {
        if (auto* particles = smoke->getComponent<engine::ParticleSystem>()) {
            particles->clear();
        }
        smoke->setActive(true);
    }
    if (box) {
        box->setActive(false);
    }
    DrivingHud::boxControllerInit();
    OnRevive();
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->OnInit();
    }
    Avatar::OnInit();
    m_LastPoint = engine::Vector3::zero();
    achieveFast = false;
    Gloable::hasGetItemWin = false;
    stopEngineSound();
    DrivingHud::setGasSpeed(0.0f, fastSpeed());
}

// Clears and hides the trails two seconds after an attempt is prepared. If the car dies earlier,
// Die stops this wait and hides them itself.
engine::Routine Player::trailRoutine() {
    co_await engine::WaitForSeconds{2.0f};
    for (auto& trail : trailRenderers) {
        if (engine::TrailRenderer* t = trail.get()) {
            t->clear();
            t->gameObject()->setActive(false);
        }
    }
}

void Player::clearTrails() {
    for (auto& trail : trailRenderers) {
        if (engine::TrailRenderer* t = trail.get()) {
            t->clear();
        }
    }
}

void Player::OnRevive() {
    m_Wait = false;
    // The tween writes m_Speed, so it has to end before the slow speed is set below, or its next
    // step would overwrite that.
    m_TweenSpeed.kill(false);
    clearTrails();
    settleBody();
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->isFollow = true;
    }
    m_SpeedState = SpeedState::stay;
    m_Speed = m_TargetSpeed = slowSpeed();
    DrivingHud::setGasProgress(0.0f);
    ChangeLayer("Player");
    if (effect) {
        effect->setActive(false);
    }
    ActiveEffect(-1);
    if (slowDownEffect) {
        slowDownEffect->setActive(false);
    }
}

// ---- speed

void Player::SpeedChange(SpeedState changeState) {
    // A request for the state already running ends here, so Manager_Touch can ask on every update
    // without restarting the tween.
    if (!m_Path || changeState == m_SpeedState) {
        return;
    }
    if (changeState != SpeedState::stay) {
        Manager_Level* level = Manager_Level::live();
        Manager_Game* game = Manager_Game::live();
        if ((level != nullptr && level->finish()) || (game != nullptr && game->pause())) {
            return;
        }
    }
    // In the stay state the target tells where the speed has settled, and a request towards an end
    // already reached is dropped. With slow 5 and fast 20, a target of 5 refuses sub and 20
    // refuses add; a ram that leaves 8 allows both.
    if (m_SpeedState == SpeedState::stay) {
        if (changeState == SpeedState::sub && m_TargetSpeed <= slowSpeed()) {
            return;
        }
        if (changeState == SpeedState::add && m_TargetSpeed >= fastSpeed()) {
            return;
        }
    }
    m_SpeedState = changeState;
    // The old tween must end first, or two would write m_Speed at once. The new one starts from
    // the current speed, so a change of mind halfway causes no jump, but it still takes the full
    // change time.
    m_TweenSpeed.kill(false);
    if (changeState == SpeedState::stay) {
        return;
    }
    bool up = changeState == SpeedState::add;
    m_ChangeTime = up ? playerChangeFastSpeedTime() : playerChangeSlowSpeedTime();
    m_TargetSpeed = up ? fastSpeed() : slowSpeed();
    m_TweenSpeed =
        engine::Tweens::to<float>(
            this, [this] { return m_Speed; }, [this](float v) { m_Speed = v; }, m_TargetSpeed, m_ChangeTime)
            .setEase(up ? engine::Ease::OutCirc : engine::Ease::InQuad)
            .onComplete([this] {
                // Lands on the exact target. OnCollisionEnter tests for the full top speed, and a
                // rounding remainder just below it would turn a ram into a crash.
                m_SpeedState = SpeedState::stay;
                m_Speed = m_TargetSpeed;
            });
}

void Player::playEngineSound(const std::string& name) {
    // OnUpdate calls this while the car is above slow speed; comparing names keeps the sound from
    // being started again each time.
    if (m_EngineSound != name) {
        m_EngineSound = name;
        SoundManager::PlaySound(name);
    }
}

bool Player::OnUpdate() {
    // During a stop, sound, effects and gauge stay as OnTriggerEnter left them.
    if (m_Wait) {
        return false;
    }
    float top = fastSpeed();
    Manager_Level* level = Manager_Level::live();
    if (level == nullptr || !level->finish()) {
        if (effect) {
            ActiveEffect(m_Speed >= top ? carIndex() : -1);
        }
        if (m_Speed > slowSpeed()) {
            playEngineSound(G::curUseComposeEleLevel() == 1 ? "MotorBike" : "SpeedNormal");
        } else {
            stopEngineSound();
        }
        // Reaching 80 percent of top speed arms the brake sound, and falling below plays it once:
        // with a top of 20, a speed of 17 arms it and 15 sets it off. After a delivery
        // hasGetItemWin keeps it silent.
        if (top > 0.0f && m_Speed / top >= 0.8f) {
            achieveFast = true;
        } else if (achieveFast && !Gloable::hasGetItemWin) {
            stopEngineSound();
            SoundManager::PlaySound("Brake");
            achieveFast = false;
        }
    }
    DrivingHud::setGasProgress(top > 0.0f ? m_Speed / top : 0.0f);
    DrivingHud::setGasSpeed(m_Speed, top);
    return true;
}

void Player::ActiveEffect(int index) {
    // A negative index switches all effects off.
    if (index < 0) {
        for (EffectProperty& e : effects) {
            e.setActive(false);
        }
        return;
    }
    // The highest bound level is searched for once and then kept, so the lists are not walked
    // again on later calls.
    if (m_MaxEffectLevel < 0) {
        for (const EffectProperty& e : effects) {
            for (int bound : e.boundLevel) {
                m_MaxEffectLevel = std::max(m_MaxEffectLevel, bound);
            }
        }
    }
    // A car beyond the highest bound level borrows one: with a highest bound of 9, index 12 draws
    // an entry and then one of its levels, say 4. If the drawn entry has no levels, the index
    // stays 12 and no effect matches it.
    if (index > m_MaxEffectLevel && !effects.empty()) {
        engine::Random& random = engine::Random::shared();
        const EffectProperty& drawn =
            effects[static_cast<std::size_t>(random.range(0, static_cast<int>(effects.size())))];
        if (!drawn.boundLevel.empty()) {
            index = drawn.boundLevel[static_cast<std::size_t>(
                random.range(0, static_cast<int>(drawn.boundLevel.size())))];
        }
    }
    // Several entries may list the same level; all of them light up together and the others go
    // out.
    for (EffectProperty& e : effects) {
        e.setActive(std::find(e.boundLevel.begin(), e.boundLevel.end(), index) != e.boundLevel.end());
    }
}

// ---- contacts

void Player::OnCollisionEnter(const engine::Collision& collision) {
    Manager_Level* level = Manager_Level::live();
    if ((level != nullptr && level->finish()) || collision.gameObject == nullptr) {
        return;
    }
    float s = m_Speed;
    float top = fastSpeed();
    engine::GameObject* other = collision.gameObject;
    if (other->compareTag(Enermy::kTag)) {
        if (Enermy* car = other->getComponentInParent<Enermy>()) {
            car->Bomb(s >= top);
        }
        // At top speed the car survives the hit and goes on at slow plus super end speed, for
        // example 5 + 3 = 8. Killing the tween first keeps it from overwriting that value. Below
        // top speed the same contact is a crash.
        if (s >= top) {
            m_TweenSpeed.kill(false);
            m_SpeedState = SpeedState::stay;
            m_TargetSpeed = m_Speed = slowSpeed() + superEndSpeed();
            if (m_Body != nullptr) {
                // Takes away the movement and spin that the impact gave the body.
                m_Body->setVelocity(engine::Vector3::zero());
                m_Body->setAngularVelocity(0.0f);
            }
            SoundManager::PlaySound("hitCar");
            return;
        }
        crash();
    } else if (other->compareTag("Train")) {
        crash();
    }
}

void Player::crash() {
    Bomb(false);
    Die();
    if (Manager_Level* level = Manager_Level::live()) {
        level->OnGameFail("Hit");
    }
    SoundManager::PlaySound("hitCar");
}

void Player::Die() {
    m_TweenSpeed.kill(false);
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->isFollow = false;
    }
    if (effect) {
        effect->setActive(false);
    }
    ActiveEffect(-1);
    m_SpeedState = SpeedState::stay;
    m_Speed = m_TargetSpeed = slowSpeed();
    for (auto& trail : trailRenderers) {
        if (engine::TrailRenderer* t = trail.get()) {
            t->gameObject()->setActive(false);
        }
    }
    // This also ends a finishRoutine that is still waiting, which would otherwise report a win
    // after the crash and set the camera following again.
    StopAllCoroutines();
}

void Player::OnTriggerEnter(engine::Collider* other) {
    Manager_Level* level = Manager_Level::live();
    if ((level != nullptr && level->finish()) || other == nullptr) {
        return;
    }
    // The arrival speed is kept because m_Speed is zeroed next, while the warehouse branch still
    // has to know whether the car came in at full speed.
    float s = m_Speed;
    // Until this is cleared, OnUpdate returns early and Manager_Touch sends no speed requests.
    m_Wait = true;
    m_Speed = 0.0f;
    m_TargetSpeed = slowSpeed();
    m_SpeedState = SpeedState::stay;
    engine::GameObject* point = other->gameObject();
    if (point->compareTag("GetItem")) {
        DrivingHud::activeStart(point);
        Trace::Log("Get a Item");
    } else if (point->compareTag("Warehouse")) {
        if (level != nullptr) {
            // Sets m_StartCountTime to false, despite its name.
            level->SetStartCountTime();
        }
        stopEngineSound();
        HideBox();
        if (effect) {
            effect->setActive(false);
        }
        ActiveEffect(-1);
        if (s >= fastSpeed() && slowDownEffect) {
            Invoke("HideSlowDownEffect", 1.0f, [this] {
                if (slowDownEffect) {
                    slowDownEffect->setActive(false);
                }
            });
        }
        if (!tips.empty()) {
            // Picks among the first two tips at most; the minimum keeps the index in range when
            // there is just one.
            int pick = engine::Random::shared().range(0, std::min<int>(2, static_cast<int>(tips.size())));
            UI_TIP::Show(tips[static_cast<std::size_t>(pick)], getAvatarImage, 0.5f);
        }
        DrivingHud::activeStart(point);
        Trace::Log("Unload Items");
        DrivingHud::pizzaFlyShow(point);
        SoundManager::PlaySound("ringBell");
        DrivingHud::showDiamond(transform(), engine::Camera::main());
        G::player.setDiamond(G::player.diamond() + 1);
        DrivingHud::setGasProgress(0.0f);
        StartCoroutine(goldEffectRoutine());
        DrivingHud::addStorageProgress();
        // Stays set until the next OnInit, so the drop in speed here does not count as braking in
        // OnUpdate.
        Gloable::hasGetItemWin = true;
    }
    StartCoroutine(finishRoutine(), "finish");
}

engine::Routine Player::goldEffectRoutine() {
    if (getGoldEffect) {
        getGoldEffect->setActive(true);
    }
    co_await engine::WaitForSeconds{2.0f};
    if (getGoldEffect) {
        getGoldEffect->setActive(false);
    }
}

// Ends the stop after sendGoodsTime. ReachPathEnd turns the camera's follow off, so switching it
// on has to come after that call to last.
engine::Routine Player::finishRoutine() {
    co_await engine::WaitForSeconds{Manager_Game::currentValue().sendGoodsTime};
    ReachPathEnd();
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->isFollow = true;
    }
    m_Wait = false;
    m_Speed = slowSpeed();
}

void Player::ReachPathEnd() {
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->isFollow = false;
    }
    SoundManager::PlaySound("reachEnd");
    if (Manager_Level* level = Manager_Level::live()) {
        level->OnGameWin();
    }
}

// ---- goods

void Player::ShowBox() {
    engine::GameObject* load = box.get();
    if (load == nullptr) {
        return;
    }
    engine::Transform* t = &load->transform();
    // A shrink still running from HideBox would go on changing the scale and switch the box off at
    // its end.
    engine::Tweens::kill(t);
    t->setLocalScale(engine::Vector3::zero());
    load->setActive(true);
    // Four wheels is assumed when there is no skin car or it carries no CarType.
    CarWheels wheels = CarWheels::four;
    if (m_CarSkins != nullptr && m_CarSkins->car() != nullptr) {
        if (auto* type = m_CarSkins->car()->getComponent<CarType>()) {
            wheels = type->carWheels;
        }
    }
    // On two wheels the box grows in half a second and stays visible. On four it grows at -0.5,
    // then shrinks to a quarter while sliding to 0.3, and is switched off after one second in all.
    if (wheels == CarWheels::two) {
        t->setLocalPosition({0.2f, t->localPosition().y, 0.0f});
        engine::Tweens::scale(t, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
        return;
    }
    t->setLocalPosition({-0.5f, t->localPosition().y, 0.0f});
    engine::Handle<engine::GameObject> held = load;
    engine::Tweens::scale(t, 1.0f, 0.5f).setEase(engine::Ease::OutBack).onComplete([t, held] {
        engine::Tweens::scale(t, 0.25f, 0.5f);
        engine::Tweens::localMoveX(t, 0.3f, 0.5f).setEase(engine::Ease::InBack).onComplete([held] {
            if (engine::GameObject* g = held.get()) {
                g->setActive(false);
            }
        });
    });
}

void Player::HideBox() {
    engine::GameObject* load = box.get();
    if (load == nullptr) {
        return;
    }
    engine::Transform* t = &load->transform();
    engine::Tweens::kill(t);
    // ShowBox can leave the box at a quarter of its size, so the scale is put back before the
    // shrink begins.
    t->setLocalScale(engine::Vector3::one());
    // The tween ends later, when the box may be gone, so the callback asks the handle again before
    // touching it.
    engine::Handle<engine::GameObject> held = load;
    // Times the shrink to end at half of sendGoodsTime: with 3 seconds the delay is 3 * 0.5 - 0.5
    // = 1, and the half-second shrink ends at 1.5. At 1 second or less the delay is 0 and the
    // shrink starts at once.
    float delay = std::max(0.0f, Manager_Game::currentValue().sendGoodsTime * 0.5f - 0.5f);
    engine::Tweens::scale(t, 0.0f, 0.5f).setDelay(delay).setEase(engine::Ease::InBack).onComplete([held] {
        if (engine::GameObject* g = held.get()) {
            g->setActive(false);
        }
    });
}

} // namespace roadlet

/*
 * Assembles the driving scene in code. build first sets the collision table and registers the
 * prefabs, then connects static callbacks through which other classes reach the current car and
 * game, and finally creates camera, sun and the manager root. buildPlayer makes the car under that
 * root and gives its child objects to the Player component. The order matters: the camera exists
 * before Manager_Camera is pointed at it, and Manager_Game is added after the other managers and
 * the car.
 */
#include "driving/DrivingScene.h"

#include "driving/AnimatorController.h"
#include "driving/BoxController.h"
#include "driving/CarSkins.h"
#include "driving/CarType.h"
#include "driving/DrivingLayers.h"
#include "driving/DrivingTemplates.h"
#include "driving/HUD.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Manager_Touch.h"
#include "driving/Player.h"
#include "driving/UIMenuBtnLayer.h"
#include "engine/BlobShadow.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Layers.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/TrailRenderer.h"
#include "state/G.h"

namespace roadlet {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Overwrites only the fields listed here; whatever else the value holds keeps its default.
void tuneForMetres(Value& v) {
    // The speeds of a car without a record of its own: the records' defaults.
    v.playerSlowSpeed = 6.0f;
    v.playerSuperEndSpeed = 9.0f;
    v.playerFastSpeed = 45.0f;
    v.playerChangeSlowSpeedTime = 0.5f;
    v.playerChangeFastSpeedTime = 4.0f;
    // The chase camera rides 12 m behind and 10 m above the car, looking down 25 degrees, so the car
    // sits low on the portrait screen with the road ahead of it.
    v.cameraFollowPosition = {0.0f, 10.0f, 0.0f};
    v.cameraFollowDistance = 12.0f;
    v.cameraFollowRotation = {25.0f, 0.0f, 0.0f};
    v.cameraPosition = {0.0f, 6.0f, -9.0f};
    v.cameraRotation = {25.0f, 0.0f, 0.0f};
}

// Makes a child at a place relative to its parent and puts it on the Effect layer, which collides
// with nothing, so smoke and trails never disturb the vehicle.
GameObject* effectChild(GameObject& parent, const char* name, Vector3 local) {
    GameObject* child = GameObject::create(name, &parent.transform());
    child->transform().setLocalPosition(local);
    child->setLayer(engine::Layers::nameToLayer(DrivingLayers::kEffect));
    return child;
}

} // namespace

Player* DrivingScene::buildPlayer(engine::Transform* parent) {
    GameObject* car = GameObject::create("Player", parent);
    car->setLayer(engine::Layers::nameToLayer(DrivingLayers::kPlayer));
    auto* body = car->addComponent<engine::Rigidbody>();
    // Collisions must not turn the car over while it follows its path.
    body->setFreezeRotation(true);
    auto* hull = car->addComponent<engine::BoxCollider>();
    hull->setSize({1.9f, 1.4f, 4.2f});
    // Half the hull's height of 1.4, so its underside lies at the car's origin, on the ground.
    hull->setCenter({0.0f, 0.7f, 0.0f});
    car->addComponent<engine::BlobShadow>()->size = {2.4f, 4.8f};

    auto* skins = car->addComponent<CarSkins>();
    // Levels count from 1 but the list from 0: the look of level 1 is skin 0, that of level 5 is
    // skin 4. The order of this loop is what ties a skin index to its level.
    for (int level = 1; level <= G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
        std::string model = DrivingTemplates::playerCarModel(level);
        GameObject* look = GameObject::create(model, &car->transform());
        look->addComponent<engine::MeshRenderer>()->mesh = engine::Resources::loadMesh("Mesh/" + model);
        // The first car of the garage is a scooter.
        look->addComponent<CarType>()->carWheels = level == 1 ? CarWheels::two : CarWheels::four;
        // All looks start switched off, so the car is invisible until setSkin picks one.
        look->setActive(false);
        skins->m_Skins.emplace_back(look);
    }

    GameObject* load = GameObject::create("Box", &car->transform());
    load->transform().setLocalPosition({-0.5f, 1.5f, 0.0f});
    load->addComponent<engine::MeshRenderer>()->mesh = engine::Resources::loadMesh("Mesh/goods_box");
    // The goods on the car are present from the start but hidden.
    load->setActive(false);

    GameObject* smoke = effectChild(*car, "Smoke", {0.5f, 0.35f, -2.2f});
    auto* puff = smoke->addComponent<engine::ParticleSystem>(80);
    puff->sprite = engine::ParticleSystem::softDot();
    puff->rateOverTime = 14.0f;
    puff->startLifetime = {0.6f, 1.0f};
    puff->startSpeed = {0.6f, 1.2f};
    puff->startSize = {0.35f, 0.7f};
    puff->startColor = Color(0.82f, 0.82f, 0.85f, 0.6f);
    puff->coneAngle = 15.0f;
    // In world space the puffs stay where they were let out and the car drives away from them; in
    // local space they would ride along.
    puff->space = engine::ParticleSystem::Space::World;
    // Half a turn about x points the emitter's forward axis to the rear of the car.
    smoke->transform().setLocalEulerAngles({180.0f, 0.0f, 0.0f});

    // Added before the trails are made, because each trail is put in its list as it is created.
    auto* player = car->addComponent<Player>();
    // One trail for each rear tyre, 0.75 to either side of the middle and 0.03 above the ground,
    // so it does not coincide with the road surface.
    for (float x : {-0.75f, 0.75f}) {
        GameObject* tyre = effectChild(*car, "Trail", {x, 0.03f, -1.4f});
        auto* trail = tyre->addComponent<engine::TrailRenderer>(48);
        trail->time = 0.5f;
        trail->width = 0.25f;
        trail->alignment = engine::TrailRenderer::Alignment::Flat;
        trail->sortingOrder = -2;
        player->trailRenderers.emplace_back(trail);
    }

    GameObject* gold = effectChild(*car, "GetGoldEffect", {0.0f, 1.8f, 0.0f});
    auto* sparks = gold->addComponent<engine::ParticleSystem>(40);
    sparks->sprite = engine::ParticleSystem::softDot();
    sparks->rateOverTime = 30.0f;
    sparks->startLifetime = {0.5f, 0.9f};
    sparks->startSpeed = {2.0f, 4.0f};
    sparks->startSize = {0.2f, 0.4f};
    sparks->startColor = Color(1.0f, 0.84f, 0.25f, 1.0f);
    sparks->gravity = {0.0f, -6.0f, 0.0f};
    // Off until it is wanted: an active emitter would give off sparks all the time.
    gold->setActive(false);

    // At top speed two light streaks trail from the rear corners, for every car.
    GameObject* streaks = effectChild(*car, "SpeedTrails", {0.0f, 0.0f, 0.0f});
    for (float x : {-0.85f, 0.85f}) {
        // Hung under one common parent, so a single setActive on it switches both streaks.
        GameObject* corner = effectChild(*streaks, "Streak", {x, 0.7f, -2.0f});
        auto* streak = corner->addComponent<engine::TrailRenderer>(32);
        streak->time = 0.35f;
        streak->width = 0.18f;
        // Fades the white from 0.8 opaque at one end to fully clear at the other.
        streak->colorOverLength =
            engine::Gradient::between(Color(1.0f, 1.0f, 1.0f, 0.8f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    streaks->setActive(false);
    Player::EffectProperty speedTrails;
    speedTrails.trail = streaks;
    // These levels are 0-based, unlike the loop over the looks above: they run from 0 to one below
    // the maximum, which covers every car.
    for (int level = 0; level < G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
        speedTrails.boundLevel.push_back(level);
    }
    player->effects.push_back(speedTrails);

    player->smoke = smoke;
    player->box = load;
    player->getGoldEffect = gold;
    // This child and the next carry no component; they are empty places at the car's origin.
    player->effect = effectChild(*car, "SpeedEffect", {0.0f, 0.0f, 0.0f});
    player->slowDownEffect = effectChild(*car, "SlowDownEffect", {0.0f, 0.0f, 0.0f});
    return player;
}

Manager_Game* DrivingScene::build(engine::Canvas* ui) {
    // Comes before any object is made, so the car and traffic meet with the right layers from
    // their first physics step.
    DrivingLayers::applyCollisionTable();
    DrivingTemplates::registerAll();
    BoxController::registerBoxPrefab();
    // What the HUD's views ask of the driving mode.
    BoxController::s_Car = [] {
        Player* car = Player::Instance.get();
        return car != nullptr ? car->gameObject() : nullptr;
    };
    UIMenuBtnLayer::s_QuitGame = [] {
        // With no live game the quit button's call does nothing.
        if (Manager_Game* game = Manager_Game::live()) {
            game->OnQuitGame();
        }
    };
    AnimatorController::s_SendGoodsTime = [] { return Manager_Game::currentValue().sendGoodsTime; };

    GameObject* eye = GameObject::create("Main Camera");
    eye->setTag("MainCamera");
    // The same pose as the chase tuning, 10 up, 12 back and 25 degrees down, seen from a car at
    // the origin.
    eye->transform().setPosition({0.0f, 10.0f, -12.0f});
    eye->transform().setEulerAngles({25.0f, 0.0f, 0.0f});
    auto* camera = eye->addComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 400.0f;
    camera->skyTopColor = Color::hex(0x4a8fe0);
    camera->skyHorizonColor = Color::hex(0xdcefff);
    camera->skyBottomColor = Color::hex(0xeaf3e0);
    camera->skyHorizonHeight = 0.55f;

    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->addComponent<engine::Light>();
    light->intensity = 0.9f;
    light->ambient = Color(0.47f, 0.49f, 0.54f);

    // The managers wake before Manager_Game, which looks them up when it wakes.
    GameObject* root = GameObject::create("Manager_Game");
    root->addComponent<Manager_Level>();
    auto* follow = root->addComponent<Manager_Camera>();
    // Camera and manager sit on different objects, so the manager is told which transform to move.
    follow->m_Camera = &eye->transform();
    follow->followOffset = 5.0f;
    follow->startDrop = 5.0f;
    follow->startAhead = 6.0f;
    root->addComponent<Manager_Touch>();
    // A child of the root, kept apart from the car, so the contents of a level can be handled
    // without touching the player.
    GameObject* layer = GameObject::create("SceneLayer", &root->transform());
    buildPlayer(&root->transform());
    auto* game = root->addComponent<Manager_Game>();
    // Written to the value of this one game object, so the tuning lasts as long as the scene does.
    tuneForMetres(game->m_Value);
    game->m_SceneLayer = &layer->transform();
    // Touches on the HUD's buttons are no touches of the road: they are tested against the HUD's canvas
    // (on the garage's UI root, shared by both modes), or this scene's own when there is no HUD.
    game->m_GraphicRaycaster = HUD::Instance != nullptr ? HUD::Instance->rootCanvas() : ui;
    return game;
}

} // namespace roadlet

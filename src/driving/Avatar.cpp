/*
 * Moves an object along a Bezier path by adding to a travelled distance each fixed step and
 * sampling a cached vertex path there. Awake gathers the bodies and subscribes to path changes,
 * setPath moves that subscription to another path, and OnInit puts the object back at distance
 * zero. Bomb hands the object to the flight body, and the next UpdatePosition ends that flight.
 */
#include "driving/Avatar.h"

#include "driving/CarSkins.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <algorithm>

namespace roadlet {
namespace {

// An unknown name leaves the layer as it is (and the engine logs nothing: the game names its layers).
void setLayerByName(engine::GameObject& object, std::string_view name) {
    int layer = engine::Layers::nameToLayer(name);
    if (layer >= 0) {
        object.setLayer(layer);
    }
}

} // namespace

// The order of the draws matters: a seeded generator gives the same fling only while each field
// takes its turn in this sequence.
Avatar::FlingDraws Avatar::FlingDraws::draw() {
    engine::Random& random = engine::Random::shared();
    FlingDraws d;
    d.lift = random.range(2.5f, 3.5f);
    d.r1 = random.range(0.5f, 1.0f);
    d.r2 = random.range(1.0f, 3.0f);
    d.r3 = random.range(0.5f, 1.0f);
    d.whirl = random.range(2.0f, 4.0f);
    return d;
}

Avatar::Fling Avatar::flingOf(engine::Vector3 velocity, bool super, const FlingDraws& d) {
    const engine::Vector3 up = engine::Vector3::up();
    Fling f;
    // With velocity (0,0,10), lift 3 and super off this is (0,1,1) * 3 + (0,1,0) = (0,4,3); super
    // makes the height 23.
    f.velocity = (velocity.normalized() + up) * d.lift + up * (super ? 20.0f : 1.0f);
    f.spin = engine::Vector3{d.r3 * (f.velocity.y > 0.0f ? -1.0f : 1.0f), d.r2 * (super ? 400.0f : 1.0f),
                             d.r1 * (f.velocity.x > 0.0f ? 1.0f : -1.0f)} *
             d.whirl;
    return f;
}

Avatar::~Avatar() {
    unlisten();
}

void Avatar::Awake() {
    engine::GameObject* object = gameObject();
    if (m_CarSkins == nullptr) {
        m_CarSkins = object->getComponentInChildren<CarSkins>(true);
    }
    if (m_Collider == nullptr) {
        m_Collider = object->getComponentInChildren<engine::Collider>(true);
    }
    m_Body = object->getComponent<engine::Rigidbody>();
    if (m_Body == nullptr) {
        m_Body = object->addComponent<engine::Rigidbody>();
        // Only a body added here is made kinematic; one already on the object keeps its setting.
        m_Body->setIsKinematic(true);
    }
    m_Flight = object->getComponent<engine::FlightBody>();
    if (m_Flight == nullptr) {
        m_Flight = object->addComponent<engine::FlightBody>();
    }
    listen();
}

void Avatar::OnDestroy() {
    unlisten();
}

void Avatar::setPath(std::shared_ptr<engine::BezierPath> path) {
    // Must come before m_Path is replaced: unlisten recognises the old path through m_Path, and
    // the assignment may free it.
    unlisten();
    m_Path = std::move(path);
    // The new path could carry the same version number as the old one, so the version test alone
    // might keep a stale cache.
    m_Vertex.reset();
    // Before Awake nothing is subscribed; Awake does it for the path stored here.
    if (awoken()) {
        listen();
    }
}

void Avatar::listen() {
    if (m_Path && m_Listened != m_Path.get()) {
        unlisten();
        m_Listened = m_Path.get();
        // The callback holds a bare `this`, so both OnDestroy and the destructor unsubscribe; the
        // second call finds nothing left to do.
        m_Listener = m_Path->addChangeListener([this] { OnPathChanged(); });
    }
}

void Avatar::unlisten() {
    // m_Listened does not own the path, so it is used only while m_Path still holds that same
    // object.
    if (m_Listened != nullptr && m_Path.get() == m_Listened) {
        m_Listened->removeChangeListener(m_Listener);
    }
    m_Listened = nullptr;
    m_Listener = 0;
}

const engine::VertexPath* Avatar::vertexPath() {
    if (!m_Path) {
        return nullptr;
    }
    // Rebuilds lazily, on the first request after the path's version has moved on.
    if (!m_Vertex || m_Vertex->sourceVersion() != m_Path->version()) {
        m_Vertex = std::make_unique<engine::VertexPath>(*m_Path);
    }
    return m_Vertex.get();
}

void Avatar::settleBody() {
    if (m_Body == nullptr) {
        m_Body = gameObject()->addComponent<engine::Rigidbody>();
        m_Body->setIsKinematic(true);
    }
    m_Body->setVelocity(engine::Vector3::zero());
    m_Body->setAngularVelocity(0.0f);
    if (m_Flight != nullptr && m_Flight->flying()) {
        m_Flight->land();
    }
}

void Avatar::OnInit() {
    settleBody();
    m_DistanceTravelled = 0.0f;
    m_WaitToReStart = 0.0f;
    UpdatePosition();
}

void Avatar::FixedUpdate() {
    const Value& value = Manager_Game::currentValue();
    if (m_Speed <= value.playerSlowSpeed + 10.0f) {
        MoveTooFast();
    }
    float step = engine::Time::fixedDeltaTime();
    // The step that uses up the wait still returns: 0.05 left at 0.02 a step holds the object for
    // three steps, and it can move on the fourth. The wait also runs down while the game is
    // paused, as it comes before that check.
    if (m_WaitToReStart > 0.0f) {
        m_WaitToReStart -= step;
        return;
    }
    if (!m_Path) {
        return;
    }
    if (Manager_Level* level = Manager_Level::live(); level != nullptr && level->finish()) {
        return;
    }
    if (Manager_Game* game = Manager_Game::live();
        game != nullptr && (game->pause() || game->prepareToStart)) {
        return;
    }
    CheckMoveFar();
    if (OnUpdate()) {
        m_DistanceTravelled += m_Speed * step;
        UpdatePosition();
    }
}

void Avatar::CheckMoveFar() {
    engine::Vector3 here = transform()->position();
    // A zero vector stands for "no previous point", so the first call measures no movement.
    if (m_LastPoint == engine::Vector3::zero()) {
        m_LastPoint = here;
    }
    engine::Vector3 moved = here - m_LastPoint;
    m_LastPoint = here;
    float jump = Manager_Game::currentValue().playerFastSpeed - 5.0f;
    // Compares squares to spare the root: a playerFastSpeed of 30 gives a jump of 25, so the limit
    // is 625.
    if (moved.sqrMagnitude() >= jump * jump) {
        MoveTooFast();
    }
}

void Avatar::UpdatePosition() {
    const engine::VertexPath* path = vertexPath();
    if (path == nullptr) {
        return;
    }
    if (m_Flight != nullptr && m_Flight->flying()) {
        m_Flight->land();
    }
    engine::Vector3 point = path->pointAtDistance(m_DistanceTravelled, m_EndOfPathInstruction);
    // The path's height is dropped; the object stays on y = 0.
    transform()->setPosition({point.x, 0.0f, point.z});
    transform()->setRotation(path->rotationAtDistance(m_DistanceTravelled, m_EndOfPathInstruction));
}

// Keeps the object near where it stands when the path is reshaped, since the old distance may now
// fall on a different point. The transform itself follows at the next UpdatePosition.
void Avatar::OnPathChanged() {
    if (const engine::VertexPath* path = vertexPath()) {
        m_DistanceTravelled = path->closestDistanceAlongPath(transform()->position());
    }
}

engine::Vector3 Avatar::currentVelocity() const {
    return transform()->forward() * m_Speed;
}

void Avatar::Bomb(bool super) {
    Fling fling = flingOf(currentVelocity(), super, FlingDraws::draw());
    engine::Vector3 spin = fling.spin;
    // Shortens the spin to the limit but keeps its axis. Super flings multiply the y part by 400,
    // so it reaches at least 1 * 400 * 2 = 800 before this cap.
    if (spin.magnitude() > kMaxSpin) {
        spin = spin.normalized() * kMaxSpin;
    }
    if (m_Body != nullptr) {
        m_Body->setVelocity(engine::Vector3::zero());
        m_Body->setAngularVelocity(0.0f);
    }
    if (m_Flight != nullptr) {
        // The factor is 180/π, turning radians into degrees.
        m_Flight->launch(fling.velocity, spin * 57.29578f);
    }
    ChangeLayer("Die");
}

void Avatar::ChangeLayer(std::string_view layerName) {
    engine::Transform* own = transform();
    for (int i = own->childCount() - 1; i >= 0; --i) {
        ChangeChildLayer(own->child(i), layerName);
    }
    setLayerByName(*gameObject(), layerName);
}

void Avatar::ChangeChildLayer(engine::Transform* trans, std::string_view layerName) {
    const int effectLayer = engine::Layers::nameToLayer("Effect");
    engine::GameObject* object = trans->gameObject();
    // Stops at an effect object, so its whole subtree keeps its layers. If no "Effect" layer
    // exists, no child is exempt.
    if (effectLayer >= 0 && object->layer() == effectLayer) {
        return;
    }
    setLayerByName(*object, layerName);
    for (int i = trans->childCount() - 1; i >= 0; --i) {
        ChangeChildLayer(trans->child(i), layerName);
    }
}

} // namespace roadlet

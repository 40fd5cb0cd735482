/*
 * Runs the engine's contact physics on real game objects and checks which hooks arrive, in what
 * order, and where bodies end up. Each Probe appends its hooks as strings to the fixture's one
 * shared log; a test builds objects with box(), moves them through their transforms or velocities,
 * runs frames, and compares what take() drains. Since take() empties the log, a comparison covers
 * just the time since the previous one, and a missed take() would leak hooks into the next check.
 * Objects are created in a deliberate order, because the older object of a pair hears its contact
 * first. Tables of cases cover the combinations, and single tests cover the stories that need
 * several steps.
 */
#include "EngineFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Collision.h"
#include "engine/FlightBody.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;
using roadlet::testing::ScopedEngineSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Hooks = std::vector<std::string>;

namespace {

// Writes "<object>.<hook>:<other object>" for every contact hook it hears.
class Probe : public Component {
public:
    // The log is borrowed, not owned, and has to outlive the probe. Sharing one between all probes
    // is what makes the order of hooks across objects visible.
    explicit Probe(Hooks* log) : m_Log(log) {}
    // Lets a test change the world from inside a hook. It is called after the hook is logged, so
    // anything it sets off appears later in the log than the hook itself.
    std::function<void(Probe&, const std::string& hook, Collider* other)> onHook;
    // A copy, so the details can still be read once the step is over. A later CollisionEnter on
    // the same object overwrites it.
    Collision lastCollision;
    // Off unless a test asks for it, as one entry per step would upset the exact comparisons made
    // elsewhere.
    bool logSteps = false;

    void OnTriggerEnter(Collider* other) override { note("TriggerEnter", other); }
    void OnTriggerExit(Collider* other) override { note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        lastCollision = collision;
        note("CollisionEnter", collision.collider);
    }
    void FixedUpdate() override {
        if (logSteps) {
            m_Log->push_back(name() + ".FixedUpdate");
        }
    }

private:
    // Names the other side through its collider, so for a collider on a child object the log shows
    // the child and not the body above it. The other collider must not be null.
    void note(const std::string& hook, Collider* other) {
        m_Log->push_back(name() + "." + hook + ":" + other->name());
        if (onHook) {
            onHook(*this, hook, other);
        }
    }
    Hooks* m_Log;
};

// Static stands for a collider with no Rigidbody at all; the other two have one and differ in its
// kinematic flag.
enum class Body { Static, Kinematic, Dynamic };

const char* bodyName(Body body) {
    switch (body) {
    case Body::Static:
        return "static";
    case Body::Kinematic:
        return "kinematic";
    case Body::Dynamic:
        return "dynamic";
    }
    // Reached only by a value outside the enumerators, for which the switch has no case.
    return "?";
}

class Physics2D : public EngineFixture {
public:
    // One physics step per frame.
    void frame() { step(0.02f); }
    // Each frame is 0.02 s long, so 50 of them make one second; the tests below turn times into
    // frame counts that way.
    void frames(int n) { steps(n, 0.02f); }

protected:
    // Position, body and trigger flag are all set before the first frame runs, so no step sees the
    // object half built. The collider keeps its default size, one unit along each axis, which is
    // why two boxes less than one unit apart on both x and z overlap in the tests below.
    GameObject* box(const std::string& name, Vector3 at, Body body, bool trigger = false) {
        GameObject* object = GameObject::create(name);
        object->transform().setPosition(at);
        if (body != Body::Static) {
            object->addComponent<Rigidbody>()->setIsKinematic(body == Body::Kinematic);
        }
        object->addComponent<BoxCollider>()->setIsTrigger(trigger);
        object->addComponent<Probe>(&log);
        return object;
    }
    static Probe* probe(GameObject* object) { return object->getComponent<Probe>(); }
    // Only the contact hooks logged since the last call.
    Hooks take() {
        Hooks out;
        // Swapping with an empty list hands over the entries and clears the log in one move.
        out.swap(log);
        return out;
    }
};

// ---------------------------------------------------------------- which pairs touch, and how

struct PairCase {
    Body a;
    bool aTrigger;
    Body b;
    bool bTrigger;
    Hooks touching; // when a is moved onto b
    // Stays empty for solid pairs even though they do part: a probe has no hook for the end of a
    // collision.
    Hooks parting;  // when a is moved away again
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter when a
// case fails, in place of a dump of its bytes. The other PrintTo overloads serve their tables the
// same way.
void PrintTo(const PairCase& c, std::ostream* out) {
    *out << bodyName(c.a) << (c.aTrigger ? " trigger" : " solid") << " onto " << bodyName(c.b)
         << (c.bTrigger ? " trigger" : " solid");
}

// Physics2D already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class PairTable : public Physics2D, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTable, HooksFollowTheKindsOfBodyAndCollider) {
    const PairCase& c = GetParam();
    // Created before b, so a is the older object and its hooks come first in the expected lists.
    // At 5 units it starts well clear, and the quiet frames that follow show that creation alone
    // logs nothing.
    GameObject* a = box("a", {5.0f, 0.0f, 0.0f}, c.a, c.aTrigger);
    box("b", {0.0f, 0.0f, 0.0f}, c.b, c.bTrigger);
    frames(2);
    EXPECT_THAT(take(), IsEmpty());

    // Overlaps b by 0.5 on x and 0.8 on z: deep enough to touch, but off centre, so a solid pair
    // has a clear direction to be pushed apart in.
    a->transform().setPosition({0.5f, 0.0f, 0.2f});
    frame();
    EXPECT_EQ(take(), c.touching);
    frames(3);
    EXPECT_THAT(take(), IsEmpty()) << "an enter is told once, not every step";

    a->transform().setPosition({-5.0f, 0.0f, 0.0f});
    frame();
    EXPECT_EQ(take(), c.parting);
}

const Hooks kTriggered{"a.TriggerEnter:b", "b.TriggerEnter:a"};
const Hooks kUntriggered{"a.TriggerExit:b", "b.TriggerExit:a"};
const Hooks kCollided{"a.CollisionEnter:b", "b.CollisionEnter:a"};

// The rows follow two rules. At least one body must be dynamic, or nothing is heard. Given that, a
// trigger on either side makes it a trigger pair with enter and exit, while two solids give a
// collision enter and no exit.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairTable,
    ::testing::Values(PairCase{Body::Dynamic, false, Body::Static, true, kTriggered, kUntriggered},
                      PairCase{Body::Dynamic, true, Body::Static, false, kTriggered, kUntriggered},
                      PairCase{Body::Dynamic, true, Body::Dynamic, true, kTriggered, kUntriggered},
                      PairCase{Body::Kinematic, false, Body::Dynamic, true, kTriggered, kUntriggered},
                      PairCase{Body::Dynamic, false, Body::Static, false, kCollided, {}},
                      PairCase{Body::Dynamic, false, Body::Dynamic, false, kCollided, {}},
                      PairCase{Body::Kinematic, false, Body::Dynamic, false, kCollided, {}},
                      // Without a dynamic body nothing touches.
                      PairCase{Body::Kinematic, false, Body::Kinematic, false, {}, {}},
                      PairCase{Body::Kinematic, true, Body::Kinematic, false, {}, {}},
                      PairCase{Body::Kinematic, false, Body::Static, true, {}, {}},
                      PairCase{Body::Static, false, Body::Static, true, {}, {}}));

TEST_F(Physics2D, ACollisionCarriesTheOtherSideItsVelocityAndWhereTheyMet) {
    // a drives into the resting b by its velocity; c is moved into the static d by its transform.
    GameObject* a = box("a", {-1.5f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* b = box("b", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* c = box("c", {20.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* d = box("d", {20.0f, 0.0f, 3.0f}, Body::Static);
    a->getComponent<Rigidbody>()->setVelocity({5.0f, 0.0f, 0.0f});
    // The faces start 0.5 apart and close at 0.1 per frame, so the hit comes after about five
    // frames. The loop stops once both sides have logged, and the limit of 40 keeps a missing
    // contact from hanging the test.
    for (int i = 0; i < 40 && log.size() < 2; ++i) {
        frame();
    }
    ASSERT_EQ(take(), kCollided);
    const Collision& hitA = probe(a)->lastCollision;
    EXPECT_EQ(hitA.gameObject, b);
    EXPECT_EQ(hitA.rigidbody, b->getComponent<Rigidbody>());
    EXPECT_EQ(hitA.collider, b->getComponent<BoxCollider>());
    // Relative velocity is the hearer's own velocity minus the other's: 5 - 0 for a, and 0 - 5 for
    // b below. The values are those from before the impact, which would otherwise have slowed a
    // and set b moving.
    EXPECT_NEAR(hitA.relativeVelocity.x, 5.0f, 0.01f);
    EXPECT_NEAR(hitA.point.x, -0.5f, 0.1f);
    EXPECT_NEAR(probe(b)->lastCollision.relativeVelocity.x, -5.0f, 0.01f);
    EXPECT_EQ(probe(b)->lastCollision.gameObject, a);

    for (int i = 0; i < 40 && log.size() < 2; ++i) {
        // No velocity is ever set on c. The expected 5 units a second has to come from the
        // distance its transform moved in the step, 0.1 / 0.02.
        c->transform().translate({0.0f, 0.0f, 0.1f});
        frame();
    }
    ASSERT_EQ(take(), (Hooks{"c.CollisionEnter:d", "d.CollisionEnter:c"}));
    EXPECT_EQ(probe(c)->lastCollision.gameObject, d);
    EXPECT_EQ(probe(c)->lastCollision.rigidbody, nullptr) << "d is static";
    EXPECT_NEAR(probe(c)->lastCollision.relativeVelocity.z, 0.1f / 0.02f, 0.01f);
    // The near face of d: its centre at 3 less half a unit.
    EXPECT_NEAR(probe(c)->lastCollision.point.z, 2.5f, 0.1f);
}

TEST_F(Physics2D, AColliderOnAChildMovesWithItsBodyAndBothObjectsHearIt) {
    GameObject* car = GameObject::create("car");
    car->addComponent<Rigidbody>();
    car->addComponent<Probe>(&log);
    GameObject* shell = GameObject::create("shell", &car->transform());
    // Puts the collider 2 units ahead of the body's own origin, so a contact placed at the car
    // instead of at the shell would miss the gate.
    shell->transform().setLocalPosition({0.0f, 0.0f, 2.0f});
    shell->addComponent<BoxCollider>();
    shell->addComponent<Probe>(&log);
    box("gate", {4.0f, 0.0f, 2.0f}, Body::Static, true);
    frame();
    EXPECT_THAT(take(), IsEmpty());

    // Two units ahead of the car turned a quarter to the right: the shell is in the gate.
    car->transform().setPosition({2.0f, 0.0f, 2.0f});
    // A quarter turn to the right takes the shell's offset from (0, 0, 2) to (2, 0, 0). Added to
    // the car's (2, 0, 2) that gives (4, 0, 2), exactly on the gate.
    car->transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
    frame();
    // The object holding the collider hears first, then the one holding the body, although the car
    // is older. The gate hears a single enter, naming the shell, since it met one collider.
    EXPECT_EQ(take(), (Hooks{"shell.TriggerEnter:gate", "car.TriggerEnter:gate", "gate.TriggerEnter:shell"}));

    // Turned back, the shell is at (2, 0, 4), two units from the gate on both axes. The car itself
    // has not moved, so the exit comes from the rotation alone.
    car->transform().setRotation(Quaternion::identity());
    frame();
    EXPECT_EQ(take(), (Hooks{"shell.TriggerExit:gate", "car.TriggerExit:gate", "gate.TriggerExit:shell"}));
}

TEST_F(Physics2D, AColliderSwitchedBetweenSolidAndTriggerWhileTouchingBeginsAsTheOther) {
    box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic, true);
    GameObject* wall = box("wall", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    frame();
    ASSERT_EQ(take(), (Hooks{"car.TriggerEnter:wall", "wall.TriggerEnter:car"}));
    GameObject::find("car")->getComponent<BoxCollider>()->setIsTrigger(false);
    frame();
    EXPECT_THAT(take(), IsEmpty()) << "the wall is still a trigger";
    // With the last trigger flag gone the pair changes kind without anything moving. The trigger
    // exits must come before the collision enters, so that the old contact is closed when the new
    // one starts.
    wall->getComponent<BoxCollider>()->setIsTrigger(false);
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerExit:wall", "wall.TriggerExit:car", "car.CollisionEnter:wall",
                             "wall.CollisionEnter:car"}));
    // One trigger flag is enough to turn the pair back. Only a single step of pushing has passed
    // since it became solid, and the test needs the two boxes to be still touching here.
    GameObject::find("car")->getComponent<BoxCollider>()->setIsTrigger(true);
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:wall", "wall.TriggerEnter:car"}))
        << "a solid pair has no exit";
}

struct FootprintCase {
    const char* what;
    Vector3 size;
    // In the object's own space, so it is scaled and turned along with the object.
    Vector3 center;
    Vector3 scale;
    float yaw;
    // World position of the small pin that tests whether the footprint covers that spot.
    Vector3 point;
    bool inside;
};

void PrintTo(const FootprintCase& c, std::ostream* out) {
    *out << c.what;
}

class FootprintTable : public Physics2D, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(FootprintTable, ABoxCoversItsSizeAndCentreTurnedByItsHeading) {
    const FootprintCase& c = GetParam();
    // The zone has no Rigidbody and no Probe. It therefore counts as static, needs the dynamic pin
    // to touch at all, and leaves the pin's hook as the only entry.
    GameObject* zone = GameObject::create("zone");
    zone->transform().setLocalScale(c.scale);
    zone->transform().setRotation(Quaternion::euler(0.0f, c.yaw, 0.0f));
    auto* shape = zone->addComponent<BoxCollider>();
    shape->setSize(c.size);
    shape->setCenter(c.center);
    shape->setIsTrigger(true);
    GameObject* pin = box("pin", c.point, Body::Dynamic);
    // Small enough to act as a point. At the default size the pin would reach half a unit further
    // and touch zones that the table places it outside of.
    pin->getComponent<BoxCollider>()->setSize({0.05f, 0.05f, 0.05f});
    frame();
    EXPECT_EQ(take(), c.inside ? Hooks{"pin.TriggerEnter:zone"} : Hooks{});
}

// Worked examples: the scaled centre has its middle at z = 1 * 4 = 4 and half a length of 2, so it
// covers z from 2 to 6 and holds 5.5. The diamond, a 2 by 2 square turned by 45 degrees, reaches
// 1.414 along x and so holds 1.3, but at (0.9, 0.9) the sum 1.8 is beyond that same 1.414. The
// last row stands 50 units up and still touches, as contacts are judged on x and z alone.
INSTANTIATE_TEST_SUITE_P(
    Physics, FootprintTable,
    ::testing::Values(
        FootprintCase{"long along z: ahead", {1, 1, 4}, {}, {1, 1, 1}, 0.0f, {0.0f, 0.0f, 1.8f}, true},
        FootprintCase{"long along z: beside", {1, 1, 4}, {}, {1, 1, 1}, 0.0f, {1.5f, 0.0f, 0.0f}, false},
        FootprintCase{
            "turned right: now long along x", {1, 1, 4}, {}, {1, 1, 1}, 90.0f, {1.8f, 0.0f, 0.0f}, true},
        FootprintCase{
            "turned right: no longer ahead", {1, 1, 4}, {}, {1, 1, 1}, 90.0f, {0.0f, 0.0f, 1.5f}, false},
        FootprintCase{"centre ahead", {1, 1, 1}, {0, 0, 3}, {1, 1, 1}, 0.0f, {0.0f, 0.0f, 3.2f}, true},
        FootprintCase{"centre ahead: not at the origin", {1, 1, 1}, {0, 0, 3}, {1, 1, 1}, 0.0f, {}, false},
        FootprintCase{
            "centre ahead, turned left", {1, 1, 1}, {0, 0, 3}, {1, 1, 1}, -90.0f, {-3.2f, 0.0f, 0.0f}, true},
        FootprintCase{"scaled", {1, 1, 1}, {}, {2, 1, 3}, 0.0f, {0.9f, 0.0f, 1.4f}, true},
        FootprintCase{"scaled: not that wide", {1, 1, 1}, {}, {2, 1, 3}, 0.0f, {1.2f, 0.0f, 0.0f}, false},
        FootprintCase{"scaled centre", {1, 1, 1}, {0, 0, 1}, {1, 1, 4}, 0.0f, {0.0f, 0.0f, 5.5f}, true},
        FootprintCase{"a diamond: its corner", {2, 1, 2}, {}, {1, 1, 1}, 45.0f, {1.3f, 0.0f, 0.0f}, true},
        FootprintCase{
            "a diamond: not the square's corner", {2, 1, 2}, {}, {1, 1, 1}, 45.0f, {0.9f, 0.0f, 0.9f}, false},
        FootprintCase{"height plays no part", {1, 1, 1}, {}, {1, 1, 1}, 0.0f, {0.0f, 50.0f, 0.0f}, true}));

// ---------------------------------------------------------------- the layer table

struct LayerCase {
    const char* what;
    int layerA;
    int layerB;
    // Applied before allowedAgain, so a pair in both lists ends up allowed.
    std::vector<std::pair<int, int>> ignored;
    std::vector<std::pair<int, int>> allowedAgain;
    bool touch;
};

void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.what;
}

class LayerTable : public Physics2D, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTable, PairsTouchAsTheTableSays) {
    const LayerCase& c = GetParam();
    for (auto [x, y] : c.ignored) {
        Physics::ignoreLayerCollision(x, y);
    }
    for (auto [x, y] : c.allowedAgain) {
        Physics::ignoreLayerCollision(x, y, false);
    }
    GameObject* a = box("a", {5.0f, 0.0f, 0.0f}, Body::Dynamic);
    // Set before the first frame, so no step sees the box on its default layer.
    a->setLayer(c.layerA);
    GameObject* b = box("b", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    b->setLayer(c.layerB);
    frame();
    a->transform().setPosition({0.0f, 0.0f, 0.0f});
    frame();
    EXPECT_EQ(take(), c.touch ? kTriggered : Hooks{});
    EXPECT_EQ(Physics::getIgnoreLayerCollision(c.layerA, c.layerB), !c.touch);
    // Asked in both orders because the table is symmetric. Some rows also ignore a pair one way
    // round and use or allow it the other way.
    EXPECT_EQ(Physics::getIgnoreLayerCollision(c.layerB, c.layerA), !c.touch);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerTable,
    ::testing::Values(LayerCase{"nothing ignored", 8, 9, {}, {}, true},
                      LayerCase{"the pair ignored", 8, 9, {{8, 9}}, {}, false},
                      LayerCase{"ignored the other way round", 8, 9, {{9, 8}}, {}, false},
                      LayerCase{"another pair ignored", 8, 10, {{8, 9}}, {}, true},
                      LayerCase{"a layer ignoring itself", 12, 12, {{12, 12}}, {}, false},
                      LayerCase{"ignored and allowed again", 8, 9, {{8, 9}}, {{9, 8}}, true},
                      LayerCase{"the highest layer", 31, 0, {{0, 31}}, {}, false}));

TEST_F(Physics2D, TheApplicationNamesItsOwnLayers) {
    EngineSettings settings = ScopedEngineSettings::portrait();
    // Two of these entries are meant to be refused: layer 3 lies in the range the engine keeps for
    // its own names, and 40 is past the highest layer, 31. The checks below expect -1 for both
    // names.
    settings.layerNames = {{8, "Player"}, {9, "Die"}, {3, "Sneaky"}, {40, "Beyond"}};
    ScopedEngineSettings scoped(settings);
    struct NameCase {
        const char* name;
        int layer;
    };
    for (NameCase c :
         {NameCase{"Player", 8}, NameCase{"Die", 9}, NameCase{"UI", 5}, NameCase{"Default", 0},
          NameCase{"Sneaky", -1}, NameCase{"Beyond", -1}, NameCase{"Enemy", -1}, NameCase{"", -1}}) {
        EXPECT_EQ(Layers::nameToLayer(c.name), c.layer) << c.name;
    }
    EXPECT_EQ(Layers::layerToName(9), "Die");
    EXPECT_EQ(Layers::layerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::layerToName(3), "");
    EXPECT_EQ(Layers::layerToName(12), "");

    // A flung car on "Die" passes through the player's car.
    Physics::ignoreLayerCollision(Layers::nameToLayer("Die"), Layers::nameToLayer("Player"));
    GameObject* player = box("player", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    player->setLayer(Layers::nameToLayer("Player"));
    GameObject* wreck = box("wreck", {5.0f, 0.0f, 0.0f}, Body::Dynamic);
    wreck->setLayer(Layers::nameToLayer("Die"));
    frame();
    // Overlaps the player by half. Two solid dynamic bodies this close would log a collision on
    // both sides, so the silence comes from the layer table.
    wreck->transform().setPosition({0.5f, 0.0f, 0.0f});
    frame();
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Physics2D, ChangingALayerOrTheTableWhileTouchingEndsOrStartsThePair) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    car->setLayer(8);
    box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    // Has no effect yet, as the car is on layer 8. It sets the trap for the move to layer 9; the
    // gate never leaves the default layer 0.
    Physics::ignoreLayerCollision(9, 0);
    frame();
    ASSERT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));

    car->setLayer(9); // a layer that ignores the gate's
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerExit:gate", "gate.TriggerExit:car"}));

    // Nothing moves or changes layer from here on. Editing the table alone has to start the pair
    // again, and then end it, for bodies that are already resting on each other.
    Physics::ignoreLayerCollision(9, 0, false);
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));

    Physics::ignoreLayerCollision(0, 9);
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerExit:gate", "gate.TriggerExit:car"}));
}

// ---------------------------------------------------------------- bodies and their transforms

struct MoveCase {
    const char* what;
    // Moves things and runs the frames.
    std::function<void(Physics2D&, GameObject* car, GameObject* gate)> run;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.what;
}

class MovedByTransform : public Physics2D, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedByTransform, ContactsAreFoundAfterALongRest) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* gate = box("gate", {10.0f, 0.0f, 0.0f}, Body::Static, true);
    // The log is not drained after this, so the final comparison also shows that nothing was heard
    // during the rest.
    frames(150); // three seconds at rest: long past the time Box2D would put a body to sleep
    GetParam().run(*this, car, gate);
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, MovedByTransform,
                         ::testing::Values(MoveCase{"the body jumps into the trigger",
                                                    [](Physics2D& world, GameObject* car, GameObject*) {
                                                        car->transform().setPosition({10.0f, 0.0f, 0.0f});
                                                        world.frames(1);
                                                    }},
                                           MoveCase{"the body creeps in a little each step",
                                                    [](Physics2D& world, GameObject* car, GameObject*) {
                                                        // A hundred moves of 0.1 bring the car from 0 to 10,
                                                        // the centre of the gate. It begins to overlap
                                                        // around 9 and is still inside at the end, so one
                                                        // enter and no exit is expected.
                                                        for (int i = 0; i < 100; ++i) {
                                                            car->transform().translate({0.1f, 0.0f, 0.0f});
                                                            world.frames(1);
                                                        }
                                                    }},
                                           MoveCase{"the trigger is moved onto the resting body",
                                                    [](Physics2D& world, GameObject*, GameObject* gate) {
                                                        gate->transform().setPosition({0.3f, 0.0f, 0.0f});
                                                        world.frames(1);
                                                    }},
                                           MoveCase{"the body's parent is moved",
                                                    [](Physics2D& world, GameObject* car, GameObject*) {
                                                        GameObject* truck = GameObject::create("truck");
                                                        car->transform().setParent(&truck->transform());
                                                        // A frame between the new parent and its move gives
                                                        // the step a chance to see the car unmoved, so the
                                                        // contact can only come from the truck's own move.
                                                        // That move carries the car to 9.5, half a unit into
                                                        // the gate.
                                                        world.frames(1);
                                                        truck->transform().setPosition({9.5f, 0.0f, 0.0f});
                                                        world.frames(1);
                                                    }}));

struct MotionCase {
    const char* what;
    Body body;
    Vector3 velocity;
    // Around the vertical axis; positive turns to the right.
    float turnDegreesPerSecond;
    Vector3 expectedAfterOneSecond;
    float expectedHeading;
};

void PrintTo(const MotionCase& c, std::ostream* out) {
    *out << c.what;
}

class BodyMotion : public Physics2D, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotion, TheTransformFollowsTheBodyOnThePlane) {
    const MotionCase& c = GetParam();
    GameObject* car = box("car", {1.0f, 2.0f, 1.0f}, c.body);
    // The body lives on the ground plane and knows only a heading. The tilt and the height have to
    // survive the position and heading being written back each step.
    car->transform().setRotation(Quaternion::euler(10.0f, 0.0f, 0.0f)); // nose up, which stays
    auto* rb = car->getComponent<Rigidbody>();
    rb->setVelocity(c.velocity);
    rb->setAngularVelocity(c.turnDegreesPerSecond);
    // One second, so the expected position is the start plus the velocity: (1, 2, 1) plus (3, 0,
    // -1) is (4, 2, 0) in the first row.
    frames(50);
    Vector3 p = car->transform().position();
    EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, 1e-3f);
    EXPECT_EQ(p.y, 2.0f) << "height is not the plane's";
    EXPECT_NEAR(p.z, c.expectedAfterOneSecond.z, 1e-3f);
    Vector3 e = car->transform().eulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-2f);
    // Compared as a difference of angles because the heading may be read as 315 where -45 is
    // expected.
    EXPECT_NEAR(Mathf::deltaAngle(e.y, c.expectedHeading), 0.0f, 0.05f);
    // After a full second the speeds are still those that were set, so nothing slows a free body
    // down.
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, c.velocity.z, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), c.turnDegreesPerSecond, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BodyMotion,
    ::testing::Values(
        MotionCase{"dynamic, sliding", Body::Dynamic, {3.0f, 0.0f, -1.0f}, 0.0f, {4.0f, 2.0f, 0.0f}, 0.0f},
        MotionCase{"dynamic, turning right", Body::Dynamic, {}, 90.0f, {1.0f, 2.0f, 1.0f}, 90.0f},
        MotionCase{"kinematic, sliding and turning left",
                   Body::Kinematic,
                   {0.0f, 0.0f, 2.0f},
                   -45.0f,
                   {1.0f, 2.0f, 3.0f},
                   -45.0f}));

TEST_F(Physics2D, ASolidPushesADynamicBodyOutAndTheTransformFollows) {
    GameObject* car = box("car", {0.8f, 0.0f, 0.0f}, Body::Dynamic);
    box("wall", {0.0f, 0.0f, 0.0f}, Body::Static);
    frames(30);
    EXPECT_EQ(take(), (Hooks{"car.CollisionEnter:wall", "wall.CollisionEnter:car"}));
    // The boxes start 0.2 into each other and separate at a distance of 1. The bound is a little
    // lower, as a solver may leave a slight overlap between touching bodies.
    EXPECT_GT(car->transform().position().x, 0.98f);
}

// ---------------------------------------------------------------- hooks changing the world

TEST_F(Physics2D, ABodyMovedInsideAHookLeavesAfterTheNextStep) {
    GameObject* car = box("car", {5.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* gate = box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* yard = box("yard", {20.0f, 0.0f, 0.0f}, Body::Static, true);
    probe(gate)->onHook = [car](Probe&, const std::string& hook, Collider*) {
        // Without this check the gate's own exit hook in the next frame would move the car again.
        if (hook == "TriggerEnter") {
            car->transform().setPosition({20.0f, 0.0f, 0.0f}); // off to the yard at once
        }
    };
    car->transform().setPosition({0.0f, 0.0f, 0.0f});
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
    // Compared exactly: writing the step's result back to the transform after the hooks would undo
    // the move.
    EXPECT_EQ(car->transform().position().x, 20.0f) << "the move stands after the step";
    frame();
    // Two separate pairs change in this step, and the test leaves the order between them open.
    EXPECT_THAT(take(), UnorderedElementsAre("car.TriggerExit:gate", "gate.TriggerExit:car",
                                             "car.TriggerEnter:yard", "yard.TriggerEnter:car"));
    (void)yard;
}

TEST_F(Physics2D, ABodyDestroyedInsideAHookIsToldNoMoreAndLeavesAtTheEndOfTheFrame) {
    GameObject* left = box("left", {-0.6f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* right = box("right", {0.6f, 0.0f, 0.0f}, Body::Static, true);
    // Created last, so each gate is older and hears its enter before the car does. That is how the
    // car can be destroyed before it has heard anything.
    GameObject* car = box("car", {0.0f, 0.0f, 9.0f}, Body::Dynamic);
    int exitsWhileGoing = 0;
    for (GameObject* gate : {left, right}) {
        probe(gate)->onHook = [&](Probe&, const std::string& hook, Collider* other) {
            if (hook == "TriggerEnter") {
                // Both gates ask for this, so the same object is destroyed twice in one frame. The
                // car is only marked at first, which keeps the pointer good for the second request
                // and for the exit hooks.
                GameObject::destroy(car);
            } else if (other->gameObject()->destroyRequested()) {
                ++exitsWhileGoing; // the car is still readable while it goes
            }
        };
    }
    // The gates end at -0.1 and 0.1 and the car spans -0.5 to 0.5, so it overlaps each by 0.4
    // while the gates stay clear of each other.
    car->transform().setPosition({0.0f, 0.0f, 0.0f}); // in both gates at once
    frame();
    Hooks seen = take();
    ASSERT_EQ(seen.size(), 4u) << ::testing::PrintToString(seen);
    // The first gate told destroys the car: the car hears nothing more, the other gate still does.
    EXPECT_THAT(Hooks(seen.begin(), seen.begin() + 2),
                ::testing::AnyOf(ElementsAre("left.TriggerEnter:car", "right.TriggerEnter:car"),
                                 ElementsAre("right.TriggerEnter:car", "left.TriggerEnter:car")));
    // The exits come in the same frame as the enters, when the marked car is really removed. Only
    // the gates are left to hear them.
    EXPECT_THAT(Hooks(seen.begin() + 2, seen.end()),
                UnorderedElementsAre("left.TriggerExit:car", "right.TriggerExit:car"));
    EXPECT_EQ(exitsWhileGoing, 2);
    // The two gates. The car's body has already left the world with the frame that destroyed it.
    EXPECT_EQ(Physics::bodyCount(), 2);
    frames(2);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Physics2D, ACollidersSwitchedOnInsideAHookTouchFromTheNextStep) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* gate = box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* barrier = box("barrier", {0.0f, 0.0f, 0.0f}, Body::Static);
    // Switched off before the first frame, so the barrier takes no part in the step that brings
    // the car and the gate together.
    barrier->getComponent<BoxCollider>()->setEnabled(false);
    probe(gate)->onHook = [barrier](Probe&, const std::string& hook, Collider*) {
        if (hook == "TriggerEnter") {
            barrier->getComponent<BoxCollider>()->setEnabled(true);
        }
    };
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
    frame();
    // The car has been overlapping the barrier all along, so switching it on is enough to start
    // the contact. The push of this one step does not carry the car out of the gate, hence no
    // exit.
    EXPECT_EQ(take(), (Hooks{"car.CollisionEnter:barrier", "barrier.CollisionEnter:car"}));
    (void)car;
}

// ---------------------------------------------------------------- order of delivery

TEST_F(Physics2D, HooksComeAfterTheStepInAFixedOrder) {
    // Objects made in this order: the first of a pair hears it first, whichever moved.
    GameObject* t1 = box("t1", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* t2 = box("t2", {10.0f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* van = box("van", {30.0f, 0.0f, 0.0f}, Body::Dynamic);
    // Marks where the step begins in the log. Only the car writes it, which adds one entry per
    // frame.
    probe(car)->logSteps = true;
    frame();
    EXPECT_EQ(take(), (Hooks{"car.FixedUpdate", "t1.TriggerEnter:car", "car.TriggerEnter:t1"}));

    // In one frame: t1 goes (its exit was before the step), the car jumps into t2 and the van onto
    // the car. Every hook runs after the step: the van is already where the step put it.
    t1->setActive(false);
    // The car's 10 and the van's 10.5 put both of them in t2 and the van halfway into the car, so
    // this step starts three pairs at once.
    car->transform().setPosition({10.0f, 0.0f, 0.0f});
    van->transform().setPosition({10.5f, 0.0f, 0.0f});
    float vanWhenTold = 0.0f;
    probe(t2)->onHook = [&](Probe&, const std::string&, Collider*) {
        // Written on both of t2's hooks, so the later one counts. Had hooks run in the middle of
        // the step, this could still show the van at 10.5.
        vanWhenTold = van->transform().position().x;
    };
    frame();
    Hooks seen = take();
    // One FixedUpdate, one exit, and two enters for each of three pairs: 1 + 1 + 6. The
    // switched-off t1 hears nothing of its own exit.
    ASSERT_EQ(seen.size(), 8u) << ::testing::PrintToString(seen);
    EXPECT_EQ(Hooks(seen.begin(), seen.begin() + 2), (Hooks{"car.FixedUpdate", "car.TriggerExit:t1"}));
    // Then the step's contacts, each told to the older object first.
    auto at = [&](const std::string& s) { return std::find(seen.begin(), seen.end(), s) - seen.begin(); };
    EXPECT_EQ(at("t2.TriggerEnter:car") + 1, at("car.TriggerEnter:t2"));
    EXPECT_EQ(at("t2.TriggerEnter:van") + 1, at("van.TriggerEnter:t2"));
    EXPECT_EQ(at("car.CollisionEnter:van") + 1, at("van.CollisionEnter:car"));
    // An entry that is not found gets the index 8, the size of the list. The check above could
    // then hold with the car's entry at 7 and the van's missing; this rules that out.
    EXPECT_LT(at("van.CollisionEnter:car"), 8);
    EXPECT_NE(vanWhenTold, 10.5f) << "the van's push out of the car was in the step already";
    EXPECT_EQ(vanWhenTold, van->transform().position().x);
}

// ---------------------------------------------------------------- leaving the world

struct LeaveCase {
    const char* what;
    std::function<void(GameObject* car, GameObject* gate)> leave;
    // Holds the two "--" marks as well, so it states when a hook was heard and not only that it
    // was.
    Hooks heard;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.what;
}

class Leaving : public Physics2D, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, TriggerPairsEndWithAnExitOnce) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* gate = box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    frame();
    ASSERT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
    GetParam().leave(car, gate);
    // Splits the log in three: during the change itself, in the next frame, and in the frames
    // after it. The rows all start with this mark, so leaving is never told from inside the call
    // that causes it.
    log.push_back("--");
    frame();
    log.push_back("--");
    frames(3);
    EXPECT_EQ(take(), GetParam().heard);
}

// Who hears depends on what went away. An object that is deactivated or destroyed hears nothing,
// while one that only lost its collider or its body is still there and hears its own exit.
INSTANTIATE_TEST_SUITE_P(
    Physics, Leaving,
    ::testing::Values(
        LeaveCase{"the gate's object deactivated: only the car hears",
                  [](GameObject*, GameObject* gate) { gate->setActive(false); },
                  {"--", "car.TriggerExit:gate", "--"}},
        LeaveCase{"the gate's collider disabled: both hear",
                  [](GameObject*, GameObject* gate) { gate->getComponent<BoxCollider>()->setEnabled(false); },
                  {"--", "car.TriggerExit:gate", "gate.TriggerExit:car", "--"}},
        LeaveCase{"the car deactivated: only the gate hears",
                  [](GameObject* car, GameObject*) { car->setActive(false); },
                  {"--", "gate.TriggerExit:car", "--"}},
        LeaveCase{"the car's rigidbody destroyed: the collider stays, now static, and static against "
                  "static never touches",
                  [](GameObject* car, GameObject*) { GameObject::destroy(car->getComponent<Rigidbody>()); },
                  {"--", "car.TriggerExit:gate", "gate.TriggerExit:car", "--"}},
        LeaveCase{"the gate destroyed: the car hears",
                  [](GameObject*, GameObject* gate) { GameObject::destroy(gate); },
                  {"--", "car.TriggerExit:gate", "--"}},
        LeaveCase{"the car's collider destroyed: both hear",
                  [](GameObject* car, GameObject*) { GameObject::destroy(car->getComponent<BoxCollider>()); },
                  {"--", "car.TriggerExit:gate", "gate.TriggerExit:car", "--"}},
        LeaveCase{"deactivated and active again before a step: nothing",
                  [](GameObject* car, GameObject*) {
                      // Contacts are compared from step to step, and no step runs between these
                      // two calls. The pair therefore neither ends nor begins again.
                      car->setActive(false);
                      car->setActive(true);
                  },
                  {"--", "--"}},
        LeaveCase{"the car flung into the air: both hear",
                  [](GameObject* car, GameObject*) {
                      // Height plays no part in contacts, so rising alone would leave the car in
                      // the gate. Being in flight is what takes it out of the contacts.
                      car->addComponent<FlightBody>()->launch({0.0f, 10.0f, 0.0f}, {});
                  },
                  {"--", "car.TriggerExit:gate", "gate.TriggerExit:car", "--"}}));

TEST_F(Physics2D, AColliderDestroyedLateInTheFrameEndsItsPairsBeforeTheFrameIsOver) {
    box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    GameObject* gate = box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    frame();
    ASSERT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
    struct LateDestroyer : Component {
        GameObject* target = nullptr;
        // Runs after this frame's physics step, so the exit cannot wait for a step of the same
        // frame to discover that the gate has gone.
        void LateUpdate() override {
            GameObject::destroy(target);
            // Cleared so that the next frame's LateUpdate does not use the object destroyed in
            // this one.
            target = nullptr;
        }
    };
    GameObject::create("destroyer")->addComponent<LateDestroyer>()->target = gate;
    frame(); // its Start, then the destruction asked for after this frame's step
    log.push_back("--");
    frame();
    // The exit stands before the mark, so it was told in the frame of the destruction and not by
    // the step of the following one. The gate, being destroyed, is not told.
    EXPECT_EQ(take(), (Hooks{"car.TriggerExit:gate", "--"}));
    EXPECT_EQ(Physics::bodyCount(), 1);
}

// ---------------------------------------------------------------- flight

struct FlightCase {
    const char* what;
    Vector3 start;
    Vector3 velocity;
    float groundHeight;
};

void PrintTo(const FlightCase& c, std::ostream* out) {
    *out << c.what;
}

class Flight : public Physics2D, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, LandsWhereTheBallisticPathMeetsTheGround) {
    const FlightCase& c = GetParam();
    const float g = 9.81f;
    GameObject* car = box("car", c.start, Body::Dynamic);
    car->transform().setRotation(Quaternion::euler(0.0f, 30.0f, 0.0f));
    auto* flight = car->addComponent<FlightBody>();
    // Set before the launch, so the whole flight is measured against it.
    flight->groundHeight = c.groundHeight;
    flight->launch(c.velocity, {200.0f, 400.0f, -100.0f});
    // Time to come down to the ground height: y0 + vy t - g t^2 / 2 = ground.
    const float drop = c.start.y - c.groundHeight;
    // The later root of that equation, where the path comes down. Off the ledge, with a drop of 5
    // and no upward speed, it is sqrt(98.1) / 9.81, about 1.01 s. For the raised ground the drop
    // is negative, and the launch must be fast enough to keep the value under the root from
    // falling below zero: 64 - 24.5 there.
    const float airtime = (c.velocity.y + std::sqrt(c.velocity.y * c.velocity.y + 2.0f * g * drop)) / g;
    int flown = 0;
    // A flight that never lands stops after 1000 frames, or 20 seconds, and then fails the count
    // below.
    while (flight->flying() && flown < 1000) {
        frame();
        ++flown;
        float t = 0.02f * static_cast<float>(flown);
        // Asked again because the frame may have landed the car. On that frame the height is the
        // ground's and no longer the curve's.
        if (flight->flying()) {
            EXPECT_NEAR(car->transform().position().y, c.start.y + c.velocity.y * t - 0.5f * g * t * t, 1e-3f)
                << "after " << flown << " steps";
        }
    }
    // The landing happens in the first step that reaches the airtime: 1.01 s is about 50.5 steps
    // and so takes 51. The small amount taken off keeps a rounding error from adding a step when
    // the airtime is a whole number of them.
    EXPECT_EQ(flown, static_cast<int>(std::ceil(airtime / 0.02f - 1e-4f)));
    Vector3 p = car->transform().position();
    // Measured at the moment of touching down, not at the end of that step. Off the ledge the full
    // 51 steps would give 4.08, against about 4.04 here, far outside the tolerance.
    EXPECT_NEAR(p.x, c.start.x + c.velocity.x * airtime, 2e-3f);
    EXPECT_NEAR(p.z, c.start.z + c.velocity.z * airtime, 2e-3f);
    // Exact, so the car has to be placed on the ground height and not left slightly below it by
    // the last step.
    EXPECT_EQ(p.y, c.groundHeight);
    Vector3 e = car->transform().eulerAngles();
    EXPECT_NEAR(Mathf::deltaAngle(e.x, 0.0f), 0.0f, 1e-3f) << "lands upright";
    EXPECT_NEAR(Mathf::deltaAngle(e.z, 0.0f), 0.0f, 1e-3f);
    EXPECT_EQ(flight->velocity(), Vector3::zero());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Flight,
    ::testing::Values(FlightCase{"a normal fling", {0.0f, 0.0f, 0.0f}, {3.0f, 3.5f, 1.0f}, 0.0f},
                      FlightCase{"a super fling", {2.0f, 0.0f, -4.0f}, {-2.0f, 23.0f, 3.0f}, 0.0f},
                      FlightCase{"off a ledge", {0.0f, 5.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f},
                      FlightCase{"onto a raised ground", {1.0f, 0.0f, 1.0f}, {0.0f, 8.0f, -6.0f}, 1.25f}));

TEST_F(Physics2D, AFlyingBodyTouchesNothingUntilItLands) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    box("below", {3.0f, 0.0f, 0.0f}, Body::Static, true);
    box("target", {8.0f, 0.0f, 0.0f}, Body::Static, true);
    auto* flight = car->addComponent<FlightBody>();
    frame();
    // 8 units away at 5 units a second: 1.6 s in the air, launched at 9.81 * 0.8 upwards.
    flight->launch({5.0f, 9.81f * 0.8f, 0.0f}, {0.0f, 90.0f, 0.0f});
    // 1.58 s, one step short of the landing. The car has passed over x = 3 by then, where only
    // being in flight keeps it from touching the trigger, as height does not count.
    frames(79);
    EXPECT_TRUE(flight->flying());
    EXPECT_THAT(take(), IsEmpty()) << "it passed over 'below'";
    // The landing falls on a step boundary at 80, where rounding may move it by one. Three frames
    // leave room for that and for the step that finds the contact.
    frames(3);
    EXPECT_FALSE(flight->flying());
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:target", "target.TriggerEnter:car"}));
    EXPECT_NEAR(car->transform().position().x, 8.0f, 1e-3f);
    EXPECT_EQ(car->getComponent<Rigidbody>()->velocity(), Vector3::zero());
}

TEST_F(Physics2D, AFlightPutBackOnThePlaneByCodeTouchesAgain) {
    GameObject* car = box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    box("road", {5.0f, 0.0f, 0.0f}, Body::Static, true);
    auto* flight = car->addComponent<FlightBody>();
    flight->launch({0.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 500.0f});
    frames(10);
    // By now 0.2 s have passed and the car is near 20 * 0.2 - 9.81 * 0.02 = 3.8, so the landing
    // below has a real height to remove.
    ASSERT_GT(car->transform().position().y, 2.0f);
    // The path follower takes the car back: placed on its path, then landed.
    car->transform().setPosition({5.0f, car->transform().position().y, 0.0f});
    // Called in mid-air: it ends the flight at once, keeps x and z as just set, drops the car to
    // the ground and takes out the roll. The contact still waits for the next step.
    flight->land();
    EXPECT_FALSE(flight->flying());
    EXPECT_EQ(car->transform().position(), (Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(Mathf::deltaAngle(car->transform().eulerAngles().z, 0.0f), 0.0f, 1e-3f);
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:road", "road.TriggerEnter:car"}));
}

// ---------------------------------------------------------------- one world per engine

TEST_F(Physics2D, ResetLeavesNoBodiesAndTheDefaultTable) {
    box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    GameObject* parked = box("parked", {5.0f, 0.0f, 0.0f}, Body::Dynamic);
    // An inactive object has no body in the world, which is why the count below is 2 and not 3.
    parked->setActive(false);
    // This and the gravity are set away from their defaults, so that the reset has something to
    // restore.
    Physics::ignoreLayerCollision(3, 4);
    Physics::setGravity({0.0f, -1.0f, 0.0f});
    frame();
    ASSERT_EQ(Physics::bodyCount(), 2);
    // Throws away the enters, leaving the log empty for the check after the reset.
    take();

    Engine::resetToStartup();
    // The probes wrote to this same log, so an exit told while the engine goes down would be found
    // here.
    EXPECT_THAT(take(), IsEmpty()) << "the pairs that end as the engine goes are told to nobody";
    EXPECT_EQ(Physics::bodyCount(), 0);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Physics::gravity(), (Vector3{0.0f, -9.81f, 0.0f}));

    // The fresh world works as the first did.
    box("car", {0.0f, 0.0f, 0.0f}, Body::Dynamic);
    box("gate", {0.0f, 0.0f, 0.0f}, Body::Static, true);
    // The same two boxes as before must produce the same enters, which shows that no contact was
    // carried over from the first world as already begun.
    frame();
    EXPECT_EQ(take(), (Hooks{"car.TriggerEnter:gate", "gate.TriggerEnter:car"}));
}

} // namespace

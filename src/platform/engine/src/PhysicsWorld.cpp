/*
 * Runs colliders and rigidbodies as Box2D fixtures and bodies on the (x, z) plane and keeps them
 * matched to the transforms. Adding a component only makes a record; a step then takes over the
 * hierarchy, bodies, shapes and masses in that order, runs Box2D, writes moved bodies back to
 * their transforms, advances flying bodies and calls the contact hooks. Box2D's callbacks put
 * contacts in one event queue, which is emptied by deliver(), after a step or when a component
 * leaves. Records are held by unique_ptr because Box2D's user data and the components keep raw
 * pointers to them.
 */
#include "PhysicsWorld.h"

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/FlightBody.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace roadlet::engine {

// The world's record of a rigidbody.
struct PhysicsBody {
    Rigidbody* rigidbody = nullptr;
    b2Body* body = nullptr;
    // The FlightBody beside it, as of the last look at the hierarchy.
    FlightBody* flight = nullptr;
    // The transform's world values as the world last took or wrote them.
    Vector3 seenPosition;
    Quaternion seenRotation;
    // Where the step started, to tell whether the body moved in it.
    b2Vec2 steppedFrom{0.0f, 0.0f};
    float steppedAngle = 0.0f;
    // Game code's move of the transform in this step, per second (contacts report it).
    b2Vec2 moveVelocity{0.0f, 0.0f};
    // Set by whatever may upset the mass (fixtures built, dropped or reshaped, a new type, changed
    // settings); takeMass() clears it once per step, after the shapes are in place.
    bool massChanged = false;
};

// The world's record of a collider.
struct PhysicsShape {
    Collider* collider = nullptr;
    // The rigidbody it moves with; null when static, then it has a body of its own.
    PhysicsBody* owner = nullptr;
    // Exists only while owner is null; a change of owner drops it together with the fixture.
    b2Body* staticBody = nullptr;
    b2Fixture* fixture = nullptr;
    // The collider was active and not about to be destroyed at the last takeHierarchy(); while
    // false, the step builds no fixture for it.
    bool wanted = false;
    // What the fixture was built from.
    Collider::Footprint footprint;
    b2Vec2 offset{0.0f, 0.0f};
    float angle = 0.0f;
    int layer = 0;
    // Used for static shapes only, to move their own body just when the transform changed.
    Vector3 seenPosition;
    Quaternion seenRotation;
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs a box with some area.
constexpr float kMinHalfSize = 0.01f;

// Drops the height: (4, 7, 2) becomes (4, 2). Things at different heights therefore still meet in
// Box2D.
b2Vec2 onPlane(Vector3 p) {
    return {p.x, p.z};
}

// Box2D's angle of a rotation's heading: our yaw turns forward (z) towards right (x), which is
// clockwise on the (x, z) plane seen as Box2D's (x, y).
float angleOf(Quaternion q) {
    Vector3 f = q * Vector3::forward();
    // Facing straight up or down leaves no heading in forward, so the right vector stands in. It
    // is a quarter turn ahead, hence the PI/2 taken off: unrotated, right is (1, 0, 0), atan2
    // gives PI/2 and the angle comes out as 0.
    if (f.x * f.x + f.z * f.z < 1e-12f) {
        Vector3 r = q * Vector3::right();
        return -(std::atan2(r.x, r.z) - Mathf::PI * 0.5f);
    }
    // A yaw of 90 degrees turns forward to (1, 0, 0); atan2(1, 0) is PI/2, so Box2D gets -PI/2.
    return -std::atan2(f.x, f.z);
}

// A collider's place and heading in its rigidbody's frame, from the local values in between (so
// they stay exactly the same while the body moves).
void placeInOwner(const Transform* t, const Transform* owner, b2Vec2& offset, float& angle) {
    Vector3 p;
    Quaternion q;
    // Climbs from the collider to just below the owner, applying scale, rotation and position of
    // each transform passed. The owner's own position and rotation stay out, as the Box2D body
    // carries those.
    for (; t != nullptr && t != owner; t = t->parent()) {
        p = t->localPosition() + t->localRotation() * scale(t->localScale(), p);
        q = t->localRotation() * q;
    }
    if (owner != nullptr) {
        // Box2D bodies have no scale, so the owner's is worked into the offset: a child at local x
        // 2 under an owner scaled by 3 sits at 6.
        p = scale(owner->lossyScale(), p);
    }
    offset = onPlane(p);
    angle = angleOf(q);
}

// Relies on takeShape() having stored the record's address in the fixture; the record must outlive
// the fixture, as the callbacks come through here even while a fixture is being destroyed.
PhysicsShape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
}

// Looks at the fixture's pairs again in the next step: those now filtered out end, and those
// allowed again are found at the step's start (touching a body's transform makes Box2D look for
// new pairs then, not one step later).
void refilter(b2Fixture* fixture) {
    fixture->Refilter();
    b2Body* body = fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

// Null for the static bodies made in takeShape(), which carry no user data; callers must check.
PhysicsBody* bodyOf(b2Body* body) {
    return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
}

Vector3 fromPlane(b2Vec2 v) {
    return {v.x, 0.0f, v.y};
}

} // namespace

// Box2D's side of the world, acting as its own contact listener and contact filter.
struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    // A contact waiting to be told. The body pointers are null for a side without a rigidbody;
    // point and velocities are filled in for collisions only.
    struct ContactEvent {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter } kind = Kind::TriggerEnter;
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;
        Rigidbody* bodyB = nullptr;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 velocityA{0.0f, 0.0f};
        b2Vec2 velocityB{0.0f, 0.0f};
    };

    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
    std::vector<ContactEvent> events;
    // One row per layer, where bit n set means that layer n is ignored. The table is kept
    // symmetric, so a test of one row is enough.
    std::array<std::uint32_t, Layers::kCount> ignored{};
    std::uint64_t seenHierarchy = ~std::uint64_t{0};
    // Asks the next step to run takeHierarchy() even when the hierarchy version is unchanged, as
    // after a component joined or a body was destroyed.
    bool structureChanged = true;
    bool delivering = false;
    // Once set, contacts are neither written down nor told; nothing here clears it again.
    bool muted = false;

    Impl() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Bodies moved by SetTransform would fall asleep and miss their contacts.
        world.SetAllowSleeping(false);
    }

    // ---- Box2D's callbacks: only written down here, told after the step.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        int la = shapeOf(a)->layer;
        int lb = shapeOf(b)->layer;
        // The shift and the index need layers from 0 to kCount - 1; takeShape() turns other values
        // into 0 before they get here.
        return (ignored[static_cast<std::size_t>(la)] & (1u << lb)) == 0;
    }

    void BeginContact(b2Contact* contact) override {
        if (muted) {
            return;
        }
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        ContactEvent e = eventFor(fa, fb);
        if (fa->IsSensor() || fb->IsSensor()) {
            e.kind = ContactEvent::Kind::TriggerEnter;
            // A fixture built anew before the step (a new shape kind, a new body) ends its pairs and
            // finds them again: a pair that never stopped overlapping hears neither.
            for (std::size_t i = events.size(); i-- > 0;) {
                const ContactEvent& earlier = events[i];
                // The two fixtures may come back in the other order, so the pair is compared both
                // ways round. Dropping the waiting exit and returning cancels both halves of the
                // rebuild.
                if (earlier.kind == ContactEvent::Kind::TriggerExit &&
                    ((earlier.a == e.a && earlier.b == e.b) || (earlier.a == e.b && earlier.b == e.a))) {
                    events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        } else {
            e.kind = ContactEvent::Kind::CollisionEnter;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            int n = contact->GetManifold()->pointCount;
            b2Vec2 sum(0.0f, 0.0f);
            for (int i = 0; i < n; ++i) {
                sum += manifold.points[i];
            }
            // The contact point is the mean of the manifold's points: (1, 0) and (3, 0) give (2,
            // 0). With no points the first body's position is used, which avoids dividing by zero.
            e.point = n > 0 ? b2Vec2(sum.x / static_cast<float>(n), sum.y / static_cast<float>(n))
                            : fa->GetBody()->GetPosition();
            // Read as the contact begins, before the solver has answered it, so hooks get the
            // speed of the approach and not of the bounce.
            e.velocityA = velocityAt(fa->GetBody(), e.point);
            e.velocityB = velocityAt(fb->GetBody(), e.point);
        }
        events.push_back(e);
    }

    void EndContact(b2Contact* contact) override {
        if (muted) {
            return;
        }
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        // Solid pairs have no exit hook, so their end is not written down.
        if (!fa->IsSensor() && !fb->IsSensor()) {
            return;
        }
        ContactEvent e = eventFor(fa, fb);
        e.kind = ContactEvent::Kind::TriggerExit;
        events.push_back(e);
    }

    // Reads the owner from the shape record at the moment of the callback, so an owner already
    // cleared by destroyBody() is reported as no rigidbody.
    static ContactEvent eventFor(b2Fixture* fa, b2Fixture* fb) {
        ContactEvent e;
        PhysicsShape* sa = shapeOf(fa);
        PhysicsShape* sb = shapeOf(fb);
        e.a = sa->collider;
        e.b = sb->collider;
        e.bodyA = sa->owner != nullptr ? sa->owner->rigidbody : nullptr;
        e.bodyB = sb->owner != nullptr ? sb->owner->rigidbody : nullptr;
        return e;
    }

    static b2Vec2 velocityAt(b2Body* body, b2Vec2 point) {
        b2Vec2 v = body->GetLinearVelocityFromWorldPoint(point);
        if (PhysicsBody* record = bodyOf(body)) {
            // Box2D knows nothing of a move made by setting the transform; without this a body
            // pushed along by game code would seem to hit at zero speed.
            v += record->moveVelocity;
        }
        return v;
    }

    // ---- records
    void createBody(PhysicsBody& record) {
        Rigidbody* rb = record.rigidbody;
        const Transform& t = *rb->transform();
        // Remembering the starting transform keeps takeBody(), later in the same step, from taking
        // it for a move by game code.
        record.seenPosition = t.position();
        record.seenRotation = t.rotation();
        b2BodyDef def;
        def.type = rb->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
        def.position = onPlane(record.seenPosition);
        def.angle = angleOf(record.seenRotation);
        def.linearVelocity = onPlane(rb->velocity());
        // Degrees to radians, with the sign turned as in angleOf(): 90 degrees per second become
        // -PI/2 radians per second.
        def.angularVelocity = -rb->angularVelocity() * Mathf::Deg2Rad;
        def.fixedRotation = rb->freezeRotation();
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
        record.body = world.CreateBody(&def);
        record.massChanged = true;
        rb->m_Changed = false;
    }

    void destroyBody(PhysicsBody& record) {
        // Must come before DestroyBody: that call ends the contacts through EndContact, which
        // reads owner. With the owners cleared, the exits written down do not name the rigidbody
        // that is going.
        for (auto& shape : shapes) {
            if (shape->owner == &record) {
                // The fixtures go with the body.
                shape->fixture = nullptr;
                shape->owner = nullptr;
            }
        }
        structureChanged = true;
        if (record.body != nullptr) {
            world.DestroyBody(record.body);
            record.body = nullptr;
        }
    }

    void dropFixture(PhysicsShape& shape) {
        // A static shape's fixture goes with its own body below; only a fixture on a shared body
        // has to be taken off singly. Either way Box2D may call EndContact from here, so the
        // record must still be whole.
        if (shape.fixture != nullptr && shape.staticBody == nullptr) {
            shape.fixture->GetBody()->DestroyFixture(shape.fixture);
            if (shape.owner != nullptr) {
                shape.owner->massChanged = true;
            }
        }
        shape.fixture = nullptr;
        if (shape.staticBody != nullptr) {
            world.DestroyBody(shape.staticBody);
            shape.staticBody = nullptr;
        }
    }

    // ---- one step
    void takeHierarchy() {
        // Bodies come before shapes: destroyBody() clears owners and fixtures, and the loop below
        // then works out the owners anew.
        for (auto& record : bodies) {
            Rigidbody* rb = record->rigidbody;
            bool want = rb->gameObject()->activeInHierarchy() && !rb->destroyRequested();
            // A destroyed FlightBody is gone from the object's list here (asked-for ones are
            // skipped), so the cached pointer never outlives it.
            record->flight = want ? rb->gameObject()->getComponent<FlightBody>() : nullptr;
            if (want && record->body == nullptr) {
                createBody(*record);
            } else if (!want && record->body != nullptr) {
                destroyBody(*record);
            }
        }
        for (auto& shape : shapes) {
            Collider* c = shape->collider;
            bool want = c->isActiveAndEnabled() && !c->destroyRequested();
            PhysicsBody* owner = nullptr;
            if (want) {
                // The nearest rigidbody found through getComponentInParent carries the collider.
                // Without one the shape becomes static.
                Rigidbody* rb = c->gameObject()->getComponentInParent<Rigidbody>();
                owner = rb != nullptr ? rb->m_Body : nullptr;
            }
            // A fixture cannot change its body, so a collider that moved under another rigidbody
            // loses its fixture here and gets a new one in takeShape().
            if (!want || owner != shape->owner) {
                dropFixture(*shape);
            }
            shape->owner = owner;
            shape->wanted = want;
        }
        structureChanged = false;
    }

    // Brings one Box2D body up to date with its component and transform. A flying body is switched
    // off in Box2D, which ends its contacts, and the rest is skipped, so settings changed in
    // flight wait in m_Changed until it lands.
    void takeBody(PhysicsBody& record, float seconds) {
        b2Body* body = record.body;
        bool flying = record.flight != nullptr && record.flight->flying();
        // Tested before SetEnabled() below: a body that is not flying but still disabled has just
        // come down.
        bool landed = !flying && !body->IsEnabled();
        if (body->IsEnabled() == flying) {
            body->SetEnabled(!flying);
        }
        record.moveVelocity.SetZero();
        if (flying) {
            return;
        }
        Rigidbody* rb = record.rigidbody;
        if (rb->m_Changed) {
            rb->m_Changed = false;
            b2BodyType type = rb->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
            if (body->GetType() != type) {
                body->SetType(type);
                record.massChanged = true;
            }
            body->SetLinearVelocity(onPlane(rb->velocity()));
            body->SetAngularVelocity(-rb->angularVelocity() * Mathf::Deg2Rad);
            body->SetFixedRotation(rb->freezeRotation());
            // Changing the type or fixed rotation makes Box2D compute the mass from density again,
            // and the mass itself may be what changed.
            record.massChanged = true;
        }
        const Transform& t = *rb->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        // followBodies() stores what it wrote, so a difference here comes from elsewhere, such as
        // game code or a moved parent.
        if (p != record.seenPosition || !(q == record.seenRotation)) {
            b2Vec2 to = onPlane(p);
            // After a flight the distance covered in the air is no move within this step. Counted
            // as one, 10 units at a step of 0.02 s would report 500 units per second. An ordinary
            // move of 0.5 gives 25.
            if (!landed) {
                record.moveVelocity = to - body->GetPosition();
                record.moveVelocity *= 1.0f / seconds;
            }
            body->SetTransform(to, angleOf(q));
            body->SetAwake(true);
            record.seenPosition = p;
            record.seenRotation = q;
        }
    }

    // Builds the collider's fixture, or changes the existing one in place where that is enough.
    // Needs a shape that is wanted and whose owner, if it has one, has a body; step() checks both.
    void takeShape(PhysicsShape& shape) {
        Collider* c = shape.collider;
        if (shape.fixture != nullptr && shape.fixture->IsSensor() != c->isTrigger()) {
            // Built anew: a solid pair that turns into a trigger pair (or back) begins as one.
            dropFixture(shape);
        }
        Collider::Footprint fp = c->footprint();
        b2Vec2 offset(0.0f, 0.0f);
        float angle = 0.0f;
        b2Body* body = nullptr;
        if (shape.owner != nullptr) {
            placeInOwner(c->transform(), shape.owner->rigidbody->transform(), offset, angle);
            body = shape.owner->body;
        } else {
            const Transform& t = *c->transform();
            Vector3 p = t.position();
            Quaternion q = t.rotation();
            // Also reached after the trigger switch above, since dropFixture() takes the static
            // body along with the fixture.
            if (shape.staticBody == nullptr) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = onPlane(p);
                def.angle = angleOf(q);
                shape.staticBody = world.CreateBody(&def);
            } else if (p != shape.seenPosition || !(q == shape.seenRotation)) {
                shape.staticBody->SetTransform(onPlane(p), angleOf(q));
            }
            shape.seenPosition = p;
            shape.seenRotation = q;
            body = shape.staticBody;
        }
        int layer = c->gameObject()->layer();
        layer = layer < 0 || layer >= Layers::kCount ? 0 : layer;
        b2PolygonShape box;
        auto setBox = [&](b2PolygonShape& polygon) {
            // The footprint's centre is turned with the collider and then shifted: centre (1, 0)
            // at a quarter turn with offset (2, 0) lands at (2, 1).
            b2Vec2 centre = offset + b2Mul(b2Rot(angle), b2Vec2(fp.centerX, fp.centerZ));
            // Negative half sizes are made positive, and thin ones are widened to 0.01.
            polygon.SetAsBox(std::max(std::fabs(fp.halfX), kMinHalfSize),
                             std::max(std::fabs(fp.halfZ), kMinHalfSize), centre, angle);
        };
        if (shape.fixture == nullptr) {
            shape.layer = layer;
            setBox(box);
            b2FixtureDef def;
            def.shape = &box;
            // Not the real density: it weighs the boxes of a body against each other by area, and
            // takeMass() scales the sum to the rigidbody's mass.
            def.density = 1.0f;
            def.friction = 0.2f;
            def.isSensor = c->isTrigger();
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
            shape.fixture = body->CreateFixture(&def);
            if (shape.owner != nullptr) {
                shape.owner->massChanged = true;
            }
        } else {
            if (!(fp == shape.footprint) || offset != shape.offset || angle != shape.angle) {
                // Reshaped in place, so that a pair still overlapping stays in touch.
                setBox(*static_cast<b2PolygonShape*>(shape.fixture->GetShape()));
                // Box2D does not notice a shape edited directly; setting the same transform again
                // refreshes its bounds in the broad phase.
                body->SetTransform(body->GetPosition(), body->GetAngle());
                if (shape.owner != nullptr) {
                    shape.owner->massChanged = true;
                }
            }
            if (layer != shape.layer) {
                shape.layer = layer;
                refilter(shape.fixture);
            }
        }
        shape.footprint = fp;
        shape.offset = offset;
        shape.angle = angle;
    }

    // Gives the body the rigidbody's mass while keeping the centre and spread that its boxes
    // imply. A 2 by 3 box weighs 6 at density 1, so for a mass of 1200 the inertia is multiplied
    // by 200.
    void takeMass(PhysicsBody& record) {
        record.massChanged = false;
        b2Body* body = record.body;
        // Only dynamic bodies have a mass in Box2D. Nothing is lost by clearing the flag: a later
        // change of type sets it again.
        if (body->GetType() != b2_dynamicBody) {
            return;
        }
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        // Box2D replaces a mass of zero or less by 1, so a tiny positive one is passed instead.
        float mass = std::max(record.rigidbody->mass(), 1e-4f);
        float ratio = data.mass > 0.0f ? mass / data.mass : 1.0f;
        data.I *= ratio;
        data.mass = mass;
        body->SetMassData(&data);
    }

    // Copies Box2D's result to the transforms. Bodies that did not move are left untouched, so
    // rounding cannot make a resting transform drift.
    void followBodies() {
        for (auto& record : bodies) {
            b2Body* body = record->body;
            if (body == nullptr || !body->IsEnabled()) {
                continue;
            }
            Rigidbody* rb = record->rigidbody;
            b2Vec2 at = body->GetPosition();
            float angle = body->GetAngle();
            if (at != record->steppedFrom || angle != record->steppedAngle) {
                Transform& t = *rb->transform();
                Vector3 p = t.position();
                // The plane knows no height, so the transform keeps its own y.
                t.setPosition({at.x, p.y, at.y});
                // Only the change of angle is applied, about the world's up axis, so pitch and
                // roll survive. From 0 to -PI/2 is a turn of +90 degrees.
                float turn = -(angle - record->steppedAngle) * Mathf::Rad2Deg;
                if (turn != 0.0f) {
                    t.setRotation(Quaternion::angleAxis(turn, Vector3::up()) * t.rotation());
                }
                // Read back rather than copied from Box2D, so that the next takeBody() compares
                // with exactly what the transform returns.
                record->seenPosition = t.position();
                record->seenRotation = t.rotation();
            }
            // A velocity set by game code and not yet taken over must not be overwritten by
            // Box2D's.
            if (!rb->m_Changed) {
                rb->m_Velocity = fromPlane(body->GetLinearVelocity());
                rb->m_AngularVelocity = -body->GetAngularVelocity() * Mathf::Rad2Deg;
            }
        }
    }

    void step(float seconds, std::uint64_t hierarchy, Vector3 gravity) {
        if (hierarchy != seenHierarchy || structureChanged) {
            seenHierarchy = hierarchy;
            takeHierarchy();
        }
        for (auto& record : bodies) {
            if (record->body != nullptr) {
                takeBody(*record, seconds);
            }
        }
        for (auto& shape : shapes) {
            // A collider whose rigidbody has no Box2D body, such as an inactive one, waits;
            // without an owner it needs no such body.
            if (shape->wanted && (shape->owner == nullptr || shape->owner->body != nullptr)) {
                takeShape(*shape);
            }
        }
        for (auto& record : bodies) {
            if (record->body != nullptr) {
                if (record->massChanged) {
                    takeMass(*record);
                }
                // Noted after takeBody() has placed the body, so followBodies() sees the motion of
                // this step alone and not game code's moves.
                record->steppedFrom = record->body->GetPosition();
                record->steppedAngle = record->body->GetAngle();
            }
        }
        world.Step(seconds, kVelocityIterations, kPositionIterations);
        followBodies();
        for (auto& record : bodies) {
            FlightBody* flight = record->flight;
            if (record->body != nullptr && flight != nullptr && flight->flying() &&
                flight->isActiveAndEnabled()) {
                flight->advance(seconds, gravity);
            }
        }
        // Comes last, so the hooks see transforms that have finished this step and may change
        // things without disturbing it.
        deliver();
    }

    // ---- telling the components
    static void tellObject(GameObject* object, const std::function<void(Component*)>& hook) {
        const auto& components = object->components();
        // A hook may add or remove components. Those added are not told of this contact, and the
        // second bound in the loop covers a list that got shorter.
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->awoken() && c->isActiveAndEnabled() && !c->destroyRequested()) {
                hook(c);
            }
        }
    }

    // Tells the collider's own object and then its rigidbody's, so a body hears of contacts on
    // child colliders; when both are the same object it is told once.
    static void tellSide(Collider* self, Rigidbody* body, const std::function<void(Component*)>& hook) {
        tellObject(self->gameObject(), hook);
        if (body != nullptr && body->gameObject() != self->gameObject()) {
            tellObject(body->gameObject(), hook);
        }
    }

    static void tell(const ContactEvent& e, bool aSide) {
        Collider* self = aSide ? e.a : e.b;
        Collider* other = aSide ? e.b : e.a;
        Rigidbody* selfBody = aSide ? e.bodyA : e.bodyB;
        switch (e.kind) {
        case ContactEvent::Kind::TriggerEnter:
            tellSide(self, selfBody, [other](Component* c) { c->OnTriggerEnter(other); });
            break;
        case ContactEvent::Kind::TriggerExit:
            tellSide(self, selfBody, [other](Component* c) { c->OnTriggerExit(other); });
            break;
        case ContactEvent::Kind::CollisionEnter: {
            Collision collision;
            collision.collider = other;
            collision.rigidbody = aSide ? e.bodyB : e.bodyA;
            collision.gameObject = other->gameObject();
            b2Vec2 own = aSide ? e.velocityA : e.velocityB;
            b2Vec2 theirs = aSide ? e.velocityB : e.velocityA;
            // Seen from the side being told: a car at 10 hitting something at rest gets 10, and
            // the other side gets -10.
            collision.relativeVelocity = fromPlane(own - theirs);
            collision.point = fromPlane(e.point);
            tellSide(self, selfBody, [&collision](Component* c) { c->OnCollisionEnter(collision); });
            break;
        }
        }
    }

    // Tells the queued events to both sides. A hook may remove a component, which queues new
    // events and calls this again; the flag turns that call away and the outer loop picks the
    // events up.
    void deliver() {
        if (muted) {
            events.clear();
            return;
        }
        if (delivering) {
            return; // the running delivery reaches the new ones too
        }
        delivering = true;
        // Goes by index and copies the event because hooks may append to the vector, which can
        // move its elements.
        for (std::size_t i = 0; i < events.size(); ++i) {
            ContactEvent e = events[i];
            // The object with the lower instance id hears first, whatever order Box2D gave the
            // pair in.
            bool aFirst = e.a->gameObject()->instanceId() <= e.b->gameObject()->instanceId();
            tell(e, aFirst);
            tell(e, !aFirst);
        }
        events.clear();
        delivering = false;
    }
};

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {}

// Clears the links in the components, so that none is left pointing at a freed world or record.
PhysicsWorld::~PhysicsWorld() {
    m_Impl->muted = true;
    for (auto& record : m_Impl->bodies) {
        record->rigidbody->m_World = nullptr;
        record->rigidbody->m_Body = nullptr;
    }
    for (auto& shape : m_Impl->shapes) {
        shape->collider->m_World = nullptr;
        shape->collider->m_Shape = nullptr;
    }
}

// Box2D gets nothing yet; the fixture is made in the next step, when owner, layer and footprint
// are read.
void PhysicsWorld::addCollider(Collider* collider) {
    auto shape = std::make_unique<PhysicsShape>();
    shape->collider = collider;
    collider->m_World = this;
    collider->m_Shape = shape.get();
    m_Impl->shapes.push_back(std::move(shape));
    m_Impl->structureChanged = true;
}

void PhysicsWorld::removeCollider(Collider* collider) {
    Impl& w = *m_Impl;
    auto it = std::find_if(w.shapes.begin(), w.shapes.end(),
                           [collider](const auto& s) { return s->collider == collider; });
    collider->m_World = nullptr;
    collider->m_Shape = nullptr;
    if (it == w.shapes.end()) {
        return;
    }
    // Its trigger pairs end now, while it is still whole.
    w.dropFixture(**it);
    w.shapes.erase(it);
    // Exit hooks run inside this call, unless a delivery is already under way.
    w.deliver();
}

void PhysicsWorld::addBody(Rigidbody* body) {
    auto record = std::make_unique<PhysicsBody>();
    record->rigidbody = body;
    body->m_World = this;
    body->m_Body = record.get();
    m_Impl->bodies.push_back(std::move(record));
    m_Impl->structureChanged = true;
}

// Its colliders stay: they lose their fixtures here and, as destroyBody() sets structureChanged,
// find a new owner or become static in the next step.
void PhysicsWorld::removeBody(Rigidbody* body) {
    Impl& w = *m_Impl;
    auto it = std::find_if(w.bodies.begin(), w.bodies.end(),
                           [body](const auto& b) { return b->rigidbody == body; });
    body->m_World = nullptr;
    body->m_Body = nullptr;
    if (it == w.bodies.end()) {
        return;
    }
    w.destroyBody(**it);
    w.bodies.erase(it);
    w.deliver();
}

void PhysicsWorld::step(float seconds, std::uint64_t hierarchyVersion) {
    // takeBody() divides by the step time, so zero or negative time is turned away here.
    if (seconds > 0.0f) {
        m_Impl->step(seconds, hierarchyVersion, m_Gravity);
    }
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) {
        return;
    }
    // Both rows are set because ShouldCollide() reads only one: for layers 3 and 5, bit 5 goes
    // into row 3 and bit 3 into row 5.
    auto set = [&](int row, int column) {
        std::uint32_t bit = 1u << column;
        auto& mask = m_Impl->ignored[static_cast<std::size_t>(row)];
        mask = ignore ? (mask | bit) : (mask & ~bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs already found are looked at again in the next step.
    for (auto& shape : m_Impl->shapes) {
        if (shape->fixture != nullptr) {
            refilter(shape->fixture);
        }
    }
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) {
        return false;
    }
    return (m_Impl->ignored[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
}

// Counts Box2D's bodies, so static colliders count one each, while a rigidbody that is inactive or
// has not seen a step yet is not included.
int PhysicsWorld::bodyCount() const {
    return m_Impl->world.GetBodyCount();
}

void PhysicsWorld::beginTeardown() {
    m_Impl->muted = true;
    m_Impl->events.clear();
}

} // namespace roadlet::engine

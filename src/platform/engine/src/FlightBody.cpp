/*
 * Moves an object along a ballistic arc and sets it upright on the ground. launch stores velocity
 * and spin, each advance applies them together with gravity, and the first downward crossing of
 * groundHeight within the step ends the flight through settle, which land also uses to stop at
 * once.
 */
#include "engine/FlightBody.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

namespace {

// The first moment in [0, limit] at which a height h(t) = c + b t + a t^2 comes down through 0, or
// -1 when it does not within the step.
float descentThroughZero(float a, float b, float c, float limit) {
    // On or under the ground and not rising counts as landing at once; a launch from the ground
    // has b above zero and goes on.
    if (c <= 0.0f && b <= 0.0f) {
        return 0.0f;
    }
    auto descending = [&](float t) { return t >= 0.0f && t <= limit && b + 2.0f * a * t <= 0.0f; };
    // Without gravity the quadratic formula would divide by almost zero, so the height is treated
    // as a straight line.
    if (std::fabs(a) < 1e-12f) {
        float t = b < 0.0f ? -c / b : -1.0f;
        return descending(t) ? t : -1.0f;
    }
    float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        return -1.0f;
    }
    float root = std::sqrt(disc);
    float t1 = (-b - root) / (2.0f * a);
    float t2 = (-b + root) / (2.0f * a);
    float first = std::min(t1, t2);
    float second = std::max(t1, t2);
    // A drop from height 5 with gravity -10 has a = -5, b = 0, c = 5 and roots -1 and 1; the
    // negative one fails the range test, so 1 is returned if the step reaches that far.
    if (descending(first)) {
        return first;
    }
    return descending(second) ? second : -1.0f;
}

Quaternion turned(Quaternion rotation, Vector3 spinDegrees, float seconds) {
    float speed = spinDegrees.magnitude();
    if (speed <= 0.0f || seconds <= 0.0f) {
        return rotation;
    }
    return Quaternion::angleAxis(speed * seconds, spinDegrees / speed) * rotation;
}

} // namespace

void FlightBody::onAttach() {
    if (gameObject()->getComponent<Rigidbody>() == nullptr) {
        gameObject()->addComponent<Rigidbody>();
    }
}

void FlightBody::launch(Vector3 velocity, Vector3 spinDegrees) {
    m_Velocity = velocity;
    m_Spin = spinDegrees;
    m_Flying = true;
}

void FlightBody::land() {
    settle(transform()->position());
}

void FlightBody::advance(float seconds, Vector3 gravity) {
    Transform& t = *transform();
    Vector3 p = t.position();
    float landAt = descentThroughZero(0.5f * gravity.y, m_Velocity.y, p.y - groundHeight, seconds);
    float flown = landAt >= 0.0f ? landAt : seconds;
    Vector3 next = p + m_Velocity * flown + gravity * (0.5f * flown * flown);
    t.setRotation(turned(t.rotation(), m_Spin, flown));
    if (landAt >= 0.0f) {
        settle(next);
        return;
    }
    t.setPosition(next);
    m_Velocity += gravity * seconds;
}

void FlightBody::settle(Vector3 position) {
    Transform& t = *transform();
    Vector3 f = t.forward();
    // A forward vector pointing straight up or down has no heading, so the right vector supplies
    // it: right (1, 0, 0) yields 90 - 90 = 0 degrees.
    float yaw = f.x * f.x + f.z * f.z > 1e-12f
                    ? std::atan2(f.x, f.z) * Mathf::Rad2Deg
                    : std::atan2(t.right().x, t.right().z) * Mathf::Rad2Deg - 90.0f;
    t.setPosition({position.x, groundHeight, position.z});
    t.setRotation(Quaternion::euler(0.0f, yaw, 0.0f));
    m_Velocity = Vector3::zero();
    m_Spin = Vector3::zero();
    m_Flying = false;
    if (auto* body = gameObject()->getComponent<Rigidbody>()) {
        body->setVelocity(Vector3::zero());
        body->setAngularVelocity(0.0f);
    }
}

} // namespace roadlet::engine

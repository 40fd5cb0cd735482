#pragma once
// A vehicle flung off the road: for a while it flies in three dimensions (velocity, spin, gravity)
// instead of sliding on the ground plane. We fly it ourselves, a few lines each physics step after
// the plane's step, because the plane knows no height.
//
// While it flies, the Rigidbody on its object (added with the FlightBody when missing) is out of the
// plane: its colliders touch nothing, and the trigger pairs they were in hear OnTriggerExit. The
// transform follows the flight: each step the position moves by v dt + g dt^2 / 2 and the velocity
// by g dt (exact for constant gravity, so the path is the ballistic one at any step length), and the
// rotation turns by the spin. Game code may move the transform meanwhile; the flight goes on from
// there.
//
// It comes back onto the plane when it falls to `groundHeight` (at the exact point of the
// ballistic path where it crosses that height) or when game code calls land(): upright on its
// heading, at rest, its colliders back in contacts from the next step. A disabled FlightBody holds
// still in the air.

#include "engine/Component.h"
#include "engine/Vector.h"

namespace roadlet::engine {

class FlightBody : public Component {
public:
    // Takes off with this velocity (units per second) and spin (degrees per second about the world
    // axes; the direction is the axis, the length the speed).
    void launch(Vector3 velocity, Vector3 spinDegrees);
    // Back on the plane now, where it is (its height set to groundHeight).
    void land();
    bool flying() const { return m_Flying; }
    Vector3 velocity() const { return m_Velocity; }
    Vector3 spin() const { return m_Spin; }

    // The height at which a falling flight lands.
    float groundHeight = 0.0f;

protected:
    void onAttach() override;

private:
    friend class PhysicsWorld;
    // One step of flight.
    void advance(float seconds, Vector3 gravity);
    void settle(Vector3 position);
    Vector3 m_Velocity;
    Vector3 m_Spin;
    bool m_Flying = false;
};

} // namespace roadlet::engine

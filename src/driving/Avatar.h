#pragma once
// A vehicle that follows a path: the player's car and the crossing traffic. Each physics step it
// moves `m_Speed` x step along its path and puts its body there (on the ground, height 0, facing
// along the path). Flung off the road (Bomb) it flies under gravity (FlightBody) and comes back onto
// its path after `m_WaitToReStart`.

#include "engine/BezierPath.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/EndOfPathInstruction.h"
#include "engine/FlightBody.h"
#include "engine/Rigidbody.h"
#include "engine/Vector.h"
#include "engine/VertexPath.h"

#include <memory>
#include <string>
#include <string_view>

namespace roadlet {

class CarSkins;

class Avatar : public engine::Component {
public:
    // The speeds of a fling: the velocity and the spin (radians per second about x, y and z) from
    // the vehicle's velocity before it, and the random draws (in their ranges) of the rule.
    struct Fling {
        engine::Vector3 velocity;
        engine::Vector3 spin;
    };
    struct FlingDraws {
        float lift = 3.0f;  // [2.5, 3.5]
        float r1 = 0.75f;   // [0.5, 1]
        float r2 = 2.0f;    // [1, 3]
        float r3 = 0.75f;   // [0.5, 1]
        float whirl = 3.0f; // [2, 4]
        static FlingDraws draw();
    };
    static Fling flingOf(engine::Vector3 velocity, bool super, const FlingDraws& draws);
    // The platform caps a tumbling body's spin at 7 radians per second.
    static constexpr float kMaxSpin = 7.0f;

    std::shared_ptr<engine::BezierPath> m_Path;
    engine::Collider* m_Collider = nullptr;
    engine::Rigidbody* m_Body = nullptr;
    float m_DistanceTravelled = 0.0f;
    engine::EndOfPathInstruction m_EndOfPathInstruction = engine::EndOfPathInstruction::Loop;
    float m_Speed = 5.0f;
    CarSkins* m_CarSkins = nullptr;
    float m_WaitToReStart = 0.0f;
    engine::Vector3 m_LastPoint;

    ~Avatar() override;

    // A new path to follow (null: none); the vehicle goes on from the nearest place on it when it
    // changes.
    void setPath(std::shared_ptr<engine::BezierPath> path);
    // The sampled path (null without a path); sampled again when the path has changed.
    const engine::VertexPath* vertexPath();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    virtual void OnInit();
    virtual void Bomb(bool super);
    virtual void ChangeLayer(std::string_view layerName);
    virtual void CheckMoveFar();
    virtual void MoveTooFast() {}
    virtual bool OnUpdate() { return true; }
    virtual void UpdatePosition();
    virtual void OnPathChanged();
    void ChangeChildLayer(engine::Transform* trans, std::string_view layerName);

    // Where the vehicle is heading at its speed.
    engine::Vector3 currentVelocity() const;
    engine::FlightBody* flight() const { return m_Flight; }

protected:
    // The body at rest on the ground.
    void settleBody();

private:
    void listen();
    void unlisten();
    engine::FlightBody* m_Flight = nullptr;
    std::unique_ptr<engine::VertexPath> m_Vertex;
    engine::BezierPath::ListenerId m_Listener = 0;
    engine::BezierPath* m_Listened = nullptr;
};

} // namespace roadlet

#pragma once
// Moves a physics body by up to four actions (jump, run, rotate, move), each physics step.
//
// Each kind the object has is set up by its SpecificActionData: active kinds get their action
// component when the MAction wakes up; DoJump, DoRun, DoRotate and DoMove set a kind up on first use
// (null, with a log line, when its data is not active) and start it. Every physics step the playing
// actions are stepped, from the last listed to the first: a jump rises along the object's up vector,
// a run goes along its forward vector, a move adds its displacement, a rotate gives the angles to
// turn the body to. Then (optionally) the body's velocity is cleared, the body is turned to those
// angles when they are not zero and moved by the summed offset when it is not zero. Finished actions
// leave the list until they are started again.
//
// Run and move are exclusive: setting one active through SetData switches the other off.
//
// The body is the object's Rigidbody (added when missing; bodies on our ground plane know no
// gravity, so nothing pulls against a jump). Should the body go, the actions still run their
// course but nothing is moved any more (logged once).

#include "core/MActionCore.h"
#include "core/MJump.h"
#include "core/MMove.h"
#include "core/MRotate.h"
#include "core/MRun.h"
#include "core/SpecificActionData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rigidbody.h"
#include "engine/Vector.h"

namespace roadlet {

class MAction : public engine::Component {
public:
    // What the object is given when it is made.
    struct Settings {
        SpecificActionData jump = {};
        SpecificActionData run = {};
        SpecificActionData rotate = {};
        SpecificActionData move = {};
        bool ignoreVelocity = false;
    };

    MAction() = default;
    explicit MAction(const Settings& settings);

    void Awake() override;
    void FixedUpdate() override;

    MJump* DoJump(float height, float actionTime);
    MRun* DoRun(float speed, float actionTime);
    // Turns by `target` degrees (a float turns about z).
    MRotate* DoRotate(engine::Vector3 target, float actionTime);
    MRotate* DoRotate(float target, float actionTime) { return DoRotate({0.0f, 0.0f, target}, actionTime); }
    // Turns to the angles `target`: each axis the shorter way round (a change in (-180, 180]).
    MRotate* DoRotateTo(engine::Vector3 target, float actionTime);
    MRotate* DoRotateTo(float target, float actionTime) {
        return DoRotateTo({0.0f, 0.0f, target}, actionTime);
    }
    // Moves by `target`.
    MMove* DoMove(engine::Vector3 target, float actionTime);
    // Moves to the world position `target`.
    MMove* DoMoveTo(engine::Vector3 target, float actionTime);

    // Any listed action plays.
    bool isPlaying() const;
    // The first listed action's pause (false with none listed).
    bool pause() const;
    // Pauses or resumes every listed action.
    void setPause(bool pause);
    void DOKill();

    const SpecificActionData& GetData(ActionType kind) const;
    void SetData(ActionType kind, const SpecificActionData& data);
    bool ignoreVelocity() const { return m_IgnoreVelocity; }
    void setIgnoreVelocity(bool ignore) { m_IgnoreVelocity = ignore; }

    engine::Rigidbody* body() const { return m_Body.get(); }
    // The actions stepped each physics step, in order.
    const MActionCore::ActionList& actions() const { return m_Actions; }
    MJump* jumpAction() const { return m_JumpAction.get(); }
    MRun* runAction() const { return m_RunAction.get(); }
    MRotate* rotateAction() const { return m_RotateAction.get(); }
    MMove* moveAction() const { return m_MoveAction.get(); }

private:
    SpecificActionData& DataOf(ActionType kind);
    // The kind's action, set up now when there is none yet, and listed again when it has left the
    // list; null when its data is not active.
    template <class T>
    T* Prepare(engine::Handle<T>& action, const SpecificActionData& data);
    bool IsListed(const MActionCore* action) const;

    MActionCore::ActionList m_Actions;
    engine::Handle<engine::Rigidbody> m_Body;
    bool m_IgnoreVelocity = false;
    SpecificActionData m_JumpData;
    engine::Handle<MJump> m_JumpAction;
    SpecificActionData m_RunData;
    engine::Handle<MRun> m_RunAction;
    SpecificActionData m_RotateData;
    engine::Handle<MRotate> m_RotateAction;
    SpecificActionData m_MoveData;
    engine::Handle<MMove> m_MoveAction;
    // The action being stepped.
    MActionCore* m_Action = nullptr;
    engine::Vector3 m_MoveOffset;
    engine::Vector3 m_RotateOffset;
    // Whether a turn played this step (its angles apply even when they are all zero).
    bool m_Rotated = false;
    bool m_BodyGoneLogged = false;
};

} // namespace roadlet

/*
 * Steps the listed actions once per physics step, gathers their output into one offset and one set
 * of angles, and applies both to the object's transform. The Do methods start an action and put it
 * back on the list if it had left; FixedUpdate takes it off when it is done and not looping.
 * Completion callbacks can run in the middle of that walk and change the list, so its entries are
 * checked again after each step. The list holds handles, and each user of it skips those that no
 * longer resolve.
 */
#include "core/MAction.h"

#include "core/Trace.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace roadlet {

namespace {

// An angle brought into (-180, 180].
float signedAngle(float degrees) {
    // The remainder keeps the sign of the input and lies within (-360, 360), so one correction is
    // enough: 270 becomes -90, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    } else if (a <= -180.0f) {
        a += 360.0f;
    }
    return a;
}

} // namespace

// SetData enforces the run and move exclusion, so the order counts: when both come in active, move
// is set last and run ends up off.
MAction::MAction(const Settings& settings) : m_IgnoreVelocity(settings.ignoreVelocity) {
    SetData(ActionType::jump, settings.jump);
    SetData(ActionType::run, settings.run);
    SetData(ActionType::rotate, settings.rotate);
    SetData(ActionType::move, settings.move);
}

void MAction::Awake() {
    engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>();
    if (body == nullptr) {
        body = gameObject()->addComponent<engine::Rigidbody>();
    }
    m_Body = body;
    // Actions are listed as jump, run, rotate, move, and a later restart appends at the end. The
    // order decides which action pause() reports on.
    if (m_JumpData.active) {
        m_JumpAction = MActionCore::InitAction<MJump>(gameObject(), m_JumpData, m_Actions);
    }
    if (m_RunData.active) {
        m_RunAction = MActionCore::InitAction<MRun>(gameObject(), m_RunData, m_Actions);
    }
    if (m_RotateData.active) {
        m_RotateAction = MActionCore::InitAction<MRotate>(gameObject(), m_RotateData, m_Actions);
    }
    if (m_MoveData.active) {
        m_MoveAction = MActionCore::InitAction<MMove>(gameObject(), m_MoveData, m_Actions);
    }
}

void MAction::FixedUpdate() {
    // The offset is summed over the actions of one step, so it has to start from zero each time or
    // the last step's movement would be applied again.
    m_MoveOffset = engine::Vector3::zero();
    m_RotateOffset = engine::Vector3::zero();
    m_Rotated = false;
    engine::Transform* trans = transform();
    // From the last to the first, so that finished actions can leave the list on the way. A
    // completion callback may start another kind, which joins at the end, behind this walk.
    for (std::size_t i = m_Actions.size(); i-- > 0;) {
        m_Action = m_Actions[i].get();
        if (m_Action == nullptr) {
            m_Actions.erase(m_Actions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (m_Action->isPlaying()) {
            switch (m_Action->actionType()) {
            case ActionType::jump:
                m_MoveOffset += trans->up() * m_Action->Tick<float>();
                break;
            case ActionType::run:
                m_MoveOffset += trans->forward() * m_Action->Tick<float>();
                break;
            case ActionType::rotate:
                // Assigned, not added: a rotate yields absolute angles, while the other kinds
                // yield displacements that can be summed.
                m_RotateOffset = m_Action->Tick<engine::Vector3>();
                m_Rotated = true;
                break;
            case ActionType::move:
                m_MoveOffset += m_Action->Tick<engine::Vector3>();
                break;
            }
        }
        // The step may have run a callback that changed the list or destroyed the action, so the
        // slot is compared with the pointer before that pointer is used again. A looping action
        // stays listed even when done.
        if (i < m_Actions.size() && m_Actions[i].get() == m_Action && m_Action->isDone() &&
            !m_Action->isLoop()) {
            m_Actions.erase(m_Actions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    m_Action = nullptr;

    // Checked only after the walk, so that actions still advance and their callbacks still fire
    // when there is no body to move.
    engine::Rigidbody* body = m_Body.get();
    if (body == nullptr) {
        if (!m_BodyGoneLogged) {
            m_BodyGoneLogged = true;
            Trace::LogWarning(Trace::Context{gameObject()}, "MAction", "刚体已不在,动作不再移动物体");
        }
        return;
    }
    if (m_IgnoreVelocity) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(0.0f);
    }
    // A turn gives absolute angles, so it applies whenever one played this step, angles of zero
    // included (a turn back to straight ahead ends on them).
    if (m_Rotated) {
        // The up and forward directions were read during the walk, before this turn, so the offset
        // follows the orientation the step began with; the new one counts from the next step.
        trans->setEulerAngles(m_RotateOffset);
    }
    if (m_MoveOffset != engine::Vector3::zero()) {
        trans->setPosition(trans->position() + m_MoveOffset);
    }
}

// The data is read only when the action is first set up; an existing action is reused whatever the
// data says by then. InitAction lists the new action itself, hence the early return, which avoids
// listing and stepping it twice.
template <class T>
T* MAction::Prepare(engine::Handle<T>& action, const SpecificActionData& data) {
    if (action.get() == nullptr) {
        action = MActionCore::InitAction<T>(gameObject(), data, m_Actions);
        return action.get();
    }
    if (!IsListed(action.get())) {
        m_Actions.emplace_back(action.get());
    }
    return action.get();
}

bool MAction::IsListed(const MActionCore* action) const {
    return std::any_of(
        m_Actions.begin(), m_Actions.end(),
        [action](const engine::Handle<MActionCore>& listed) { return listed.get() == action; });
}

// The action comes back even when the throttle refused the start, so a non-null result does not
// mean that a new jump began. Null means that none could be set up.
MJump* MAction::DoJump(float height, float actionTime) {
    MJump* jump = Prepare(m_JumpAction, m_JumpData);
    if (jump != nullptr) {
        jump->DoAction(height, actionTime);
    }
    return jump;
}

MRun* MAction::DoRun(float speed, float actionTime) {
    MRun* run = Prepare(m_RunAction, m_RunData);
    if (run != nullptr) {
        run->DoAction(speed, actionTime);
    }
    return run;
}

MRotate* MAction::DoRotate(engine::Vector3 target, float actionTime) {
    // Our bodies turn about their object's origin already: there is no centre of mass to reset.
    MRotate* rotate = Prepare(m_RotateAction, m_RotateData);
    if (rotate != nullptr) {
        rotate->DoAction(target, actionTime);
    }
    return rotate;
}

// Works out a relative turn for DoRotate. From 350 to 10 degrees, the current angle reads as -10
// and the change is 20, not -340; from 10 to 200, the raw 190 becomes -170.
MRotate* MAction::DoRotateTo(engine::Vector3 target, float actionTime) {
    const engine::Vector3 current = transform()->eulerAngles();
    const engine::Vector3 change{signedAngle(target.x - signedAngle(current.x)),
                                 signedAngle(target.y - signedAngle(current.y)),
                                 signedAngle(target.z - signedAngle(current.z))};
    return DoRotate(change, actionTime);
}

MMove* MAction::DoMove(engine::Vector3 target, float actionTime) {
    MMove* move = Prepare(m_MoveAction, m_MoveData);
    if (move != nullptr) {
        move->DoAction(target, actionTime);
    }
    return move;
}

// The displacement is fixed at the time of the call: from x = 1 to x = 4 it is 3, and it is not
// recomputed if something else moves the object meanwhile.
MMove* MAction::DoMoveTo(engine::Vector3 target, float actionTime) {
    return DoMove(target - transform()->position(), actionTime);
}

bool MAction::isPlaying() const {
    return std::any_of(m_Actions.begin(), m_Actions.end(), [](const engine::Handle<MActionCore>& action) {
        return action.get() != nullptr && action->isPlaying();
    });
}

// An action that was never started counts as paused, so this can be true although nobody called
// setPause.
bool MAction::pause() const {
    for (const auto& action : m_Actions) {
        if (action.get() != nullptr) {
            return action->pause();
        }
    }
    return false;
}

void MAction::setPause(bool pause) {
    for (const auto& action : m_Actions) {
        if (action.get() != nullptr) {
            action->setPause(pause);
        }
    }
}

// Killed actions stay listed: they are no longer done, so FixedUpdate neither steps nor removes
// them, and Prepare finds them there at the next start.
void MAction::DOKill() {
    for (const auto& action : m_Actions) {
        if (action.get() != nullptr) {
            action->DOKill();
        }
    }
}

const SpecificActionData& MAction::GetData(ActionType kind) const {
    // The cast only lets both accessors share one switch; DataOf changes nothing and the result
    // goes out as const.
    return const_cast<MAction*>(this)->DataOf(kind);
}

// Switching one of the pair off, or storing inactive data, does not switch the other on.
void MAction::SetData(ActionType kind, const SpecificActionData& data) {
    DataOf(kind) = data;
    if (data.active && kind == ActionType::run) {
        m_MoveData.active = false;
    } else if (data.active && kind == ActionType::move) {
        m_RunData.active = false;
    }
}

SpecificActionData& MAction::DataOf(ActionType kind) {
    switch (kind) {
    case ActionType::jump:
        return m_JumpData;
    case ActionType::run:
        return m_RunData;
    case ActionType::rotate:
        return m_RotateData;
    case ActionType::move:
        // Move leaves the switch for the final return, which also gives the function a result on
        // every path.
        break;
    }
    return m_MoveData;
}

} // namespace roadlet

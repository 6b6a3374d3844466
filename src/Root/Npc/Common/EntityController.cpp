/*
 * Runs an entity frame by frame: it refreshes the velocity, takes a task if there is none, then
 * steps the current state. A task leaves the queue before a state is sought for it, and the old
 * state is exited before the new one is entered. Completing a task leaves the state in place until
 * the next one is taken. Movement goes through the path agent, while turns and floating are
 * tweens.
 */
#include "Root/Npc/Common/EntityController.h"

#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/UI/SceneUI/EmojiUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::Npc::Common {

void EntityController::Start() {
    _pathAgent = Find<Engine::PathAgent>();
    if (emojiLocation)
        _emojiUIController = UI::SceneUI::SceneUIController::Instance().CreateEmojiUI(*emojiLocation);
    // States must know their entity before the idle state is entered below. The idle state is set
    // separately, as it need not be in the list.
    for (const auto& state : States())
        state->SetEntity(*this);
    IdleState().SetEntity(*this);
    ChangeState(&IdleState());
    OnStart();
}

void EntityController::Update() {
    const bool isMoving = _pathAgent->canMove && !_pathAgent->ReachedEndOfPath();
    // A stopped or arrived agent counts as still, whatever velocity it reports.
    _currentVelocity = isMoving ? _pathAgent->Velocity() : Vec3(0);
    if (IsFree())
        TakeNextTask();
    if (_currentState)
        _currentState->OnStep(Clock::Delta());
    OnUpdate();
}

void EntityController::TakeNextTask() {
    if (_tasksQueue.empty()) {
        // This runs each frame while nothing is queued, and every time the idle state is exited
        // and entered again.
        ChangeState(&IdleState());
        return;
    }
    _currentTask = std::move(_tasksQueue.front());
    _tasksQueue.pop_front();
    const auto accepting = std::ranges::find_if(
        States(), [&](const auto& state) { return state->CanHandleTask(*_currentTask); });
    ChangeState(accepting == States().end() ? nullptr : accepting->get());
}

void EntityController::ChangeState(Common::States::EntityState* state) {
    if (_currentState)
        _currentState->OnExitState();
    // Null is stored before the throw, so that a later `Update` does not step a state that has
    // been exited.
    _currentState = state;
    if (!state) {
        constexpr auto Message = "No state for worker task";
        Log::Error("Worker", Message);
        throw InvalidOperationError(Message);
    }
    state->OnInitState();
}

void EntityController::CompleteCurrentTask() {
    // The copy keeps the task alive through `Complete()`, whatever that does to `_currentTask`.
    if (const TaskPtr task = _currentTask)
        task->Complete();
    _currentTask = nullptr;
    StopMoving();
}

void EntityController::MoveToTarget(Vec3 target) {
    if (!_pathAgent)
        return;
    _pathAgent->canMove = true;
    _pathAgent->SetDestination({target.x, Position().y, target.z});
    _pathAgent->SearchPath();
    // A turn that went on would have the entity walk off backwards.
    if (!_pathAgent->ReachedEndOfPath())
        _turn.Kill();
}

// A path may end short of its destination, so the distance is checked too. The comparison is
// strict: 0 is never reached.
bool EntityController::IsReachedTarget(float allowDistance) const {
    return _pathAgent && _pathAgent->ReachedEndOfPath() &&
           Distance(Position(), _pathAgent->Destination()) < allowDistance;
}

void EntityController::StopMoving() {
    if (_pathAgent)
        _pathAgent->canMove = false;
}

void EntityController::LookAt(Vec3 point, float duration) {
    Rotate(LookRotation(Flat(point - Position())), duration);
}

void EntityController::Rotate(Quat rotation, float duration) {
    // The tween is kept so that `MoveToTarget` can stop it.
    _turn = Tweens::Rotate(GetObject(), rotation, duration);
}

Tween EntityController::Levitate(const SceneObject& target, bool rotate, float duration) {
    if (rotate)
        Rotate(target.Rotation(), duration);
    return Tweens::Move(GetObject(), target.Position(), duration);
}

void EntityController::SetPhysicsActive(bool active) {
    // The collider stays, but as a trigger it no longer blocks other bodies.
    Get<Collider>().SetTrigger(!active);
    Get<RigidBody>().useGravity = active;
}

void EntityController::ShowEmoji(UI::SceneUI::EmojiType type) {
    if (_emojiUIController)
        _emojiUIController->ShowEmoji(type);
}

} // namespace Root::Npc::Common

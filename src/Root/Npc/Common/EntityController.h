#pragma once

#include "Root/Npc/Common/States/EntityState.h"

#include <deque>

namespace Engine {
class PathAgent;
}

namespace Root::UI::SceneUI {
class EmojiUIController;
enum class EmojiType;
} // namespace Root::UI::SceneUI

namespace Root::Npc::Common {

using StateList = std::vector<std::unique_ptr<States::EntityState>>;

template <class... TStates>
StateList MakeStates() {
    StateList states;
    (states.push_back(std::make_unique<TStates>()), ...);
    return states;
}

/// A customer, car or worker: it works through a queue of tasks, each with the first state that accepts it.
/// Its object also holds a path agent.
class EntityController : public Component {
public:
    using TaskPtr = std::shared_ptr<Models::EntityTask>;

    /// Without one the entity shows no emoji.
    Ref<SceneObject> emojiLocation;
    bool IsSitting = false;

    Vec3 CurrentVelocity() const { return _currentVelocity; }
    /// None until the entity has started.
    const Ref<Engine::PathAgent>& PathAgent() const { return _pathAgent; }
    const TaskPtr& CurrentTask() const { return _currentTask; }
    Common::States::EntityState* CurrentState() const { return _currentState; }
    /// The queue is not consulted.
    bool IsFree() const { return !_currentTask; }

    /// Replacing drops the tasks that are queued. The current one goes on.
    template <class... Tasks>
    void AddTasks(bool replaceAll, Tasks... tasks) {
        if (replaceAll)
            _tasksQueue.clear();
        (_tasksQueue.push_back(std::move(tasks)), ...);
    }

    /// Completes and drops the task, and stops. The next one is taken in the next frame.
    virtual void CompleteCurrentTask();
    /// None is an error: no state has accepted the task.
    void ChangeState(Common::States::EntityState* state);

    /// The entity keeps its own height.
    virtual void MoveToTarget(Vec3 target);
    /// At the end of its path, and nearer than that to its destination.
    bool IsReachedTarget(float allowDistance) const;
    void StopMoving();

    /// Turns about the vertical axis only.
    void LookAt(Vec3 point, float duration);
    void Rotate(Quat rotation, float duration);
    /// Floats to the target, whatever lies in between. Returns the tween of the position.
    Tween Levitate(const SceneObject& target, bool rotate, float duration);
    void SetPhysicsActive(bool active);

    void ShowEmoji(UI::SceneUI::EmojiType type);

protected:
    /// In the order in which they are asked. Both return the same objects every time.
    virtual const StateList& States() = 0;
    virtual Common::States::EntityState& IdleState() = 0;

    virtual void OnStart() {}
    virtual void OnUpdate() {}

private:
    void Start() final;
    void Update() final;
    void TakeNextTask();

    Vec3 _currentVelocity{0};
    Ref<Engine::PathAgent> _pathAgent;
    TaskPtr _currentTask;
    std::deque<TaskPtr> _tasksQueue;
    Common::States::EntityState* _currentState = nullptr;
    Tween _turn;
    Ref<UI::SceneUI::EmojiUIController> _emojiUIController;
};

} // namespace Root::Npc::Common

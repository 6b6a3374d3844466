#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

class Collider;
class Marks;
struct Collision;

/// A finger on the screen, in pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
};

/// Behaviour on a scene object. It wakes when its object is first active, and starts before its first update;
/// until then its fields can be set and its operations called. Its object is not known to its constructor.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }
    Quat Rotation() const { return _object->Rotation(); }
    bool HasTag(std::string_view tag) const { return _object->HasTag(tag); }

    /// Another component of the same object, or null.
    template <class T>
    T* Find() const {
        return _object->Find<T>();
    }

    /// The same, but throws `MissingReferenceError` when there is none.
    template <class T>
    T& Get() const {
        return _object->Get<T>();
    }

    /// The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActive(); }

    /// Counts up in the order in which components are made.
    std::uint64_t Serial() const { return _serial; }
    /// Its object's name and its type.
    std::string ToString() const;

    /// Runs a task that ends with this component. Deactivating the component does not end it.
    TaskHandle Run(Task<> task) const { return RunOwned(*this, std::move(task)); }

protected:
    /// From now on `OnMoved` is called.
    void WatchPose() { _object->_poseWatchers.push_back(this); }

private:
    friend class Callbacks;
    friend class SceneObject;
    friend class Stage;

    /// Components of lower order start and update first; equal ones in the order in which they were made.
    virtual int Order() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    // A component that leaves one of these three alone is not called for it again.
    virtual void FixedUpdate() { _idlePhases |= FixedUpdatePhase; }
    virtual void Update() { _idlePhases |= UpdatePhase; }
    virtual void LateUpdate() { _idlePhases |= LateUpdatePhase; }

    /// The other side may have been destroyed since the last step: its tag and components can still be read.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// After `WatchPose`: the object's layer has changed, or its place in the world has for the first time
    /// since that was last read. It may only take note: the scene is in the middle of a change.
    virtual void OnMoved() {}

    /// Draws what the overview of a lot shows of this component.
    virtual void DrawMarks(Marks& /*marks*/) const {}

    enum Phase : std::uint8_t { FixedUpdatePhase = 1, UpdatePhase = 2, LateUpdatePhase = 4 };

    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
    int _order = 0;
    std::uint8_t _idlePhases = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isStarted = false;
    /// Between `OnEnable` and `OnDisable`.
    bool _isRunning = false;
};

} // namespace Engine

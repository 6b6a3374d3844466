#pragma once

#include "Engine/Core/Guarded.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// How the engine's facilities call components. Each call goes to the enabled components of an active object;
/// an exception that leaves one is logged, and the others are still called.
class Callbacks {
public:
    static void TriggerEnter(SceneObject& object, Collider& other);
    static void TriggerStay(SceneObject& object, Collider& other);
    /// Also reaches components that have been disabled or deactivated, so that they can forget who was
    /// inside.
    static void TriggerExit(SceneObject& object, Collider& other);
    static void CollisionEnter(SceneObject& object, const Collision& collision);
    static void CollisionExit(SceneObject& object, const Collision& collision);
    static void PointerDown(SceneObject& object, const PointerEvent& pointer);
    static void PointerUp(SceneObject& object, const PointerEvent& pointer);

    /// These three go to the whole scene.
    static void Pause(bool paused);
    static void Quit();
    static void DrawMarks(Marks& marks);

    template <class Method, class... Args>
    static void Call(Component& component, const char* name, Method method, Args&... args) {
        try {
            (component.*method)(args...);
        } catch (...) {
            LogCurrentException(component.ToString() + "." + name);
        }
    }

private:
    template <class Method, class... Args>
    static void Send(SceneObject& object, const char* name, Method method, Args&... args);
    template <class Method, class... Args>
    static void Broadcast(const char* name, Method method, Args&... args);
};

} // namespace Engine

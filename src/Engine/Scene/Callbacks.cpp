/*
 * Passes engine events on to components, either to those of one object through `Send` or to those
 * of the scenes through `Broadcast`. Both test a component right before its call, so one that an
 * earlier callback has stopped or ended is passed over. The arguments go by reference, so all
 * receivers of an event share the same ones.
 */
#include "Engine/Scene/Callbacks.h"

#include "Engine/Scene/Scenes.h"

namespace Engine {

// The size is read anew on each turn, so a component added meanwhile is reached in the same send
// if it is already running.
template <class Method, class... Args>
void Callbacks::Send(SceneObject& object, const char* name, Method method, Args&... args) {
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        if (Component& component = *object.Components()[i]; component._isRunning && component.IsAlive())
            Call(component, name, method, args...);
}

template <class Method, class... Args>
void Callbacks::Broadcast(const char* name, Method method, Args&... args) {
    for (Component* component : Scenes::FindAll<Component>())
        if (component->_isRunning && component->IsAlive())
            Call(*component, name, method, args...);
}

void Callbacks::TriggerEnter(SceneObject& object, Collider& other) {
    Send(object, "OnTriggerEnter", &Component::OnTriggerEnter, other);
}

void Callbacks::TriggerStay(SceneObject& object, Collider& other) {
    Send(object, "OnTriggerStay", &Component::OnTriggerStay, other);
}

// Asks for `_isAwake` where `Send` asks for `_isRunning`, so a component that is awake but not
// running still hears that the other has left, though it would get no enter or stay.
void Callbacks::TriggerExit(SceneObject& object, Collider& other) {
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        if (Component& component = *object.Components()[i]; component._isAwake && component.IsAlive())
            Call(component, "OnTriggerExit", &Component::OnTriggerExit, other);
}

void Callbacks::CollisionEnter(SceneObject& object, const Collision& collision) {
    Send(object, "OnCollisionEnter", &Component::OnCollisionEnter, collision);
}

void Callbacks::CollisionExit(SceneObject& object, const Collision& collision) {
    Send(object, "OnCollisionExit", &Component::OnCollisionExit, collision);
}

void Callbacks::PointerDown(SceneObject& object, const PointerEvent& pointer) {
    Send(object, "OnPointerDown", &Component::OnPointerDown, pointer);
}

void Callbacks::PointerUp(SceneObject& object, const PointerEvent& pointer) {
    Send(object, "OnPointerUp", &Component::OnPointerUp, pointer);
}

void Callbacks::Pause(bool paused) {
    Broadcast("OnPause", &Component::OnPause, paused);
}

void Callbacks::Quit() {
    Broadcast("OnQuit", &Component::OnQuit);
}

void Callbacks::DrawMarks(Marks& marks) {
    Broadcast("DrawMarks", &Component::DrawMarks, marks);
}

} // namespace Engine

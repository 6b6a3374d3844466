/*
 * Decides when components are called and when objects die. `Refresh` wakes, enables and disables
 * components; one that is enabled before its start is queued for it, and starting puts it into the
 * three update lists. Destruction has three steps: `Destroy` marks objects, `RunDestructions`
 * gives their components the last calls and unlinks them, and `FreeDestroyed` releases the memory.
 * The lists hold bare pointers, so dead components must leave them before that release.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Scene/Callbacks.h"

#include <algorithm>

namespace Engine {

Stage::Stage() : _root(new SceneObject("", nullptr, _nextId++)) {}

SceneObject& Stage::CreateChild(SceneObject& parent, std::string_view name) {
    SceneObject& child = *parent._children.emplace_back(new SceneObject(name, &parent, _nextId++));
    // The parent's own `Destroy` marked only the children it had then, so a later one is doomed
    // here.
    if (!parent.IsAlive())
        Destroy(child);
    return child;
}

void Stage::Adopt(Component& component, SceneObject& object) {
    component._object = &object;
    component._serial = _nextId++;
    component._order = component.Order();
    if (!object.IsAlive())
        component.SetState(Lifeline::State::Ending);
    Refresh(component);
}

void Stage::Build(const std::function<void()>& build) {
    struct Scope {
        int& depth;
        // Runs even if `build` throws; a depth left above 0 would keep later components asleep.
        ~Scope() { --depth; }
    };
    {
        const Scope scope{++_buildDepth};
        build();
    }
    if (_buildDepth > 0)
        return;
    Components built = std::exchange(_asleep, {});
    std::ranges::sort(built, RunsBefore);
    for (Component* component : built)
        Refresh(*component);
}

void Stage::Refresh(SceneObject& top) {
    // Gathered first, since a callback may add or move objects.
    Components components = top.FindAllInChildren<Component>();
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components)
        Refresh(*component);
}

void Stage::Refresh(Component& component) {
    if (!component.IsAlive())
        return;
    if (_buildDepth > 0) {
        // It may be listed twice, if it is switched during the build; the second refresh then
        // finds nothing to change.
        _asleep.push_back(&component);
        return;
    }
    if (!component._isAwake && component._object->IsActive()) {
        // Set before the call, so that an `Awake` that switches its own component does not wake it
        // again.
        component._isAwake = true;
        Callbacks::Call(component, "Awake", &Component::Awake);
    }
    // Worked out after `Awake`, which may have disabled or destroyed the component: then
    // `OnEnable` is not called.
    const bool shouldRun = component.IsAlive() && component.IsActiveAndEnabled();
    if (std::exchange(component._isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun && !component._isStarted)
        _unstarted.push_back(&component);
    if (shouldRun)
        Callbacks::Call(component, "OnEnable", &Component::OnEnable);
    else
        Callbacks::Call(component, "OnDisable", &Component::OnDisable);
}

void Stage::RunStarts() {
    // A `Start` may add components; they start in another round of this same call.
    while (!_unstarted.empty()) {
        Components due = std::exchange(_unstarted, {});
        std::ranges::sort(due, RunsBefore);
        // One switched off and on before its start is listed twice, but starts once. One that is
        // off now is dropped, and queued again when next enabled.
        for (Component* component : due)
            if (component->_isRunning && component->IsAlive() && !component->_isStarted)
                Start(*component);
    }
}

void Stage::Start(Component& component) {
    component._isStarted = true;
    for (Components* phase : {&_fixedUpdates, &_updates, &_lateUpdates})
        phase->insert(std::ranges::upper_bound(*phase, &component, RunsBefore), &component);
    Callbacks::Call(component, "Start", &Component::Start);
}

void Stage::RunFixedUpdates() {
    RunPhase(_fixedUpdates, Component::FixedUpdatePhase, "FixedUpdate", &Component::FixedUpdate);
}

void Stage::RunUpdates() {
    RunPhase(_updates, Component::UpdatePhase, "Update", &Component::Update);
}

void Stage::RunLateUpdates() {
    RunPhase(_lateUpdates, Component::LateUpdatePhase, "LateUpdate", &Component::LateUpdate);
}

void Stage::RunPhase(Components& components, Component::Phase phase, const char* name,
                     void (Component::*method)()) {
    // Only starts and destructions change the list, and neither happens during a phase.
    std::size_t kept = 0;
    for (Component* component : components) {
        if (component->_isRunning && component->IsAlive())
            Callbacks::Call(*component, name, method);
        // The base version of an update method sets its phase's bit, so a component without its
        // own gets one call and leaves that list. With `_idlePhases` at 5, 5 & 2 is 0 and it stays
        // among the updates, while 5 & 1 and 5 & 4 drop it from the other two.
        if (!(component->_idlePhases & phase))
            components[kept++] = component;
    }
    components.resize(kept);
}

void Stage::Destroy(SceneObject& top) {
    if (!top.IsAlive())
        return;
    _doomed.push_back(&top);
    top.Visit(Inactive::Include, [&](SceneObject& object) {
        object.SetState(Lifeline::State::Ending);
        for (const auto& component : object._components)
            component->SetState(Lifeline::State::Ending);
    });
}

void Stage::RunDestructions() {
    if (_doomed.empty())
        return;
    // All say farewell before any is gone, so they can still reach each other; that may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i)
        SayFarewell(*_doomed[i]);
    for (SceneObject* top : std::exchange(_doomed, {}))
        Bury(*top);
    for (Components* list : {&_asleep, &_unstarted, &_fixedUpdates, &_updates, &_lateUpdates})
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
}

// Two passes, so that all are disabled before any hears `OnDestroy`. Clearing each flag as it is
// read prevents a second call when an object and its parent were both doomed.
void Stage::SayFarewell(SceneObject& top) {
    const Components components = top.FindAllInChildren<Component>(Inactive::Include);
    for (Component* component : components)
        if (std::exchange(component->_isRunning, false))
            Callbacks::Call(*component, "OnDisable", &Component::OnDisable);
    for (Component* component : components)
        if (std::exchange(component->_isAwake, false))
            Callbacks::Call(*component, "OnDestroy", &Component::OnDestroy);
}

void Stage::Bury(SceneObject& top) {
    top.Visit(Inactive::Include, [](SceneObject& object) {
        // Its last place in the world stays readable without its parent.
        object.Placed();
        object._isActive = false;
        object.SetState(Lifeline::State::Gone);
        for (const auto& component : object._components)
            component->SetState(Lifeline::State::Gone);
    });
    // Left among the parent's children, it would be deleted twice. The root has no parent and
    // stays with `_root`.
    if (SceneObject* parent = std::exchange(top._parent, nullptr)) {
        std::erase(parent->_children, &top);
        _destroyed.emplace_back(&top);
    }
}

void Stage::FreeDestroyed() {
    _destroyed.clear();
}

void Stage::Clear(std::string_view newName) {
    Destroy(*_root);
    RunDestructions();
    FreeDestroyed();
    _root.reset(new SceneObject(newName, nullptr, _nextId++));
}

// Order decides first, then age: order 0 with serials 7 and 9 and order -1 with serial 12 run as
// 12, 7, 9.
bool Stage::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->_order, a->_serial) < std::pair(b->_order, b->_serial);
}

} // namespace Engine

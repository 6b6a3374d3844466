#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {

/// Owns the loaded scene, and takes its components through their life. Lives in a slot; the game reaches it
/// through `Scenes`, `SceneObject` and `Component`.
class Stage {
public:
    Stage();

    SceneObject& Root() { return *_root; }
    SceneObject& CreateChild(SceneObject& parent, std::string_view name);
    void Adopt(Component& component, SceneObject& object);
    void Build(const std::function<void()>& build);

    /// Wakes, enables or disables components, so that they match their switches.
    void Refresh(SceneObject& top);
    void Refresh(Component& component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void Destroy(SceneObject& top);
    void RunDestructions();
    /// Frees what has been destroyed. It is kept until physics has told those that it touched.
    void FreeDestroyed();
    /// Destroys the whole scene now, and leaves an empty one of that name.
    void Clear(std::string_view newName);

private:
    using Components = std::vector<Component*>;

    void RunPhase(Components& components, Component::Phase phase, const char* name,
                  void (Component::*method)());
    void Start(Component& component);
    void SayFarewell(SceneObject& top);
    void Bury(SceneObject& top);
    static bool RunsBefore(const Component* a, const Component* b);

    std::uint64_t _nextId = 1;
    std::unique_ptr<SceneObject> _root;
    int _buildDepth = 0;
    /// Added or switched while a build is going on.
    Components _asleep;
    Components _unstarted;
    Components _fixedUpdates;
    Components _updates;
    Components _lateUpdates;
    std::vector<SceneObject*> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
};

} // namespace Engine

#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {

/// The scene that is loaded, and those that can be. Before the first load there is an empty one.
class Scenes {
public:
    /// Fills the root of a fresh scene.
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(std::string_view name, Builder builder);
    /// The scene replaces the loaded one between this frame and the next. An unknown name throws
    /// `InvalidOperationError`.
    static void Load(std::string_view name);
    static const std::string& ActiveName();

    /// The object that all others of the scene are under.
    static SceneObject& Root();
    /// Runs `build`. What it adds sleeps until it has returned, so that all of it is wired before any wakes.
    static void Build(const std::function<void()>& build);

    /// These two search the whole scene, depth first: keep what they find.
    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Skip) {
        return Root().FindInChildren<T>(inactive);
    }

    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        return Root().FindAllInChildren<T>(inactive);
    }

    static int ObjectCount();
};

} // namespace Engine

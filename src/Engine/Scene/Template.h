#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Engine {

/// A recipe for an object with its children and components. A copy is wholly built, wired and placed before
/// anything in it wakes.
///
///     Template Banknote() { return {"Banknote", [](SceneObject& note) { note.Add<DollarController>(); }}; }
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }

    /// A copy under the parent, where the recipe puts it. A template that is not set throws
    /// `MissingReferenceError`.
    SceneObject& Copy(SceneObject& parent) const;
    /// A copy under the parent, at a place in the world.
    SceneObject& Copy(SceneObject& parent, Vec3 position, Quat rotation = NoRotation) const;
    /// A copy under the scene's root.
    SceneObject& Copy(Vec3 position, Quat rotation = NoRotation) const;
};

} // namespace Engine

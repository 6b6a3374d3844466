/*
 * Adds a named child and runs the recipe on it inside a scene build; the overloads that place a
 * copy go through the plain one.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Origin.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

SceneObject& Template::Copy(SceneObject& parent) const {
    if (!build)
        throw MissingReferenceError("A template has not been set.");
    SceneObject& copy = parent.AddChild(name);
    Scenes::Build([&] {
        build(copy);
        copy.Add<Origin>(*this);
    });
    return copy;
}

SceneObject& Template::Copy(SceneObject& parent, Vec3 position, Quat rotation) const {
    SceneObject* copy = nullptr;
    // This build encloses the one in the plain Copy, so position and rotation are set before
    // anything wakes.
    Scenes::Build([&] { copy = &Copy(parent).SetPosition(position).SetRotation(rotation); });
    return *copy;
}

SceneObject& Template::Copy(Vec3 position, Quat rotation) const {
    return Copy(Scenes::Root(), position, rotation);
}

} // namespace Engine

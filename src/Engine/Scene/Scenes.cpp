/*
 * Passes the static calls on to the loader, which knows the scenes by name, and to the stage,
 * which holds the loaded one.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/Slot.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/Stage.h"

namespace Engine {

void Scenes::Register(std::string_view name, Builder builder) {
    Slot<SceneLoader>().Register(name, std::move(builder));
}

void Scenes::Load(std::string_view name) {
    Slot<SceneLoader>().Request(name);
}

const std::string& Scenes::ActiveName() {
    return Root().Name();
}

SceneObject& Scenes::Root() {
    return Slot<Stage>().Root();
}

void Scenes::Build(const std::function<void()>& build) {
    Slot<Stage>().Build(build);
}

// Counts the root and inactive objects too, so an empty scene gives 1.
int Scenes::ObjectCount() {
    int count = 0;
    Root().Visit(Inactive::Include, [&](SceneObject&) { ++count; });
    return count;
}

} // namespace Engine

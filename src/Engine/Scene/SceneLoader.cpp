/*
 * Keeps a builder for each scene name and holds at most one request, which replaces the loaded
 * scene when the frame calls for it.
 */
#include "Engine/Scene/SceneLoader.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Slot.h"
#include "Engine/Scene/Stage.h"

#include <fmt/format.h>

namespace Engine {

void SceneLoader::Register(std::string_view name, Scenes::Builder builder) {
    _builders[std::string(name)] = std::move(builder);
}

void SceneLoader::Request(std::string_view name) {
    if (!_builders.contains(name))
        throw InvalidOperationError(fmt::format("There is no scene <{}>", name));
    _requested = name;
}

void SceneLoader::LoadRequested() {
    if (!_requested)
        return;
    // Taken out first, so that a scene requested during the clearing or building waits for the
    // next call.
    const std::string name = *std::exchange(_requested, std::nullopt);
    auto& stage = Slot<Stage>();
    stage.Clear(name);
    Guarded("the building of " + name, [&] { stage.Build([&] { _builders.at(name)(stage.Root()); }); });
}

} // namespace Engine

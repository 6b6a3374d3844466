#pragma once

#include "Engine/Scene/Scenes.h"

#include <map>
#include <optional>

namespace Engine {

/// Knows the scenes by name, and swaps them between frames. Lives in a slot.
class SceneLoader {
public:
    void Register(std::string_view name, Scenes::Builder builder);
    void Request(std::string_view name);
    /// Loads the scene that was asked for last, if any.
    void LoadRequested();

private:
    std::map<std::string, Scenes::Builder, std::less<>> _builders;
    std::optional<std::string> _requested;
};

} // namespace Engine

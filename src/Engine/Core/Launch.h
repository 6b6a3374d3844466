#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Slot.h"
#include "Platform/Services.h"

#include <filesystem>
#include <optional>

namespace Engine {

/// What an engine is started with. None of it changes while the engine runs.
struct LaunchOptions {
    /// Holds the save. Empty: nothing is read from or written to the disk.
    std::filesystem::path dataDirectory;
    std::filesystem::path resourceRoot = Resources::DefaultRoot();
    int screenWidth = 540;
    int screenHeight = 1080;
    std::uint64_t seed = 1;
    /// With a start, UTC is virtual and moves only with the frames.
    std::optional<UtcTime> virtualStart;
};

inline const LaunchOptions& Launch() {
    return Slot<LaunchOptions>();
}

/// The device and the outside services. Whoever starts the engine fills them in before the first scene.
inline Platform::Services& Services() {
    return Slot<Platform::Services>();
}

/// In pixels.
inline Vec2 ScreenSize() {
    return {Launch().screenWidth, Launch().screenHeight};
}

inline Rect ScreenRect() {
    return {0, 0, ScreenSize().x, ScreenSize().y};
}

} // namespace Engine

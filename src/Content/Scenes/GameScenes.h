#pragma once

namespace Content {

/// Makes every scene of the game known to the engine.
void RegisterScenes();

/// The scene that a launch begins with.
inline constexpr const char* BootSceneName = "Boot";

} // namespace Content

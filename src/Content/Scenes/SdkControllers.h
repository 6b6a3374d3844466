#pragma once

#include "Content/Prelude.h"
#include "Content/Sounds/SoundAssets.h"

namespace Content {

/// The SDK's controllers that every scene of the game holds: the periodic save, metrics under the scene's
/// name, the exception reporter, sound, ads, attribution and reminders. Call it first, so that they start
/// first. `music` is one of `Sounds::Music`, or empty for none. Returns the object that holds them.
SceneObject& AddSdkControllers(SceneObject& root, std::string_view music = {});

/// Of all that, only the sound assets, the mixer, the two shared sources and their controller.
void AddAudio(SceneObject& holder, std::string_view music = {});

} // namespace Content

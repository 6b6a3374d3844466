#pragma once

#include "Engine/Audio/AudioClip.h"

namespace TarvexSdk::Audio {

/// A sound asset.
struct BaseAudio {
    std::string Name;
    /// The group that it is drawn from.
    std::string Category;
    /// The file that a web build would stream. Not used on this platform.
    std::string StreamedFileName;
    Engine::AudioClip Clip;
    /// Multiplies the volume of every play.
    float Volume = 1;
};

/// The application's sound assets, in load order. Lives in a slot, which the content fills.
struct AudioResources {
    std::vector<BaseAudio> assets;
};

} // namespace TarvexSdk::Audio

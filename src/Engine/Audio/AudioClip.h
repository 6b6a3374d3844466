#pragma once

#include "Engine/Audio/Samples.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A cheap handle to a sound, or to none. Its samples are made when a device first has to play it.
class AudioClip {
public:
    /// Makes a sound of the given length. It runs on another thread, so it must touch nothing of the engine.
    using Recipe = std::function<Samples(float seconds)>;

    AudioClip() = default;
    /// The name tells clips apart: two of one name must sound the same. Without a recipe it is silent.
    AudioClip(std::string name, float seconds, Recipe recipe = {});

    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

    /// Empty for none.
    std::string_view Name() const;
    /// In seconds; 0 for none.
    float Length() const;
    /// Runs the recipe now.
    Samples Render() const;

private:
    struct Definition;

    std::shared_ptr<const Definition> _definition;
};

} // namespace Engine

/*
 * Keeps a clip's name, length and recipe in one shared, constant definition, so copies of a handle
 * are cheap and samples exist only once Render is called.
 */
#include "Engine/Audio/AudioClip.h"

namespace Engine {

struct AudioClip::Definition {
    std::string name;
    float seconds;
    Recipe recipe;
};

AudioClip::AudioClip(std::string name, float seconds, Recipe recipe)
    : _definition(std::make_shared<Definition>(Definition{std::move(name), seconds, std::move(recipe)})) {}

std::string_view AudioClip::Name() const {
    return _definition ? _definition->name : std::string_view();
}

float AudioClip::Length() const {
    return _definition ? _definition->seconds : 0;
}

Samples AudioClip::Render() const {
    if (_definition && _definition->recipe)
        return _definition->recipe(Length());
    // An empty handle has length 0 and so yields no samples.
    return {.values = std::vector<float>(std::size_t(Length() * SampleRate))};
}

} // namespace Engine

/*
 * Stores decibels by name, turns them into gains on request, and registers the mixer enabled last
 * with AudioSystem.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Slot.h"

namespace Engine {

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    _decibels[std::string(parameter)] = decibels;
}

float AudioMixer::Decibels(std::string_view parameter) const {
    const auto found = _decibels.find(parameter);
    return found == _decibels.end() ? 0 : found->second;
}

float AudioMixer::GainOf(std::string_view group) const {
    const float decibels = Decibels(group.empty() ? defaultGroup : group);
    // 0 dB gives 1 and -20 dB gives 0.1; a group that was never set therefore plays unchanged.
    return decibels <= Silence ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixer::OnEnable() {
    Slot<AudioSystem>().mixer = this;
}

} // namespace Engine
